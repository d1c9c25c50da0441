/*
 * Shows one game at a time, with its icon and title, and moves on by itself or by the arrows.
 * start() takes over games and tiles, tick() counts the time, and each change goes through
 * showGame(). end() gives everything back, so the same carousel can be started again with another
 * campaign.
 */
#include "crosspromo/construct/mc_tallyvine_banner.h"

#include "engine/stage.h"

namespace zoo {
namespace {

constexpr double secondsPerGame = 5;
constexpr double secondsAfterArrow = 5;
constexpr double secondsPerFrame = 1 / (Stage::frameRate + 0.001);
constexpr int largestTitle = 15;
constexpr std::array ornaments{"bee", "fx"};

} // namespace

McTallyvineBanner::McTallyvineBanner(PromoHub& hub, PromoService& service)
    : Clip(hub.stage(), "McTallyvineBanner"), hub_(hub), service_(service) {
    setName("carousel");
    clip("btnRight").setButtonMode(true);
    clip("btnLeft").setButtonMode(true);
    listen(clip("btnRight"), Event::POINTER_DOWN, &McTallyvineBanner::next);
    listen(clip("btnLeft"), Event::POINTER_DOWN, &McTallyvineBanner::previous);
    // Stays on between banners too, which is why tick() first checks that the carousel is showing.
    listen(stage(), Event::ENTER_FRAME, &McTallyvineBanner::tick);
    hub.strings().lcTxt(field("txtMG"), LocTALLYVINE::IDS_TR_MORE_GAMES, 1, LetterCase::caseUp);
}

void McTallyvineBanner::start(QList<BannerGame> games, Tiles tiles) {
    games_ = std::move(games);
    tiles_ = std::move(tiles);
    // A game's impression is reported once for each start, however often it comes round.
    reported_.clear();
    index_ = 0;
    time_ = pause_ = 0;
    showGame(0);
}

void McTallyvineBanner::end() {
    for (const auto& tile : std::exchange(tiles_, {}))
        tile->removeFromParent();
    // With no games, showGame() returns at once, so nothing is shown until the next start.
    games_.clear();
    for (const char* ornament : ornaments)
        clip(ornament).stop();
    removeFromParent();
}

void McTallyvineBanner::turnByHand(int step) {
    showGame(step);
    // The time already counted is kept: an arrow pressed after 3 seconds gives a pause of 5 and
    // then the remaining 2.
    pause_ = secondsAfterArrow;
}

void McTallyvineBanner::tick() {
    if (!stage().active() || !showing())
        return;
    if (pause_ > 0) {
        pause_ -= secondsPerFrame;
    } else if ((time_ += secondsPerFrame) >= secondsPerGame) {
        time_ = 0;
        showGame(+1);
    }
}

void McTallyvineBanner::showGame(int step, bool effect) {
    if (games_.isEmpty())
        return;
    if (step == 0)
        for (const char* ornament : ornaments)
            clip(ornament).gotoAndPlay(1);
    // Adding the size keeps a step back from going below zero: from 0 of 5 games it leads to 4.
    index_ = (index_ + step + games_.size()) % games_.size();
    const BannerGame& game = games_[index_];

    hub_.strings().writeInArea(field("txt"), game.name.toUpper(), 1, largestTitle);
    if (!reported_.contains(game.promoted)) {
        reported_ << game.promoted;
        service_.carouselImpression(game.promoted);
    }

    Clip& holder = clip("icoCont");
    for (const auto& tile : tiles_)
        tile->removeFromParent();
    // Searched by ids and not by index, because tiles of an earlier campaign may stand in front.
    // If none matches, only the title shows.
    const auto tile = std::ranges::find_if(tiles_, [&](auto& each) { return each->shows(game); });
    if (tile != tiles_.end())
        holder.addChild(*tile).place({0, 0}, Frame1::carouselEdge);
    if (effect) {
        Clip& shine = holder.clip("osv");
        // The tile was added last and would cover the shine, so the shine is raised above it.
        holder.setChildIndex(shine, holder.numChildren());
        shine.gotoAndPlay(1);
    }
}

} // namespace zoo
