// HTTP and HTTPS over the real network. A request fails on a status other than 2xx, a bad
// certificate, a redirect from HTTPS to HTTP, a long silence or an oversized body. No cookie is
// kept.
#pragma once

#include "platform/http.h"

#include <chrono>

class QNetworkAccessManager;

namespace zoo {

struct HttpLimits {
    std::chrono::milliseconds silence = std::chrono::seconds(30);
    qsizetype bodyBytes = qsizetype{8} * 1024 * 1024;
};

class NetworkHttp : public Http {
public:
    explicit NetworkHttp(Completions& completions, HttpLimits limits = {});
    ~NetworkHttp() override;

    Handle send(const HttpRequest& request, Callback done) override;
    int inFlight() const override;

private:
    class Transfer;

    Completions& completions_;
    HttpLimits limits_;
    std::unique_ptr<QNetworkAccessManager>
        manager_; // made at the first request: it is slow to make
};

} // namespace zoo
