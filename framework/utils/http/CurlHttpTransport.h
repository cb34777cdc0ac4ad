#pragma once
#include "framework/utils/http/HttpTransport.h"

namespace TZ {

// libcurl, one worker thread per transfer. Only http and https are spoken;
// server certificates are checked as libcurl does by default; redirects are
// not followed.
class CurlHttpTransport : public HttpTransport {
public:
    CurlHttpTransport();
    std::shared_ptr<HttpTransfer> Start(const HttpRequest& request, Done done, std::string& error) override;
};

}  // namespace TZ
