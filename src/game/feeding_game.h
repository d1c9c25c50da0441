// The feeding game of free play, the same for every animal but the giraffe.
//
// Food cards fly in and are offered one at a time. A click on the card puts its food on the
// pointer, and a click with the food over the mouth feeds it. The clips are those of
// scenes/feeding.xml; what differs from animal to animal is one row of a table.
#pragma once

#include "game/game_scene.h"

namespace zoo {

class FeedingGame : public Actor {
public:
    enum class Diner { tiger, monkey, zebra, hippo, lion, bear, elephant, crocodile, gorilla };

    // `mouth` is the path of the mouth clip from the scene root.
    FeedingGame(GameScene& game, Diner diner, std::string mouth = "arrHit");

    // Puts its clips away. A level calls this on every entry, whether or not it will feed.
    void prepare();
    // Flies the cards in. `onEnd` runs when the last food is eaten and the cards have gone.
    void start(std::function<void()> onEnd);

    // For a patient that acts along: a card has been offered, or its food taken.
    std::function<void()> onOffer;
    std::function<void()> onTake;

private:
    struct Menu;
    static const Menu& menuOf(Diner diner);

    void nextTurn();
    void takeFood();
    void giveFood();
    void finish();

    int courses() const;
    int foodOf(int turn) const;
    Clip& card(int turn) const { return game_.clip("foo", turn); }
    Clip& piece(int turn) const { return game_.clip("fq", turn); }
    Clip& mouth() const { return game_.clip(mouth_); }
    Clip& arrow() const { return game_.clip("a_Mc"); }

    GameScene& game_;
    const Menu& menu_;
    std::string mouth_;
    std::function<void()> onEnd_;
    int foodNum1 = 0; // the turn: which card is on offer or in hand
};

} // namespace zoo
