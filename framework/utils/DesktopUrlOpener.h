#pragma once
#include <string>

namespace TZ {

// Opens web links in the desktop's browser. Only http and https links are
// opened, through xdg-open run directly (no shell), so a link cannot become
// a command. Other links (store links) are refused.
class DesktopUrlOpener {
public:
    static bool IsWebLink(const std::string& url);
    // False when refused or when the opener could not be started.
    static bool Open(const std::string& url);
};

}  // namespace TZ
