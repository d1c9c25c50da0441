/*
 * Answers requests from sample files, chosen by the file name in the address; the folders before
 * it do not matter. The route passes the address on and returns whatever the answering function
 * gives.
 */
#include "samples/sample_consent_service.h"

#include <QUrl>
#include <QUrlQuery>

namespace zoo {

HttpResponse answerAsConsentService(const Files& files, const QString& address) {
    static const std::map<QString, QString> pages{{"consent.php", "script.txt"},
                                                  {"privacy.mobile.html", "policy.html"},
                                                  {"cookie.privacy.php", "cookie.json"}};
    const QUrl url(address);
    // The report goes to the script's address, but carries variables in place of the application.
    if (url.fileName() == "consent.php" && !QUrlQuery(url).hasQueryItem("application_id"))
        return {.body = "ok"};
    // An unknown page and a file that cannot be read end in the same failure below.
    if (const auto page = pages.find(url.fileName()); page != pages.end()) {
        if (const auto body = readFile(files.assets + "/samples/consent/" + page->second))
            return {.body = *body};
    }
    return HttpResponse::failure("The sample consent service has no such page");
}

void serveSampleConsent(Platform& platform, const QString& baseAddress) {
    // The handler holds a reference and no copy, so platform.files must exist for as long as the
    // route is served.
    platform.http.route(baseAddress, [&files = platform.files](const HttpRequest& request) {
        return answerAsConsentService(files, request.address);
    });
}

} // namespace zoo
