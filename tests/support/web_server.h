// A real HTTP or HTTPS server on the loopback interface. It runs on Qt's event loop, so it answers
// only while the test processes events.
#pragma once

#include <QSslCertificate>
#include <QTcpServer>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace zoo {

class WebServer {
public:
    enum class Security { plain, tls };

    struct Request {
        QByteArray method;
        QByteArray target; // path and query, as sent
        QByteArray headers;
        QByteArray body;
    };
    struct Answer {
        int status = 200;
        QByteArray body;
        QByteArray headers; // each ending in "\r\n"
    };
    // Without an answer the server stays silent and keeps the connection open.
    using Handler = std::function<std::optional<Answer>(const Request&)>;

    explicit WebServer(Handler handler, Security security = Security::plain);
    ~WebServer();

    QString address() const; // ends in "/"

    // Makes clients trust this server's freshly made certificate, for as long as the server lives.
    void trustCertificate();

    std::vector<Request> requests;

private:
    void serve(QTcpSocket* socket);

    Handler handler_;
    QSslCertificate certificate_;
    std::optional<QList<QSslCertificate>> trustedBefore_;
    std::unique_ptr<QTcpServer> server_;
};

// Processes Qt's events until the condition holds; false when time ran out first.
bool processEventsUntil(const std::function<bool()>& condition,
                        std::chrono::milliseconds limit = std::chrono::seconds(20));

} // namespace zoo
