#pragma once
#include "framework/utils/SingleTon.h"

namespace TZ {

// Loads the device language's texts into the common data, and the English
// texts beside them. The game's start does not use it (the common data
// loads the chosen language itself); rows already present are skipped with
// a log line.
class LanguageManager : public SingleTon<LanguageManager> {
public:
    void Init();
};

}  // namespace TZ
