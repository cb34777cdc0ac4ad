/*
 * Holds one process-wide save pointer; Set replaces it without taking ownership.
 */
#include "framework/utils/IGlobalSave.h"

namespace TZ {
namespace {
IGlobalSave* g_save = nullptr;
}

IGlobalSave* IGlobalSave::Get() { return g_save; }
void IGlobalSave::Set(IGlobalSave* save) { g_save = save; }

}  // namespace TZ
