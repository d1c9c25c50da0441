// Requests to the services. None blocks: the answer, good or bad, comes later through the frame
// loop, and only while the request's handle lives.
#pragma once

#include "platform/completions.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <list>
#include <optional>

namespace zoo {

using FormFields = QList<std::pair<QString, QString>>;

// "a=1&b=2", percent-encoded: the body of a form, or the query of an address.
QString encodeForm(const FormFields& fields);

struct HttpRequest {
    QString address;
    std::optional<FormFields> form; // makes it a POST
};

struct HttpResponse {
    QByteArray body;
    QString error; // empty after a 2xx answer

    static HttpResponse failure(const QString& error) { return {.error = error}; }
    bool ok() const { return error.isEmpty(); }
    QString text() const { return QString::fromUtf8(body); }
};

class Http {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    virtual ~Http() = default;

    virtual Handle send(const HttpRequest& request, Callback done) = 0;
    Handle get(const QString& address, Callback done) { return send({address}, std::move(done)); }

    // For a report whose answer nobody reads.
    void sendAndForget(const HttpRequest& request);

    // How many requests are still waiting on a real network.
    virtual int inFlight() const { return 0; }

private:
    std::list<Handle> forgotten_;
};

// Fails every request, as a device without a network does.
class UnreachableHttp : public Http {
public:
    explicit UnreachableHttp(Completions& completions) : completions_(completions) {}

    Handle send(const HttpRequest& request, Callback done) override;

private:
    Completions& completions_;
};

// Answers chosen addresses in-process and hands the rest to another Http.
class RoutedHttp : public Http {
public:
    using Handler = std::function<HttpResponse(const HttpRequest&)>;

    // The rest is unreachable until setFallback() is called.
    explicit RoutedHttp(Completions& completions);

    // Takes every address that begins with `base`. A later route wins over an earlier one.
    void route(const QString& base, Handler handler);
    void setFallback(std::unique_ptr<Http> fallback) { fallback_ = std::move(fallback); }

    Handle send(const HttpRequest& request, Callback done) override;
    int inFlight() const override { return fallback_->inFlight(); }

private:
    Completions& completions_;
    std::unique_ptr<Http> fallback_;
    std::list<std::pair<QString, Handler>> routes_;
};

} // namespace zoo
