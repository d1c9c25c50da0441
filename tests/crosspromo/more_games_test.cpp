/*
 * Exercises the scrolling list of promoted games at two levels: ListScroll by itself, stepped
 * frame by frame, and the whole screen through PromoRig, where taps, cached files and canned
 * answers go in and titles, requests and events come out. The rig tests start the client before
 * they open the screen. Reading requests with sent also removes them, so later counts start
 * afresh.
 */
#include "crosspromo/promo_rig.h"

#include "platform/cached_text.h"

namespace zoo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

int offsetOf(const ListScroll& scroll) { return ListScroll::topY - scroll.contY(); }

// Holds an arrow, and checks on the way that the buttons cover all that shows of the list.
void hold(ListScroll& scroll, int direction, int frames) {
    scroll.holdArrow(direction);
    for (int frame = 0; frame < frames; ++frame) {
        scroll.upd(0);
        // Rows are 128 high, and this is the last one that the visible part reaches. At the end of
        // eight rows the offset is 181, and (181 + 843) / 128 gives 8, a row that doesn't exist,
        // so the index is held to 7.
        const int lastShowing = std::min((offsetOf(scroll) + 843) / 128, scroll.count - 1);
        ASSERT_GE(offsetOf(scroll), 0);
        ASSERT_LE(scroll.top(), offsetOf(scroll) / 128);
        ASSERT_GT(scroll.top() + ListScroll::buttonCount, lastShowing);
    }
    scroll.release();
}

QStringList titlesOn(PromoRig& rig) {
    rig.client.showMoreGamesApp();
    QStringList titles;
    for (int i = 0; i < ListScroll::buttonCount && rig.stage.find("moreGames"); ++i)
        if (const Clip& entry = rig.stage.clip("moreGames.cont").clip("entry", i); entry.visible())
            titles << entry.field("txtTitle").text();
    return titles;
}

QString cacheOf(PromoRig& rig) { return rig.platform.files.documents + "/norvessa/moreApps/"; }

TEST(ListScroll, StopsAtBothEnds) {
    // The stop is count * 128 - 843, but at least 0: eight rows give 1024 - 843 = 181, while six
    // fit and stay at 0. Twelve rows may pass their end by up to 75. Eight rows scroll although
    // neither arrow shows.
    const struct {
        int count, stop, overshoot;
    } cases[] = {{0, 0, 0},    {6, 0, 0},     {8, 181, 0},  {9, 309, 0},
                 {11, 565, 0}, {12, 693, 75}, {13, 821, 0}, {31, 3125, 0}};
    for (const auto& [count, stop, overshoot] : cases) {
        SCOPED_TRACE(count);
        ListScroll scroll;
        scroll.count = count;
        EXPECT_EQ(scroll.showsDownArrow(), count > 8);
        hold(scroll, 1, 200);
        EXPECT_GE(offsetOf(scroll), stop);
        EXPECT_LE(offsetOf(scroll), stop + overshoot);
        EXPECT_EQ(scroll.showsUpArrow(), count > 8);
        EXPECT_FALSE(scroll.showsDownArrow());
        hold(scroll, -1, 200);
        EXPECT_EQ(offsetOf(scroll), 0);
    }
}

TEST(ListScroll, CoastsAfterAnArrowOrAFling) {
    ListScroll scroll;
    scroll.count = 30;
    const auto moves = [&](std::initializer_list<int> pointerYs) {
        std::vector<int> distances;
        for (const int y : pointerYs) {
            const int before = offsetOf(scroll);
            scroll.upd(y);
            distances.push_back(offsetOf(scroll) - before);
        }
        return distances;
    };
    hold(scroll, 1, 5);
    // Each step is about nine tenths of the one before. The press below stops this, a drag of 300
    // moves the list by 300, and letting go coasts on with half of that, then nine tenths again.
    EXPECT_THAT(moves({0, 0, 0, 0}), ElementsAre(29, 26, 23, 21));
    scroll.press(900);
    EXPECT_THAT(moves({900, 600}), ElementsAre(0, 300));
    scroll.release();
    EXPECT_THAT(moves({600, 600}), ElementsAre(150, 135));
}

TEST(MoreGames, OnlyAPressAndReleaseOnOneRestingEntryIsATap) {
    PromoRig rig;
    rig.start(authentication({{"moreapps", promoGames(21)}}));
    rig.client.showMoreGamesApp();
    Pointer& pointer = rig.stage.pointer();
    // This press and release fall on different entries. Of the two drags that follow, the one of
    // 40 pixels gives no tap, while 2 pixels still count as resting and open game 2.
    pointer.press({600, 150});
    pointer.release({600, 250});
    for (const int drag : {40, 2}) {
        pointer.press({600, 260});
        pointer.move({600, 260.0 - drag});
        rig.frames(1);
        EXPECT_THAT(rig.events, IsEmpty());
        pointer.release(pointer.position());
        rig.frames(1);
        rig.client.showMoreGamesApp(); // halts it
    }
    EXPECT_THAT(rig.events, ElementsAre("moreAppsClicked"));
    EXPECT_THAT(rig.device.device().opened, ElementsAre("https://store.test/2"));
    EXPECT_THAT(rig.sent("moreappsClick"),
                ElementsAre("id_campaign=7&game_id=2&master_id=42&device_id=tracked"));

    pointer.press(rig.stage.clip("moreGames.btnDown").stageBounds().center());
    rig.stage.advance(3s);
    pointer.release(pointer.position());
    rig.tap("moreGames.mcHead.btnClose");
    EXPECT_EQ(rig.events.last(), "moreAppsDismissed");
    // The language changes while the screen is closed, and the heading follows on reopening. The
    // tap that opens game 21, the last, shows that the list stays where the arrow took it.
    StringEngine::storeChoice(rig.platform.stores, "KO", "ko");
    rig.client.showMoreGamesApp();
    rig.tap({600, 700});
    EXPECT_EQ(rig.device.device().opened.last(), "https://store.test/21");
    EXPECT_EQ(rig.stage.field("moreGames.mcHead.txt").text(), "더 많은 게임");
}

