// Asks the user to rate the application in its store, either on the store's own review sheet or in
// a dialog with three buttons. It counts launches and significant events across runs, to tell when
// the time has come. Every event comes later, through the frame loop.
#pragma once

#include "platform/device.h"
#include "platform/handle.h"

#include <functional>

namespace zoo {

struct RatingSettings {
    bool autoPrompt = true; // the dialog opens by itself at a launch that meets the conditions
    int launchesUntilPrompt = 0;
    int daysUntilPrompt = 0;
    int daysBeforeReminding = 0;
    int significantEventsUntilPrompt = 0;
    QString message;
    QString title;
    QString rateLabel;
    QString laterLabel;
    QString neverLabel;
};

class StoreRating {
public:
    enum class Implementation { android, ios };
    enum class Notice { rateChosen, laterChosen, declineChosen, dialogDisplayed, reviewComplete };

    virtual ~StoreRating() = default;

    virtual InstallerStore installerStore() const = 0;
    virtual void setApplicationId(const QString& id, Implementation implementation) = 0;
    // Fills in the application's own identifier, if none was given.
    virtual void retrieveApplicationId() = 0;
    virtual void configure(const RatingSettings& settings) = 0;
    virtual Handle subscribe(std::function<void(Notice)> onNotice) = 0;

    virtual void applicationLaunched() = 0;
    virtual void significantEvent() = 0;
    virtual bool conditionsMet() const = 0;

    virtual void showRateDialog() = 0;
    virtual bool supportsInAppReview() const = 0;
    virtual void requestReview() = 0;
};

} // namespace zoo
