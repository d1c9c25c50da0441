// Packing the medical box, on the first run: open it, drag 25 items into it in turn, close it.
//
// An item is there three times: on the shelf (objN), as the copy that is carried (itemN, which
// waits behind the backdrop) and packed (box.objN). Arrow a2 points at the item, a1 at the box.
// A hand shows how to drag until the first item is packed.
#pragma once

#include "game/screen.h"

namespace zoo {

class BoxScreen : public Screen {
public:
    explicit BoxScreen(GameScene& scene);

    void enter() override;

private:
    using Handler = void (BoxScreen::*)();

    void openBox();
    void selectItems();
    void clickMedicalItems();
    void draghitsfunsds();
    void pack();
    void putBack();
    void closeBox();
    void gotoLevelPage01();

    void offerBox(Handler onClick);
    void acceptBoxClick(Handler onClick);
    Clip& onShelf() const { return clip("obj", itemCnt_); }
    Clip& dragMc() const { return clip("item", itemCnt_); }

    int itemCnt_ = 1; // the item whose turn it is
};

} // namespace zoo
