// The rating prompt and its button, over the sample extension.
#include "ads/rate_us_btn.h"
#include "stagehand/player.h"
#include "support/on_disk.h"

namespace zoo {
namespace {

using testing::IsEmpty;

struct Rating : testing::Test {
    void TearDown() override { EXPECT_THAT(game->errors, IsEmpty()); }

    // Up to the title. Each start finds the data of the one before.
    void start() {
        // Replaces the game before, if there is one. The fields below are read at this point, so a
        // test changes store, version or day first and then starts again.
        game.emplace(GameOptions{
            .at = "start", .dataFolder = data.path(), .prepare = [&](SimulatedPlatform& device) {
                DeviceFacts& facts = device.device().deviceFacts;
                facts.installerStore = store;
                facts.hasInAppReview = hasSheet;
                facts.appVersion = version;
                // The day counts from the new device's own date and does not add up over starts:
                // two starts with the same value fall on the same date.
                device.device().date = device.device().date.addDays(day);
            }});
        game->wait(100ms);
    }
    bool startAsks() {
        start();
        return sees("sampleRateDialog");
    }
    bool sees(std::string_view path) { return Player(*game).sees(path) != nullptr; }
    void press(std::string_view path) {
        EXPECT_TRUE(Player(*game).tapIfSeen(path)) << path;
        game->wait(100ms);
    }
    // Presses the button, and says whether that brought the store's sheet or else the dialog.
    bool buttonBringsSheet() {
        // An earlier request may have hidden the button, and a hidden one could not be tapped.
        game->clip("rateus_btn").show();
        press("rateus_btn");
        const bool sheet = sees("sampleReviewSheet");
        // Closes whichever of the two came up, so that the next request finds the title free.
        press(sheet ? "sampleReviewSheet.close" : "sampleRateDialog.later");
        return sheet;
    }
    bool newButtonShows() {
        // A fresh button decides on its own whether to show, apart from the one already placed on
        // the title. It is removed again so that it does not stay there.
        Clip& button = game->stage().addChild(game->stage().make("rateUsButton"));
        const bool shows = button.showing();
        button.removeFromParent();
        return shows;
    }

    InstallerStore store = InstallerStore::unknown;
    bool hasSheet = false;
    QString version = "1.0";
    int day = 0;
    QTemporaryDir data;
    std::optional<HeadlessGame> game;
};

TEST_F(Rating, EachStoreHasItsOwnShareOfReviewSheetsInEachVersion) {
    // Lies above the five requests made, so for such a store a new button is expected to show
    // every time.
    constexpr int never = 99;
    struct Share {
        InstallerStore store;
        int sheets;
        int limitFrom; // the request after which a new button stays hidden
    };
    hasSheet = true;
    // The App Store row brings four sheets and then the dialog, and a new button is hidden from
    // the fourth request on. The Google Play row hides it after the first request, although the
    // second still brings a sheet.
    for (const Share& share : {Share{InstallerStore::appStore, 4, 4},
                               {InstallerStore::googlePlay, 2, 1},
                               {InstallerStore::unknown, 2, never},
                               {InstallerStore::amazon, 0, never},
                               {InstallerStore::other, 0, never}}) {
        store = share.store;
        version += ".1";
        start();
        for (int request = 1; request <= 5; ++request) {
            SCOPED_TRACE(QString("%1, request %2").arg(version).arg(request).toStdString());
            EXPECT_EQ(buttonBringsSheet(), request <= share.sheets);
            EXPECT_EQ(newButtonShows(), request < share.limitFrom);
            // The placed button vanishes in one case, at the request that uses up the last of four
            // sheets. At the fifth it is back, because buttonBringsSheet shows it before pressing.
            EXPECT_EQ(sees("rateus_btn"), !(share.sheets == 4 && request == 4));
        }
        const QString name = game->device().device().facts().appId + '_' + version;
        // Requests answered by the dialog do not raise the stored counter, so after five requests
        // it equals the number of sheets.
        EXPECT_EQ(onDisk(*game, name)["reviewControllerCounter"].toInt(), share.sheets);
    }
}

TEST_F(Rating, TheSheetKeepsTheResumePanelAwayForTenSeconds) {
    hasSheet = true;
    start();
    ASSERT_TRUE(buttonBringsSheet());
    EXPECT_FALSE(sees("leaveui"));
    // The two presses have already taken 200 ms, so this check falls at about 8.2 seconds and the
    // next at about 10.2.
    game->wait(8s);
    EXPECT_TRUE(game->scene().preloaderActive);
    game->wait(2s);
    EXPECT_FALSE(game->scene().preloaderActive);
}

TEST_F(Rating, TheTitleAsksFromTheSecondRunOnceADayUntilThisVersionIsRated) {
    EXPECT_FALSE(startAsks());
    EXPECT_FALSE(sees("rateus_btn"));
    ASSERT_TRUE(startAsks());
    press("sampleRateDialog.later");
    EXPECT_FALSE(startAsks());

    ++day;
    ASSERT_TRUE(startAsks());
    game->clip("rateus_btn").show();
    press("sampleRateDialog.rate");
    EXPECT_FALSE(sees("rateus_btn"));
    EXPECT_EQ(game->device().device().opened.size(), 1);
    // The date has not moved since the last question, so the hidden new button is what shows here
    // that the rating was remembered.
    EXPECT_FALSE(startAsks());
    EXPECT_FALSE(newButtonShows());

    version = "1.1";
    // Asks although this day has had its question and this is the new version's first run: the
    // daily limit starts again with the version, but the wait for a second run does not.
    ASSERT_TRUE(startAsks());
    press("sampleRateDialog.never");
    // Ten days would be enough for a new question after "later", so the silence comes from
    // "never".
    day += 10;
    EXPECT_FALSE(startAsks());
}

} // namespace
} // namespace zoo
