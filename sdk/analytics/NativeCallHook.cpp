#include "sdk/analytics/NativeCallHook.h"

#include "platform/engine/ComponentRegistry.h"

QUEN_REGISTER_COMPONENT(NativeCallHook, "NativeCallHook");
