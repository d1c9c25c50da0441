/*
 * Asks for a rating on two views, a dialog and a review sheet, and remembers the outcome in a
 * store. Launches, events and days are kept there, and conditionsMet() compares them with the
 * configured thresholds. A button or BACK leads to rate(), postpone() or decline(), which save the
 * outcome first and then post a notice to the subscribers. The dialog and the sheet share view_,
 * so neither opens while that is set.
 */
#include "samples/sample_store_rating.h"

#include "engine/text_field.h"
#include "localization/localization_gametitle.h"
#include "platform/percent_encode.h"
#include "samples/sample_view.h"

namespace zoo {
namespace {

constexpr int stars = 5;

void write(Clip& view, std::string_view field, const QString& text, int lines = 1) {
    LocalizationGAMETITLE::instance().writeInArea(view.field(field), text, lines);
}

} // namespace

// The first day is set only when missing, so daysUntilPrompt runs from the first start with this
// store. It is set without a flush of its own, as count() flushes right after.
SampleStoreRating::SampleStoreRating(Stage& stage, Platform& platform)
    : stage_(stage), platform_(platform), memory_(platform.stores.open("sampleStoreRating")) {
    if (!memory_.has("firstDay"))
        memory_.set("firstDay", today());
    count("launches");
}

void SampleStoreRating::setApplicationId(const QString& id, Implementation implementation) {
    applicationId_ = id;
    implementation_ = implementation;
}

// Fills in the device's id only where none was set, so an id given to setApplicationId() is kept.
void SampleStoreRating::retrieveApplicationId() {
    if (applicationId_.isEmpty())
        applicationId_ = device().appId;
}

Handle SampleStoreRating::subscribe(std::function<void(Notice)> onNotice) {
    return subscribers_.add(std::move(onNotice));
}

// The launch is counted before the conditions are checked, so it already helps to reach
// launchesUntilPrompt.
void SampleStoreRating::applicationLaunched() {
    count("launches");
    if (settings_.autoPrompt && conditionsMet())
        showRateDialog();
}

// Days are Julian day numbers, so adding whole days is enough: with a first day of 2460800 and
// daysUntilPrompt 3, this fails up to 2460802 and can pass from 2460803. Both rate() and decline()
// set closedVersion, so either answer silences the prompt until the version changes.
bool SampleStoreRating::conditionsMet() const {
    return memory_.get("launches").toInt() >= settings_.launchesUntilPrompt &&
           memory_.get("events").toInt() >= settings_.significantEventsUntilPrompt &&
           today() >= memory_.get("firstDay").toInteger() + settings_.daysUntilPrompt &&
           today() >= memory_.get("reminderDay").toInteger() &&
           memory_.get("closedVersion").toString() != device().appVersion;
}

void SampleStoreRating::showRateDialog() {
    if (view_)
        return;
    SampleView& view = SampleView::open(stage_, "sampleRateDialog", SampleView::Kind::dialog);
    view_ = &view;
    write(view, "title", settings_.title);
    write(view, "message", settings_.message, 2);
    write(view, "rate.label", settings_.rateLabel, 2);
    write(view, "later.label", settings_.laterLabel, 2);
    write(view, "never.label", settings_.neverLabel, 2);
    view.onButton("rate", [this] { rate(); });
    view.onButton("later", [this] { postpone(Notice::laterChosen); });
    view.onButton("never", [this] { decline(); });
    view.onBack([this] { postpone(Notice::laterChosen); });
    report(Notice::dialogDisplayed);
}

// Each star, the close button and BACK run the same handler, so the rating given is lost. Closing
// the sheet also sets the reminder day, which holds back the automatic dialog.
void SampleStoreRating::requestReview() {
    if (view_ || !stage_.active())
        return;
    SampleView& view = SampleView::open(stage_, "sampleReviewSheet", SampleView::Kind::fullScreen);
    view_ = &view;
    write(view, "title", settings_.title);
    // Like a store's own sheet, it does not tell what the user did.
    const auto done = [this] { postpone(Notice::reviewComplete); };
    for (int star = 1; star <= stars; ++star)
        view.onButton(numbered("star", star), done);
    view.onButton("close", done);
    view.onBack(done);
}

void SampleStoreRating::rate() {
    keep("closedVersion", device().appVersion);
    report(Notice::rateChosen);
    const QString shelf = implementation_ == Implementation::ios ? "ios/" : "android/";
    platform_.device.openAddress("https://example.org/store/" + shelf +
                                 percentEncode(applicationId_));
}

// With daysBeforeReminding 2, conditionsMet() fails today and tomorrow and can pass again the day
// after.
void SampleStoreRating::postpone(Notice notice) {
    keep("reminderDay", today() + settings_.daysBeforeReminding);
    report(notice);
}

void SampleStoreRating::decline() {
    keep("closedVersion", device().appVersion);
    report(Notice::declineChosen);
}

// Flushed on each change, so that a count or an answer does not wait for a later save.
void SampleStoreRating::keep(const QString& key, const QJsonValue& value) {
    memory_.set(key, value);
    memory_.flush();
}

// The posted call uses this object, so its Handle is kept in reports_. That is the last member and
// is destroyed first, while subscribers_ still exists.
void SampleStoreRating::report(Notice notice) {
    reports_.push_back(platform_.completions.post([this, notice] { subscribers_.notify(notice); }));
}

} // namespace zoo
