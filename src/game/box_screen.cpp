/*
 * Runs the packing as a chain of handlers, each of which sets up the next. A click on the box
 * leads to selectItems, a press there to clickMedicalItems, and the release to pack or putBack,
 * both of which lead back to selectItems until the last item is in. The clips for the shelf, the
 * carried copy and the packed item are all looked up through itemCnt_, so it moves on only when
 * the present item is done with.
 */
#include "game/box_screen.h"

#include "game/sparkle.h"

namespace zoo {
namespace {

// Frames of medicalBox in scenes/box.xml.
enum class Box { closed = 1, open, full };

constexpr int itemCount = 25;
constexpr QPointF arrowFromItem{0, -40};
constexpr Milliseconds beforeFirstItem = 1ms;
constexpr Milliseconds betweenItems = 1000ms;

} // namespace

BoxScreen::BoxScreen(GameScene& scene) : Screen(scene) {
    onFrame("Mossbay_349_95", Box::open, [](Clip& box) {
        box.clip("star").hide();
        for (int item = 1; item <= itemCount; ++item)
            box.clip("obj", item).hide();
    });
}

void BoxScreen::enter() {
    clip("nextmc").hide();
    listen(clip("nextmc"), Event::CLICK, &BoxScreen::gotoLevelPage01);
    clip("a2").hide();
    clip("modelMc").gotoAndStop(game.charNum1);
    clip("star").hide();
    offerBox(&BoxScreen::openBox);
}

void BoxScreen::openBox() {
    acceptBoxClick(&BoxScreen::openBox);
    clip("inf_mc").hide();
    clip("box").gotoAndStop(Box::open);
    after(beforeFirstItem, &BoxScreen::selectItems);
}

// Offers the item whose turn it is.
void BoxScreen::selectItems() {
    clip("a2").setPosition(onShelf().position() + arrowFromItem);
    clip("a2").show();
    // A miss leaves itemCnt_ at 1, so the hint comes back with the first item.
    clip("dragHint").setVisible(itemCnt_ == 1);
    onShelf().setButtonMode(true);
    listen(onShelf(), Event::POINTER_DOWN, &BoxScreen::clickMedicalItems);
}

// Takes it off the shelf.
void BoxScreen::clickMedicalItems() {
    onShelf().setButtonMode(false);
    // selectItems listens anew at each offer, also after a miss, so the listener comes off here.
    unlisten(onShelf(), Event::POINTER_DOWN, &BoxScreen::clickMedicalItems);
    onShelf().hide();
    dragMc().startDrag();
    // The last index puts the copy in front of everything while it is carried; putBack returns it
    // to 0, the very back.
    game.setChildIndex(dragMc(), game.numChildren() - 1);
    game.objDragSound();
    clip("a2").hide();
    clip("dragHint").hide();
    clip("a1").show();
    stage().pointer().hideCursor();
    // Listening on the stage catches the release wherever the pointer is by then.
    listen(stage(), Event::POINTER_UP, &BoxScreen::draghitsfunsds);
}

// Lets go of it.
void BoxScreen::draghitsfunsds() {
    unlisten(stage(), Event::POINTER_UP, &BoxScreen::draghitsfunsds);
    stage().pointer().showCursor();
    dragMc().stopDrag();
    clip("a1").hide();
    if (dragMc().overlaps(*game.find("box.hit")))
        pack();
    else
        putBack();
}

void BoxScreen::pack() {
    game.objDropSound();
    dragMc().hide();
    Clip& packed = clip("box.obj", itemCnt_);
    packed.show();
    sparkle(clip("star"));
    sparkleOver(clip("box.star"), packed);
    // After item 24 the count is 25 and one more offer follows; after item 25 it is 26 and the box
    // is offered for closing.
    if (++itemCnt_ <= itemCount)
        after(betweenItems, &BoxScreen::selectItems);
    else
        offerBox(&BoxScreen::closeBox);
}

void BoxScreen::putBack() {
    onShelf().show();
    game.setChildIndex(dragMc(), 0);
    selectItems();
}

void BoxScreen::closeBox() {
    acceptBoxClick(&BoxScreen::closeBox);
    clip("box").gotoAndStop(Box::full);
    clip("nextmc").show();
}

// Unlike a level's Next, this one is not counted towards an advert.
void BoxScreen::gotoLevelPage01() {
    game.clickSndsound();
    game.gotoAndStop("map");
}

// The box's click serves both for opening and for closing, so acceptBoxClick must be given the
// same handler as this was, or the old one would stay on.
void BoxScreen::offerBox(Handler onClick) {
    clip("box").setButtonMode(true);
    listen(clip("box"), Event::CLICK, onClick);
    clip("a1").show();
}

void BoxScreen::acceptBoxClick(Handler onClick) {
    game.clickSndsound();
    clip("box").setButtonMode(false);
    unlisten(clip("box"), Event::CLICK, onClick);
    clip("a1").hide();
}

} // namespace zoo
