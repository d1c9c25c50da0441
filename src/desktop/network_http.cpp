/*
 * Sends requests through one QNetworkAccessManager and turns each reply into an HttpResponse. A
 * Transfer gathers the body as it arrives and ends in finish, by success, failure or excess size.
 * The result is posted to completions_, not handed straight to the callback from inside a Qt
 * signal.
 */
#include "desktop/network_http.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>

namespace zoo {

// One request under way. Its handle owns it, and destroying it hangs up.
class NetworkHttp::Transfer : public QObject {
public:
    Transfer(NetworkHttp& http, QNetworkReply* reply, Callback done)
        : http_(http), reply_(reply), done_(std::move(done)) {
        connect(reply, &QNetworkReply::readyRead, this, &Transfer::receive);
        connect(reply, &QNetworkReply::finished, this, &Transfer::conclude);
    }
    ~Transfer() override { hangUp(); }

private:
    void receive() {
        // The limit is checked at each arrival, so an oversized answer is cut off early. By
        // default 8388608 bytes still pass and one more fails.
        body_ += reply_->readAll();
        if (body_.size() > http_.limits_.bodyBytes)
            finish(HttpResponse::failure("The answer is too large"));
    }

    void conclude() {
        const int status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (reply_->error() != QNetworkReply::NoError)
            finish(HttpResponse::failure(reply_->errorString()));
        else if (status / 100 != 2)
            finish(HttpResponse::failure(QString("The answer has status %1").arg(status)));
        else
            finish({.body = body_});
    }

    // Runs once at most, since done_ is moved away; hanging up first keeps further signals of the
    // reply from leading here again.
    void finish(HttpResponse response) {
        hangUp();
        body_.clear();
        completion_ =
            http_.completions_.post(std::bind_front(std::move(done_), std::move(response)));
    }

    void hangUp() {
        if (!reply_)
            return;
        // Disconnecting comes before abort, because abort itself emits finished.
        reply_->disconnect(this);
        reply_->abort();
        // This may be running inside one of the reply's own signals, so the reply cannot be
        // deleted on the spot.
        reply_->deleteLater();
        reply_.clear();
    }

    NetworkHttp& http_;
    // The manager owns its replies, so this turns null if the manager goes first, and hangUp then
    // does nothing.
    QPointer<QNetworkReply> reply_;
    Callback done_;
    QByteArray body_;
    Handle completion_;
};

NetworkHttp::NetworkHttp(Completions& completions, HttpLimits limits)
    : completions_(completions), limits_(limits) {}

NetworkHttp::~NetworkHttp() = default;

Handle NetworkHttp::send(const HttpRequest& request, Callback done) {
    const QUrl url(request.address);
    if (url.scheme() != "http" && url.scheme() != "https") {
        return completions_.post(std::bind_front(
            std::move(done), HttpResponse::failure("Not a web address: " + request.address)));
    }
    if (!manager_)
        manager_ = std::make_unique<QNetworkAccessManager>();

    QNetworkRequest outgoing(url);
    // Limits the time without any data, not the whole length of a transfer.
    outgoing.setTransferTimeout(static_cast<int>(limits_.silence.count()));
    outgoing.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                          QNetworkRequest::NoLessSafeRedirectPolicy);
    // A cookie would be an identifier that nobody has agreed to.
    outgoing.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    QNetworkReply* reply = nullptr;
    if (request.form) {
        outgoing.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
        reply = manager_->post(outgoing, encodeForm(*request.form).toLatin1());
    } else {
        reply = manager_->get(outgoing);
    }
    return Handle(std::make_shared<Transfer>(*this, reply, std::move(done)));
}

// Finished replies that still await deletion are children of the manager too, so only running ones
// are counted.
int NetworkHttp::inFlight() const {
    if (!manager_)
        return 0;
    return static_cast<int>(
        std::ranges::count_if(manager_->findChildren<QNetworkReply*>(), &QNetworkReply::isRunning));
}

} // namespace zoo