TEST(MoreGames, IconDatesAreComparedDigitByDigit) {
    const std::tuple<const char*, const char*, bool> cases[] = {{"121", "119", true},
                                                                {"11", "119", false},
                                                                {"111", "11", true},
                                                                {"1-2", "102", false},
                                                                {"5", "5", false}};
    for (const auto& [fresh, stored, newer] : cases)
        EXPECT_EQ(isNewVersion(fresh, stored), newer) << fresh;
}

TEST(MoreGames, AKnownEntryChangesOnlyWithItsIconOrBadge) {
    PromoRig rig;
    rig.start(authentication({{"moreapps", promoGames(4)}}));
    rig.device.requests().clear();
    // Game 3 gains a badge and game 2 a later icon date, so both take new titles and fetch icons
    // again; game 1 differs in title alone and keeps the old one. Game 4 is absent here but stays
    // listed. The stored keys follow this answer, repeat included.
    const QJsonArray changed{with(promoGame(3), {{"title", "Badge"}, {"featured", 1}}),
                             with(promoGame(2), {{"title", "Icon"}, {"icon_last_update", "120"}}),
                             with(promoGame(1), {{"title", "Title"}}), promoGame(1)};
    rig.reauthenticate(authentication(
        {{"banners", promoGames(0)}, {"moreapps", with(listOf(changed), {{"total", 99}})}}));
    EXPECT_THAT(titlesOn(rig), ElementsAre("Game 1", "Icon", "Badge", "Game 4"));
    EXPECT_THAT(rig.sent("green.png"), SizeIs(2));
    EXPECT_EQ(readCachedText(cacheOf(rig) + "list_ownkey.jsn"), "7_3,7_2,7_1,7_1");
}

TEST(MoreGames, AMissingIconIsTriedAtGrowingIntervals) {
    PromoRig rig;
    rig.answers["green.png"] = "not a picture";
    rig.answer("getAuth/index",
               authentication({{"banners", promoGames(0)}, {"moreapps", promoGames(1)}}));
    rig.client.initByEvent();
    std::vector<int> tries;
    for (int frame = 0; frame < 220; ++frame) {
        rig.frames(1);
        if (!rig.sent("green.png").isEmpty())
            tries.push_back(frame);
    }
    // The gaps grow by 30 frames: 30, 60, 90. By that pattern the next try falls at frame 330,
    // within the 120 frames run below.
    EXPECT_THAT(tries, ElementsAre(30, 60, 120, 210));
    rig.client.showMoreGamesApp();
    EXPECT_TRUE(rig.stage.clip("moreGames.cont.entry0.loadingCircle").visible());
    rig.answers["green.png"] = plainPng(Qt::green);
    rig.frames(120);
    EXPECT_EQ(rig.pixel(316, 142), Qt::green);
}

TEST(MoreGames, WhatIsSoundInADamagedCacheIsShownWithoutTheService) {
    PromoRig first;
    first.start(authentication({{"moreapps", promoGames(4)}}));
    const QString cache = cacheOf(first);
    // Game 2 loses its description and is dropped; game 3 loses its icon, which is fetched again.
    // The repeat, the unknown 7_9 and .._out are left out, the last although a sound description
    // lies where its path would lead.
    writeCachedText(cache + "list_ownkey.jsn", "7_1,7_2,7_3,7_4,7_1,7_9,.._out");
    writeCachedText(cache + "7/2/info.jsn", "{not JSON");
    writeFile(cache + "7/3/ico.ibm", "not a picture");
    writeFile(cache + "../out/info.jsn", *readFile(cache + "7/1/info.jsn"));

    PromoRig second({.dataFolder = first.device.dataFolder()});
    second.client.initByEvent();
    second.stage.advance(2s);
    EXPECT_THAT(titlesOn(second), ElementsAre("Game 1", "Game 3", "Game 4"));
    EXPECT_THAT(second.sent("green.png"), SizeIs(1));
    EXPECT_THAT(second.sent("moreappsImpression"),
                ElementsAre("id_campaigns=&master_id=0&device_id=tracked"));

    PromoRig forbidden({.dataFolder = first.device.dataFolder()}, "0");
    forbidden.client.initByEvent();
    EXPECT_FALSE(forbidden.client.moreGamesEnable);
}

} // namespace
} // namespace zoo
