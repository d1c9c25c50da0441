// The more-games screen, above everything on the stage. Its clips are made at the first showing,
// and it reopens where it was left. Entry n is always shown by button n modulo eleven.
#pragma once

#include "crosspromo/more_games/game_info.h"
#include "crosspromo/more_games/list_scroll.h"
#include "crosspromo/utils/promo_picture.h"

namespace zoo {

class MoreGamesView : public Actor {
public:
    using GameAt = std::function<const GameInfo*(int inx)>;
    using OnClick = std::function<void(const GameInfo&)>;

    MoreGamesView(PromoHub& hub, GameAt getGameInfo, OnClick sendClickFun);

    // The list has changed, and has this many entries.
    void redraw(int count);
    void show();
    // Announces the dismissal and returns true if it was showing.
    bool hide();
    bool visible() const { return screen_ && screen_->onStage(); }

private:
    struct Button {
        Clip* clip;
        PromoPicture* icon;
        int inx = -1; // the entry that it shows
    };

    void build();
    void upd();
    void arrange();
    void redrawGameBtn(Button& button);
    const GameInfo* gameOn(const Button& button) const;
    int pointerY() const;

    void onPress();
    void onArrow(Event& event);
    void onRelease() { scroll_.release(); }
    void onClose() { hide(); }
    void keepFromTheGame(Event& event) { event.stopPropagation(); }
    void hndSetObjHit(Event& event) { objHit_ = event.currentTarget; }
    void hndBtnGames(Event& event);

    PromoHub& hub_;
    GameAt getGameInfo_;
    OnClick sendClickFun_;
    std::shared_ptr<Clip> screen_;
    std::vector<Button> buttons_;
    ListScroll scroll_;
    const Clip* objHit_ = nullptr; // the button pressed last
    int loadingCircleFrm_ = 1;
};

} // namespace zoo
