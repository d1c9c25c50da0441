// Fetching and caching the policy page, and the cookie bar's query.
#include "privacy/privacy_policy.h"

#include "engine/stage.h"
#include "platform/cached_text.h"
#include "privacy/policy_page.h"

#include <QJsonDocument>

namespace zoo {
namespace {

constexpr char policyFile[] = "privacypolicy.ptx";
constexpr char agreementFile[] = "agree.ptx";

} // namespace

PrivacyPolicy::PrivacyPolicy(Stage& stage, Platform& platform, ConsentVariables& variables,
                             const QString& serviceAddress)
    : Actor(stage), platform_(platform), variables_(variables),
      service_(serviceAddress, platform.device.facts()),
      panel_(std::make_shared<PolicyPanel>(stage, platform.device)),
      bottomBar_(std::make_shared<PrivacyBottomBar>(stage)) {
    listen(*bottomBar_, PrivacyBottomBar::ACCEPTED, &PrivacyPolicy::onBarAccepted);
    listen(*bottomBar_, PrivacyBottomBar::LEARN_MORE, &PrivacyPolicy::onLearnMore);
    listen(stage, Event::ENTER_FRAME, &PrivacyPolicy::retryPolicy);
    // A cached page that passes updText() makes retryPolicy() stop on its first frame. The request
    // below still goes out, so that a fresh page can replace the cached one.
    updText(readCachedText(cacheFile(policyFile)), false);
    requestPolicy();
}

void PrivacyPolicy::requestPolicy() {
    // Earlier requests stay under way: on a slow line, the first may take longer than a retry's
    // wait.
    policyRequests_.push_back(platform_.http.get(service_.policyAddress(), [this](auto& response) {
        if (!response.ok())
            return;
        // This ends the retries, not the requests already under way; a later reply still runs this
        // callback and replaces the text.
        disposeLoading();
        updText(response.text(), true);
    }));
}

// Counts frames between tries. The first retry comes on the 240th call and the fifth on the
// 1200th, and the next call stops the count. With the constructor's request, that makes six at
// most.
void PrivacyPolicy::retryPolicy() {
    if (panel_->hasPage() || callCount_ == CALL_TRY_MAX ||
        (barScreen_ && !barScreen_->isOn(barScreenFrame_))) {
        disposeLoading();
    } else if (--callDelay_ == 0) {
        callDelay_ = CALL_TRY_EVERY_SEC;
        ++callCount_;
        requestPolicy();
    }
}

void PrivacyPolicy::disposeLoading() {
    unlisten(stage(), Event::ENTER_FRAME, &PrivacyPolicy::retryPolicy);
}

// Shows a text as the policy and caches it, or shows the message if it cannot be one. A cached
// text skips cleanPolicyPage(), which has been through it already, but is simplified again like
// any other.
void PrivacyPolicy::updText(const QString& text, bool fromHtml) {
    // Binary data is no policy either, and finding fonts for it would take seconds.
    if (text.size() < MIN_TEXT_LEN || text.contains(QChar::Null)) {
        panel_->showMessage();
        return;
    }
    const QString html = simplifyHtml(fromHtml ? cleanPolicyPage(text) : text);
    panel_->showPage(html);
    // Simplifying may have left less than the next start would take for a policy.
    const QString kept = html.leftJustified(MIN_TEXT_LEN);
    // The kept text is padded with spaces, so 2400 characters become 3000 and pass the length test
    // when read back. The comparison spares a write when the page has not changed.
    if (kept != readCachedText(cacheFile(policyFile)))
        writeCachedText(cacheFile(policyFile), kept);
}

void PrivacyPolicy::EUzone(Clip& root, int barHeight) {
    show_EUbar = true;
    if (barHeight != 0)
        barHeight_ = barHeight;
    // From here on retryPolicy() also watches this clip, and gives up once it has left its present
    // frame.
    barScreen_ = &root;
    barScreenFrame_ = root.currentFrame();
    cookieRequest_ = platform_.http.get(service_.cookieAddress(),
                                        std::bind_front(&PrivacyPolicy::onCookieAnswer, this));
}

void PrivacyPolicy::onCookieAnswer(const HttpResponse& response) {
    // A body that is not JSON gives a null document, in which every lookup below is undefined: no
    // bar is wanted and the texts are empty.
    const QJsonDocument answer = QJsonDocument::fromJson(response.body);
    const bool agreed = ScriptValue(readCachedText(cacheFile(agreementFile))).toInt() != 0;
    // Going through QVariant lets the service answer with true, 1 or "1"; QJsonValue's own
    // toBool() would accept just the first.
    const bool wanted = DEBUG || (!agreed && answer["ans"].toVariant().toBool());
    if (!response.ok() || !wanted || !show_EUbar)
        return;
    learnMoreLink_ = answer["learn_more_link"].toString();
    bottomBar_->open(barHeight_, {.message = answer["text_msg"].toString(),
                                  .learnMore = answer["learn_more_msg"].toString(),
                                  .ok = answer["okay_button_msg"].toString()});
}

void PrivacyPolicy::onBarAccepted() {
    saveAgree();
    hideBar();
}

// The policy opens from the panel's own text. The service's link is merely requested, and its
// reply is not used.
void PrivacyPolicy::onLearnMore() {
    show();
    if (!learnMoreLink_.isEmpty())
        platform_.http.sendAndForget({learnMoreLink_});
}

void PrivacyPolicy::hideBar() {
    // An answer to EUzone() that is still on its way must not open the bar again; onCookieAnswer()
    // checks this flag.
    show_EUbar = false;
    bottomBar_->removeFromParent();
}

void PrivacyPolicy::saveAgree() { writeCachedText(cacheFile(agreementFile), "1"); }

QString PrivacyPolicy::cacheFile(const QString& name) const {
    return platform_.files.applicationStorage + '/' + DIRECTORY + '/' + name;
}

} // namespace zoo
