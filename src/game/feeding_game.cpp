/*
 * Runs one meal as a chain of turns. nextTurn() offers a card, takeFood() moves its food to the
 * pointer, and giveFood() checks the mouth and schedules nextTurn() again, until no card is left
 * and finish() sends the cards away. foodNum1 ties the steps together, and prepare() must reset it
 * to 0 before start(). Each click listener is removed once its step succeeds, so a step can't run
 * twice in a turn.
 */
#include "game/feeding_game.h"

#include "engine/stage.h"

namespace zoo {
namespace {

constexpr double parkedX = 1700;
constexpr Milliseconds flight = 500ms;

// Frames of the mouth.
constexpr int waitingForFood = 1;
// Frame 1 is the waiting mouth; food 1 shows frame 3, food 20 frame 22.
constexpr int eating(int food) { return food + 2; }

} // namespace

struct FeedingGame::Menu {
    int firstFood; // a frame of foodCatalogue; the other foods follow it
    Side side;
    std::vector<QPointF> arrowAt; // one for each card
};

// The table is static, so the reference that each game keeps stays valid. Foods run on from row to
// row: the monkey's three cards take frames 3 to 5, so the zebra starts at 6.
const FeedingGame::Menu& FeedingGame::menuOf(Diner diner) {
    static const std::vector<QPointF> twoRight{{986, 223}, {986, 454}};
    static const std::vector<QPointF> threeRight{{986, 223}, {986, 427}, {986, 632}};
    static const std::vector<QPointF> twoLeft{{303, 280}, {280, 523}};
    static const std::vector<QPointF> threeLeft{{263, 277}, {263, 458}, {263, 640}};
    static const std::map<Diner, Menu> menus{
        {Diner::tiger, {1, Side::right, twoRight}},
        {Diner::monkey, {3, Side::right, threeRight}},
        {Diner::zebra, {6, Side::left, twoLeft}},
        {Diner::hippo, {8, Side::left, threeLeft}},
        {Diner::lion, {11, Side::right, twoRight}},
        {Diner::bear, {13, Side::right, threeRight}},
        {Diner::elephant, {16, Side::left, twoLeft}},
        {Diner::crocodile, {18, Side::right, twoRight}},
        {Diner::gorilla, {20, Side::right, threeRight}},
    };
    return menus.at(diner);
}

FeedingGame::FeedingGame(GameScene& game, Diner diner, std::string mouth)
    : Actor(game.stage()), game_(game), menu_(menuOf(diner)), mouth_(std::move(mouth)) {}

int FeedingGame::courses() const { return static_cast<int>(menu_.arrowAt.size()); }

// Turns count from 1: the monkey's turn 2 is 3 + 2 - 1 = 4.
int FeedingGame::foodOf(int turn) const { return menu_.firstFood + turn - 1; }

void FeedingGame::prepare() {
    for (int turn = 1; turn <= courses(); ++turn) {
        card(turn).hide();
        card(turn).gotoAndStop(foodOf(turn));
        card(turn).clip("tick").hide();
        piece(turn).gotoAndStop(foodOf(turn));
    }
    mouth().gotoAndStop("end");
    arrow().setX(parkedX);
    foodNum1 = 0;
}

void FeedingGame::start(std::function<void()> onEnd) {
    onEnd_ = std::move(onEnd);
    game_.panelSound();
    for (int turn = 1; turn <= courses(); ++turn)
        flyIn(card(turn), menu_.side, flight);
    // Leaves 300ms after the 500ms flight before the first card is offered.
    after(800ms, &FeedingGame::nextTurn);
}

void FeedingGame::nextTurn() {
    // On the first call the count is still 0 and there is no fed card to tick.
    if (foodNum1 > 0)
        card(foodNum1).clip("tick").show();
    ++foodNum1;
    if (onOffer)
        onOffer();
    if (foodNum1 > courses()) {
        finish();
        return;
    }
    Clip& offered = card(foodNum1);
    offered.setButtonMode(true);
    offered.setPointerChildren(false);
    listen(offered, Event::CLICK, &FeedingGame::takeFood);
    arrow().setPosition(menu_.arrowAt[static_cast<std::size_t>(foodNum1 - 1)]);
}

void FeedingGame::takeFood() {
    game_.dropsound();
    game_.objDropSound();
    card(foodNum1).setButtonMode(false);
    unlisten(card(foodNum1), Event::CLICK, &FeedingGame::takeFood);
    mouth().gotoAndStop(waitingForFood);
    arrow().setX(parkedX);
    piece(foodNum1).startDrag();
    stage().pointer().hideCursor();
    listen(piece(foodNum1), Event::CLICK, &FeedingGame::giveFood);
    if (onTake)
        onTake();
}

void FeedingGame::giveFood() {
    Clip& held = piece(foodNum1);
    // A click away from the mouth changes nothing: the food stays on the pointer and the listener
    // waits for the next click.
    if (!held.overlaps(mouth().clip("hit1")))
        return;
    game_.dropsound();
    game_.objDropSound();
    game_.eatSound();
    mouth().gotoAndStop(eating(foodOf(foodNum1)));
    // Looked up after the frame change; a mouth without this clip is fine.
    if (Clip* morsel = mouth().findClip("morsel"))
        morsel->gotoAndStop(foodOf(foodNum1));
    unlisten(held, Event::CLICK, &FeedingGame::giveFood);
    held.stopDrag();
    held.setX(parkedX);
    stage().pointer().showCursor();
    after(1500ms, &FeedingGame::nextTurn);
}

void FeedingGame::finish() {
    game_.panelSound();
    for (int turn = 1; turn <= courses(); ++turn)
        flyOut(card(turn), menu_.side, flight);
    after(1200ms, onEnd_);
}

} // namespace zoo
