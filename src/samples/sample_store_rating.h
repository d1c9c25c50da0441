// Stands in for the store-rating extension. Its conditions are met when every threshold is, no
// reminder is still to come and the user has not declined this version. The start of the game is a
// launch. The device's facts say which store installed the game, and if that has a review sheet.
#pragma once

#include "engine/stage.h"
#include "platform/platform.h"
#include "platform/store_rating.h"

namespace zoo {

class SampleStoreRating : public StoreRating {
public:
    SampleStoreRating(Stage& stage, Platform& platform);

    InstallerStore installerStore() const override { return device().installerStore; }
    void setApplicationId(const QString& id, Implementation implementation) override;
    void retrieveApplicationId() override;
    void configure(const RatingSettings& settings) override { settings_ = settings; }
    Handle subscribe(std::function<void(Notice)> onNotice) override;

    void applicationLaunched() override;
    void significantEvent() override { count("events"); }
    bool conditionsMet() const override;

    void showRateDialog() override;
    bool supportsInAppReview() const override { return device().hasInAppReview; }
    void requestReview() override;

private:
    const DeviceFacts& device() const { return platform_.device.facts(); }
    qint64 today() const { return platform_.device.today().toJulianDay(); }
    void count(const QString& key) { keep(key, memory_.get(key).toInt() + 1); }
    void keep(const QString& key, const QJsonValue& value);
    void rate();
    void postpone(Notice notice);
    void decline();
    void report(Notice notice);

    Stage& stage_;
    Platform& platform_;
    Store& memory_;
    RatingSettings settings_;
    QString applicationId_;
    Implementation implementation_ = Implementation::android;
    Ref<Clip> view_;
    Subscribers<Notice> subscribers_;
    std::vector<Handle> reports_;
};

} // namespace zoo
