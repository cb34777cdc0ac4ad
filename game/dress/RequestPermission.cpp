/*
 * Asks the host activity for storage permission and receives the answer later as a named message.
 * Awake registers a handler under the node's name, the handler passes the two known answers to
 * their methods, and those only log them.
 */
#include "game/dress/RequestPermission.h"

#include "framework/utils/HostClasses.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/host/Bridge.h"
#include "platform/host/Messages.h"

QUEN_REGISTER_COMPONENT(RequestPermission, "RequestPermission");

void RequestPermission::Awake() {
    instance = this;
    // The handler holds a Ref instead of a raw this, so a message that arrives after the component
    // is gone finds null and is ignored.
    engine::Ref<RequestPermission> self(this);
    host::Messages::Get().Register(node()->name(), [self](const std::string& method, const std::string& payload) {
        RequestPermission* me = self.get();
        if (!me) return;
        if (method == "WriteStoragePermissionsSuccess") me->WriteStoragePermissionsSuccess(payload);
        else if (method == "WriteStoragePermissionsFail") me->WriteStoragePermissionsFail(payload);
        else engine::LogWarning("RequestPermission: unknown answer " + method);
    });
}

void RequestPermission::OnDestroy() {
    // Handlers are keyed by node name. An older component leaves the registration alone, since it
    // may belong to a newer one of the same name.
    if (instance.get() == this) host::Messages::Get().Unregister(node()->name());
}

RequestPermission* RequestPermission::GetInstance() {
    if (!instance) engine::LogError("RequestPermission 对象为 null!");
    return instance.get();
}

// False means the request has just been sent, not that it was refused. Nothing here resumes the
// caller, which has to ask again after the answer.
bool RequestPermission::IsCanScreenShoot() {
    if (host::Bridge::Get().CallBool(TZ::kHostActivityClass, "hasPermission")) return true;
    host::Bridge::Get().CallStatic(TZ::kHostActivityClass, "requestPermission", {});
    return false;
}

void RequestPermission::WriteStoragePermissionsSuccess(const std::string& msg) { engine::LogInfo("WriteStoragePermissionsSuccess:" + msg); }
void RequestPermission::WriteStoragePermissionsFail(const std::string& msg) { engine::LogInfo("WriteStoragePermissionsFail:" + msg); }
