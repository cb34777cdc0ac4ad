#pragma once

namespace TZ {

// What a toast argument is: a language text id, or the text itself.
enum class ToastType { LangID = 0, Text = 1 };

}  // namespace TZ
