#pragma once
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

// Asks the host activity whether pictures may be written to storage, and
// hears its answers (by this object's name). No screen uses it: the photo
// screens ask through GardenTools.
class RequestPermission : public engine::Component {
public:
    // The component that registered last.
    static inline engine::Ref<RequestPermission> instance;

    void Awake() override;
    void OnDestroy() override;

    // Nullable: logs when none has registered.
    static RequestPermission* GetInstance();
    // True when the host says yes; otherwise asks it and answers false.
    bool IsCanScreenShoot();
    void WriteStoragePermissionsSuccess(const std::string& msg);
    void WriteStoragePermissionsFail(const std::string& msg);
};
