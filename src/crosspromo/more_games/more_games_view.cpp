/*
 * Shows the list through eleven reused buttons inside a container that ListScroll positions.
 * Pointer events feed the scroll state, and once a frame upd() advances it and arrange() gives
 * each button its entry. A button is filled again only when its index changes, so redraw() marks
 * them all stale after a change of the list. While the screen is hidden, redraw() just stores the
 * count, and show() catches up.
 */
#include "crosspromo/more_games/more_games_view.h"

#include "engine/stage.h"

namespace zoo {
namespace {

constexpr int loadingFrames = 19;
constexpr int longestTitle = 100;

// A title that would run into the install button ends in an ellipsis.
void setTitle(TextField& field, const QString& whole) {
    QString title = whole.left(longestTitle).simplified();
    // A title that fits is left alone. A shortened one differs by its ellipsis and is fitted
    // afresh.
    if (field.text() == title)
        return;
    field.setText(title);
    while (field.textWidth() > field.width()) {
        // Cuts in proportion to the overrun: 40 characters measuring 400 in a field of 300 become
        // 40 * 300 / 400 - 1 = 29. The extra one makes room for the ellipsis.
        title.truncate(static_cast<int>(title.size() * field.width() / field.textWidth()) - 1);
        field.setText(title + u'…');
    }
}

} // namespace

MoreGamesView::MoreGamesView(PromoHub& hub, GameAt getGameInfo, OnClick sendClickFun)
    : Actor(hub.stage()), hub_(hub), getGameInfo_(std::move(getGameInfo)),
      sendClickFun_(std::move(sendClickFun)) {}

void MoreGamesView::build() {
    screen_ = stage().make("moreGamesScreen");
    screen_->setName("moreGames");
    screen_->setNeedsCursor(true);
    const auto caption = [this](TextField& field, const char* key) {
        hub_.strings().lcTxt(field, key, 1, LetterCase::caseUp);
    };

    for (int i = 0; i < ListScroll::buttonCount; ++i) {
        Clip& entry = screen_->clip("cont").clip("entry", i);
        entry.setButtonMode(true);
        entry.setPointerChildren(false);
        caption(entry.field("btnInstall.txt"), LocTALLYVINE::IDS_TR_INSTALL);
        caption(entry.field("featured.txt"), LocTALLYVINE::IDS_TR_NEW);
        listen(entry, Event::POINTER_DOWN, &MoreGamesView::hndSetObjHit);
        listen(entry, Event::POINTER_UP, &MoreGamesView::hndBtnGames);
        // The plain pointers stay good because the clips belong to screen_, which is kept once it
        // is built.
        buttons_.push_back(
            {&entry, &entry.clip("ico").addChild(std::make_shared<PromoPicture>(stage()))});
    }

    caption(screen_->field("mcHead.txt"), LocTALLYVINE::IDS_TR_MORE_GAMES);
    for (const char* name : {"btnUp", "btnDown", "mcHead.btnClose"})
        screen_->clip(name).setButtonMode(true);
    listen(screen_->clip("btnUp"), Event::POINTER_DOWN, &MoreGamesView::onArrow);
    listen(screen_->clip("btnDown"), Event::POINTER_DOWN, &MoreGamesView::onArrow);
    listen(screen_->clip("mcHead.btnClose"), Event::POINTER_UP, &MoreGamesView::onClose);
    listen(*screen_, Event::POINTER_DOWN, &MoreGamesView::onPress);
    // A level underneath listens on the stage, and must not be played through the list.
    for (const auto type : {Event::POINTER_DOWN, Event::POINTER_MOVE, Event::CLICK})
        listen(*screen_, type, &MoreGamesView::keepFromTheGame);
    // POINTER_UP is not among the events stopped above, as the stage has to hear it to end a drag
    // wherever the pointer is let go.
    listen(stage(), Event::POINTER_UP, &MoreGamesView::onRelease);
    listen(stage(), Event::ENTER_FRAME, &MoreGamesView::upd);
}

void MoreGamesView::show() {
    // Comes before build(), so that new captions are made in the player's present language.
    hub_.strings().loadCookiesOrUseOSlangOrSetDefault();
    if (!screen_)
        build();
    stage().addChild(screen_);
    // The position is kept, but a drag or fling cut short by the last hiding must not go on.
    scroll_.halt();
    objHit_ = nullptr;
    redraw(scroll_.count);
}

bool MoreGamesView::hide() {
    if (!visible())
        return false;
    // During the announcement the screen is still on the stage, so visible() remains true for the
    // listeners.
    hub_.DISPACHER.dispatchEvent(PromoHub::MOREAPPS_DISMISSED);
    screen_->removeFromParent();
    return true;
}

void MoreGamesView::redraw(int count) {
    scroll_.count = count;
    if (!visible())
        return;
    for (Button& button : buttons_)
        button.inx = -1;
    arrange();
}

void MoreGamesView::upd() {
    if (!visible())
        return;
    // Runs from 1 to 19 and then back to 1, as 19 % 19 + 1 = 1.
    loadingCircleFrm_ = loadingCircleFrm_ % loadingFrames + 1;
    scroll_.upd(pointerY());
    arrange();
}

void MoreGamesView::arrange() {
    screen_->clip("btnUp").setVisible(scroll_.showsUpArrow());
    screen_->clip("btnDown").setVisible(scroll_.showsDownArrow());
    screen_->clip("cont").setY(scroll_.contY());
    // With top() at 3, entries 3 to 10 are on the buttons of the same number and entries 11 to 13
    // on buttons 0 to 2. Moving on by one entry therefore refills a single button.
    for (int inx = scroll_.top(); inx < scroll_.top() + ListScroll::buttonCount; ++inx) {
        Button& button = buttons_[inx % ListScroll::buttonCount];
        if (std::exchange(button.inx, inx) != inx)
            redrawGameBtn(button);
        if (button.icon->empty())
            button.clip->clip("loadingCircle").gotoAndStop(loadingCircleFrm_);
    }
}

const GameInfo* MoreGamesView::gameOn(const Button& button) const {
    // A list shorter than the window leaves buttons over; they get null here and are hidden.
    return button.inx < scroll_.count ? getGameInfo_(button.inx) : nullptr;
}

void MoreGamesView::redrawGameBtn(Button& button) {
    Clip& entry = *button.clip;
    const GameInfo* game = gameOn(button);
    // The place is relative to the container, so scrolling moves the container and leaves the
    // entries where they are.
    entry.setY(button.inx * ListScroll::BTN_H);
    entry.setVisible(game != nullptr);
    if (!game)
        return;
    setTitle(entry.field("txtTitle"), game->title);
    entry.clip("featured").setVisible(game->featured != 0);

    // The skeleton fills the icon's place until there is a picture, and its size is the one the
    // picture is given.
    Clip& skeleton = entry.clip("ico.skeleton");
    if (game->icon_bmp)
        button.icon->setPicture(*game->icon_bmp, {skeleton.width(), skeleton.height()});
    else
        button.icon->clear();
    skeleton.setVisible(!game->icon_bmp);
    entry.clip("loadingCircle").setVisible(!game->icon_bmp);
}

int MoreGamesView::pointerY() const {
    // Measured beside the header and not inside "cont", which moves with the list and would shift
    // the reading as it scrolled.
    const Clip& skin = *screen_->clip("mcHead").parent();
    return static_cast<int>(skin.fromStage(stage().pointer().position()).y());
}

void MoreGamesView::onPress() { scroll_.press(pointerY()); }

void MoreGamesView::onArrow(Event& event) {
    scroll_.holdArrow(event.currentTarget->name() == "btnUp" ? -1 : 1);
    // Otherwise the press would reach onPress() as well, and in upd() a drag overrides the arrow's
    // speed.
    event.stopPropagation();
}

void MoreGamesView::hndBtnGames(Event& event) {
    // A tap needs the press and the release on the same entry, with no scrolling in between. The
    // remembered press is cleared in either case.
    if (std::exchange(objHit_, nullptr) != event.currentTarget || scroll_.scrolling())
        return;
    if (const GameInfo* game =
            gameOn(*std::ranges::find(buttons_, event.currentTarget, &Button::clip))) {
        sendClickFun_(*game);
        // The event is stopped before it reaches the stage, so onRelease() will not run and the
        // drag has to be ended here.
        scroll_.release();
        event.stopPropagation();
    }
}

} // namespace zoo
