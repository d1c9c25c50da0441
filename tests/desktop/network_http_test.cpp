/*
 * Runs NetworkHttp against a test web server and checks what goes over the wire and what comes
 * back. A request ends in the event loop, its answer waits in completions, and deliver hands it to
 * the callback; fetch walks through these steps in order. The server picks its behaviour from the
 * path and takes an argument after the question mark.
 */
#include "desktop/network_http.h"

#include "support/web_server.h"

#include <gmock/gmock.h>

namespace zoo {
namespace {

using namespace std::chrono_literals;
using Answer = WebServer::Answer;

constexpr qsizetype largestBody = HttpLimits{}.bodyBytes;

std::optional<Answer> answer(const WebServer::Request& request) {
    // Without a question mark value(1) is empty, not an error.
    const QByteArray argument = request.target.split('?').value(1);
    if (request.target.startsWith("/status"))
        return Answer{.status = argument.toInt(), .body = "page"};
    if (request.target.startsWith("/bytes"))
        return Answer{.body = QByteArray(argument.toInt(), 'x')};
    if (request.target.startsWith("/redirect"))
        return Answer{.status = 302, .headers = "Location: " + argument + "\r\n"};
    if (request.target == "/cookie")
        return Answer{.status = 302, .headers = "Set-Cookie: visitor=1\r\nLocation: /again\r\n"};
    // No answer leaves the request hanging, for the tests of the time limit and of cancelling.
    if (request.target == "/silent")
        return std::nullopt;
    return Answer{.body = "hello"};
}

class NetworkHttpTest : public testing::Test {
protected:
    HttpResponse fetch(const HttpRequest& request, HttpLimits limits = {}) {
        NetworkHttp http(completions, limits);
        std::optional<HttpResponse> response;
        // The handle must live until the loop is done, as dropping it hangs up.
        const Handle handle = http.send(request, [&](const HttpResponse& got) { response = got; });
        EXPECT_TRUE(processEventsUntil([&] { return http.inFlight() == 0; }));
        EXPECT_FALSE(response) << "answers come only through the frame loop";
        completions.deliver();
        return response.value();
    }

    Completions completions;
    WebServer server{answer};
};

TEST_F(NetworkHttpTest, GetsAndPostsForms) {
    // The address goes out as written, %26 included, while form values are escaped as UTF-8: é
    // becomes %C3%A9, and the comma stays.
    EXPECT_EQ(fetch({server.address() + "a?r=x/y&v=1%262"}).body, "hello");
    EXPECT_TRUE(fetch({server.address(), FormFields{{"id", "a&b=é"}, {"n", "1,2"}}}).ok());

    ASSERT_EQ(server.requests.size(), 2U);
    EXPECT_EQ(server.requests[0].target, "/a?r=x/y&v=1%262");
    EXPECT_EQ(server.requests[1].method, "POST");
    EXPECT_EQ(server.requests[1].body, "id=a%26b%3D%C3%A9&n=1,2");
    EXPECT_TRUE(server.requests[1].headers.contains("application/x-www-form-urlencoded"));
}

TEST_F(NetworkHttpTest, NeverSendsACookieBack) {
    NetworkHttp http(completions);
    for (const char* page : {"cookie", "later"}) {
        http.sendAndForget({server.address() + page});
        ASSERT_TRUE(processEventsUntil([&] { return http.inFlight() == 0; }));
    }
    // Two calls make three requests, since /cookie redirects to /again. The cookie is thus looked
    // for both within one chain and in a later call.
    ASSERT_EQ(server.requests.size(), 3U);
    for (const WebServer::Request& request : server.requests)
        EXPECT_FALSE(request.headers.contains("visitor")) << request.target.toStdString();
}

TEST_F(NetworkHttpTest, TellsGoodAnswersFromBad) {
    const QString base = server.address();
    // A body of exactly the limit passes and one byte more fails. Failed answers come with an
    // empty body, even where the server sent one, as for 404.
    const std::pair<QString, bool> cases[] = {
        {base + "status?201", true},
        {base + "status?304", false},
        {base + "status?404", false},
        {base + "status?500", false},
        {base + "bytes?" + QString::number(largestBody), true},
        {base + "bytes?" + QString::number(largestBody + 1), false},
        {base + "redirect?/elsewhere", true},
        {base + "redirect?file:///etc/passwd", false},
        {"file:///etc/passwd", false},
        {"data:text/plain,hello", false},
        {"http://127.0.0.1:1/", false},
    };
    for (const auto& [address, ok] : cases) {
        const HttpResponse response = fetch({address});
        EXPECT_EQ(response.ok(), ok) << address.toStdString();
        EXPECT_EQ(response.body.isEmpty(), !ok) << address.toStdString();
    }
}

TEST_F(NetworkHttpTest, GivesUpOnSilence) {
    EXPECT_FALSE(fetch({server.address() + "silent"}, {.silence = 100ms}).ok());
}

TEST_F(NetworkHttpTest, ChecksCertificatesAndNeverStepsDownToPlainHttp) {
    WebServer secure(answer, WebServer::Security::tls);
    EXPECT_FALSE(fetch({secure.address()}).ok());
    // The connection fails before a request is sent. Once the certificate is accepted the page
    // arrives, but a redirect to plain http is refused before the other server sees a request.
    EXPECT_TRUE(secure.requests.empty());

    secure.trustCertificate();
    EXPECT_EQ(fetch({secure.address()}).body, "hello");
    EXPECT_FALSE(fetch({secure.address() + "redirect?" + server.address()}).ok());
    EXPECT_TRUE(server.requests.empty());
}

TEST_F(NetworkHttpTest, DroppingTheHandleHangsUpButAReportStillGoesOut) {
    NetworkHttp http(completions);
    Handle handle = http.get(server.address() + "silent", [](auto&) { ADD_FAILURE(); });
    // The wait makes sure that cancel meets a request already under way. The report below has no
    // handle to drop, so it runs to its end.
    ASSERT_TRUE(processEventsUntil([&] { return !server.requests.empty(); }));
    handle.cancel();
    EXPECT_EQ(http.inFlight(), 0);

    http.sendAndForget({server.address() + "report"});
    ASSERT_TRUE(processEventsUntil([&] { return http.inFlight() == 0; }));
    completions.deliver();
    EXPECT_EQ(server.requests.back().target, "/report");
}

} // namespace
} // namespace zoo
