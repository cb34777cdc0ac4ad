#pragma once
#include <optional>
#include <string>

#include "platform/engine/Clock.h"

// Dates as the English culture writes them, whatever the device's language:
// the short form "M/d/yyyy h:mm AM" and the general form with seconds
// "M/d/yyyy h:mm:ss AM" (a date's default text).
namespace TZ::EnglishDateText {

enum class Form { Short, General };

std::string Write(const engine::DateTime& t, Form form);
// None when the text is not a real date written in exactly that form.
std::optional<engine::DateTime> Read(const std::string& text, Form form);

}  // namespace TZ::EnglishDateText
