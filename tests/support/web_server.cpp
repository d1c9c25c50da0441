/*
 * Serves HTTP or HTTPS to tests from the test's own event loop. A new connection goes to serve(),
 * which looks at the buffered bytes until parse() finds a whole request, then records it and
 * passes it to the handler. For TLS the constructor has the openssl program make a certificate,
 * which trustCertificate() adds to the process-wide default configuration and the destructor takes
 * out again. Nothing moves unless events are processed, which processEventsUntil() does while it
 * waits.
 */
#include "support/web_server.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QSslKey>
#include <QSslServer>
#include <QThread>

namespace zoo {
namespace {

// A new key and a self-signed certificate for it, as one PEM text.
QByteArray makeKeyAndCertificate() {
    QProcess openssl;
    openssl.startCommand("openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 "
                         "-nodes -keyout - -days 1 -subj /CN=127.0.0.1 "
                         "-addext subjectAltName=IP:127.0.0.1");
    if (!openssl.waitForFinished() || openssl.exitCode() != 0)
        throw std::runtime_error("openssl could not make a certificate");
    // Both PEM blocks arrive on standard output, since "-keyout -" sends the key there and no
    // output file is named for the certificate.
    return openssl.readAllStandardOutput();
}

// Nothing until the whole request has arrived.
std::optional<WebServer::Request> parse(const QByteArray& bytes) {
    static const QRegularExpression length("content-length: (\\d+)",
                                           QRegularExpression::CaseInsensitiveOption);
    const QByteArray blankLine = "\r\n\r\n";
    const qsizetype end = bytes.indexOf(blankLine);
    if (end < 0)
        return std::nullopt;
    const QByteArray headers = bytes.left(end);
    const QByteArray body = bytes.mid(end + blankLine.size());
    // Without the header the capture is empty and converts to 0, so the request ends at the blank
    // line. With "Content-Length: 5" and three bytes of body so far, nothing is returned.
    if (body.size() < length.match(headers).captured(1).toInt())
        return std::nullopt;
    // Only the first two words matter: "GET /a HTTP/1.1" gives "GET" and "/a". A missing word
    // becomes empty.
    const QByteArrayList words = headers.split(' ');
    return WebServer::Request{words.value(0), words.value(1), headers, body};
}

} // namespace

WebServer::WebServer(Handler handler, Security security) : handler_(std::move(handler)) {
    if (security == Security::tls) {
        const QByteArray pem = makeKeyAndCertificate();
        certificate_ = QSslCertificate(pem);
        QSslConfiguration configuration;
        configuration.setLocalCertificate(certificate_);
        configuration.setPrivateKey(QSslKey(pem, QSsl::Ec));
        configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
        auto server = std::make_unique<QSslServer>();
        server->setSslConfiguration(configuration);
        server_ = std::move(server);
    } else {
        server_ = std::make_unique<QTcpServer>();
    }
    QObject::connect(server_.get(), &QTcpServer::pendingConnectionAvailable,
                     [this] { serve(server_->nextPendingConnection()); });
    // No port is given, so the system picks a free one and address() has to ask for it.
    if (!server_->listen(QHostAddress::LocalHost))
        throw std::runtime_error("cannot listen on the loopback interface");
}

WebServer::~WebServer() {
    if (!trustedBefore_)
        return;
    auto configuration = QSslConfiguration::defaultConfiguration();
    configuration.setCaCertificates(*trustedBefore_);
    QSslConfiguration::setDefaultConfiguration(configuration);
}

QString WebServer::address() const {
    return QString("%1://127.0.0.1:%2/")
        .arg(certificate_.isNull() ? "http" : "https")
        .arg(server_->serverPort());
}

void WebServer::trustCertificate() {
    auto configuration = QSslConfiguration::defaultConfiguration();
    // The whole earlier list is kept, because the destructor restores it by replacing the list.
    trustedBefore_ = configuration.caCertificates();
    configuration.addCaCertificate(certificate_);
    QSslConfiguration::setDefaultConfiguration(configuration);
}

void WebServer::serve(QTcpSocket* socket) {
    QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
        // Peeking leaves an incomplete request in the buffer, so the next readyRead parses it
        // again from its beginning.
        const auto request = parse(socket->peek(socket->bytesAvailable()));
        if (!request)
            return;
        socket->readAll();
        // Recorded before the handler runs, so a request that gets no answer can still be checked.
        requests.push_back(*request);
        if (const auto answer = handler_(*request)) {
            socket->write("HTTP/1.1 " + QByteArray::number(answer->status) + " Status\r\n" +
                          "Content-Length: " + QByteArray::number(answer->body.size()) + "\r\n" +
                          "Connection: close\r\n" + answer->headers + "\r\n" + answer->body);
            // Closes only after the pending answer has been written.
            socket->disconnectFromHost();
        }
    });
}

bool processEventsUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
    // The condition is tested before the deadline, so one that already holds succeeds even with a
    // limit of zero.
    for (const QDeadlineTimer deadline(limit); !condition(); QThread::msleep(1)) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents();
    }
    return true;
}

} // namespace zoo
