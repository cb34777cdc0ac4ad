#pragma once
#include <memory>
#include <vector>

#include "framework/utils/http/HttpTransport.h"

namespace http_test {

// Records each request; the test finishes them when it likes, from any thread.
class FakeHttpTransport : public TZ::HttpTransport {
public:
    struct Transfer : TZ::HttpTransfer {
        TZ::HttpRequest request;
        Done done;
        bool cancelled = false;
        void Cancel() override { cancelled = true; }
        void Finish(TZ::HttpResult result) { done(std::move(result)); }
        void Answer(int status, std::string body) {
            Finish({TZ::HttpResult::Kind::Response, status, std::move(body), ""});
        }
    };

    std::shared_ptr<TZ::HttpTransfer> Start(const TZ::HttpRequest& request, Done done, std::string& error) override {
        if (refuse) {
            error = "refused by the fake";
            return nullptr;
        }
        auto t = std::make_shared<Transfer>();
        t->request = request;
        t->done = std::move(done);
        transfers.push_back(t);
        return t;
    }

    bool refuse = false;
    std::vector<std::shared_ptr<Transfer>> transfers;
};

}  // namespace http_test
