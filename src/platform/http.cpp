/*
 * Encodes forms and answers requests in-process, posting each answer to the completions so that no
 * callback runs inside send().
 */
#include "platform/http.h"

#include "platform/percent_encode.h"

#include <QStringList>

namespace zoo {

QString encodeForm(const FormFields& fields) {
    QStringList pairs;
    for (const auto& [name, value] : fields)
        pairs << percentEncode(name) + '=' + percentEncode(value);
    return pairs.join('&');
}

void Http::sendAndForget(const HttpRequest& request) {
    // The slot exists before send() so that the callback can name it, and a list keeps its
    // iterator valid while other requests come and go. Holding the handle there keeps the request
    // alive until its answer erases it.
    const auto slot = forgotten_.emplace(forgotten_.end());
    *slot = send(request, [this, slot](const HttpResponse&) { forgotten_.erase(slot); });
}

Handle UnreachableHttp::send(const HttpRequest&, Callback done) {
    return completions_.post(
        std::bind_front(std::move(done), HttpResponse::failure("The network is unreachable")));
}

RoutedHttp::RoutedHttp(Completions& completions)
    : completions_(completions), fallback_(std::make_unique<UnreachableHttp>(completions)) {}

void RoutedHttp::route(const QString& base, Handler handler) {
    // The newest route goes to the front, where the search in send() meets it first.
    routes_.emplace_front(base, std::move(handler));
}

Handle RoutedHttp::send(const HttpRequest& request, Callback done) {
    for (const auto& [base, handler] : routes_) {
        // The handler runs at once; only its response waits for delivery.
        if (request.address.startsWith(base))
            return completions_.post(std::bind_front(std::move(done), handler(request)));
    }
    return fallback_->send(request, std::move(done));
}

} // namespace zoo
