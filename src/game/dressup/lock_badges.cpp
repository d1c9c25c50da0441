/*
 * Puts a listener on each lock badge and carries a press through a rewarded video to the unlocking
 * of its category. request notes the category in requested_ and starts the video; rewardCallBack
 * takes either outcome and reads from the wrapper whether the reward was earned. Badges of a
 * category unlocked earlier are hidden from the start.
 */
#include "game/dressup/lock_badges.h"

#include "ads/ad_mob_as_v3.h"
#include "engine/text_field.h"

namespace zoo {
namespace {

constexpr QRgb green = 0x00CC00;
constexpr QRgb red = 0xFF0707;

} // namespace

LockBadges::LockBadges(GameScene& game, Doctor doctor)
    : Actor(game.stage()), game_(game), doctor_(doctor) {
    for (const outfit::Category category : outfit::categories) {
        for (const int choice : outfit::lockedChoices(category)) {
            Clip& lock = badge(category, choice);
            categoryOf_[&lock] = category;
            lock.setButtonMode(true);
            listen(lock, Event::POINTER_DOWN, &LockBadges::request);
        }
        if (game.unlocks.unlocked(doctor, category))
            hideBadges(category);
    }
}

void LockBadges::request(Event& press) {
    AdMobAsV3& ads = *game_.adMob;
    if (!ads.isSupported())
        return say("reward ad is not supported!", red);
    requested_ = categoryOf_.at(press.currentTarget);
    // The wait begins only once adverts are known to be supported, since rewardCallBack is what
    // ends it.
    game_.beginAdvertWait();
    // The wrapper may answer before it returns.
    listen(ads, AdMobAsV3::FAILED_LOAD, &LockBadges::rewardCallBack);
    listen(ads, AdMobAsV3::REWARDED_CLOSED, &LockBadges::rewardCallBack);
    ads.showRewardAd();
}

void LockBadges::rewardCallBack() {
    AdMobAsV3& ads = *game_.adMob;
    // Both listeners come off whichever event came, because the next request adds the pair again.
    unlisten(ads, AdMobAsV3::FAILED_LOAD, &LockBadges::rewardCallBack);
    unlisten(ads, AdMobAsV3::REWARDED_CLOSED, &LockBadges::rewardCallBack);
    game_.endAdvertWait();
    // A video closed too early also ends here; the badges stay, so the player can try again.
    if (!ads.didReceiveReward())
        return say("reward ad has not been watched!", red);

    say("reward ads has been watched. You can unlock the content or assign more coins to player",
        green);
    hideBadges(requested_);
    game_.unlocks.unlock(doctor_, requested_);
}

void LockBadges::hideBadges(outfit::Category category) {
    for (const int choice : outfit::lockedChoices(category))
        badge(category, choice).hide();
}

Clip& LockBadges::badge(outfit::Category category, int choice) const {
    // The lock on the third dress is mcAd13 for the boy and mcAd_13 for the girl.
    return game_.clip(doctor_ == Doctor::boy ? "mcAd" : "mcAd_",
                      outfit::clipNumber(category, choice));
}

void LockBadges::say(const QString& message, QRgb color) {
    TextField& field = game_.field("txtMessage");
    field.setText(message);
    field.setFormat({.color = QColor(color)});
}

} // namespace zoo
