// Plays as a child does: it looks at the stage and sends pointer events, and nothing else.
//
// It takes turns. In each it sees what is there now and does at most one thing, so it keeps no
// place in a script and recovers from anything, its own mischief included. What to do on each
// screen is in routines.h.
#pragma once

#include "platform/random.h"
#include "stagehand/headless_game.h"

namespace zoo {

struct PlayError : std::runtime_error {
    explicit PlayError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

struct PlayerOptions {
    Doctor doctor = Doctor::girl;
    QString shotsFolder; // keeps a picture of each step there
    // The chance in each turn of a random tap or scribble.
    double mischief = 0;
    // And of a key, a spell in the background or a change of the network.
    double upsets = 0;
};

class Player {
public:
    explicit Player(HeadlessGame& game, const PlayerOptions& options = {});

    // These throw PlayError if the game logs an error or does not get on.
    void finishScreen();
    void playUntil(const std::function<bool()>& reached);
    // From wherever it is, through the story and this many levels of free play.
    void playIntoFreePlay(int levels = 1);

    // Looking.
    HeadlessGame& game() const { return game_; }
    const PlayerOptions& options() const { return options_; }
    Random& random() { return random_; }
    // The clip at that path from the scene root or the stage, if it shows, is on the stage's area
    // and has come to rest.
    Clip* sees(std::string_view path) const;
    // Every such clip of that symbol, back to front.
    std::vector<Clip*> seesAll(std::string_view symbol) const;
    bool holdsSomething() const { return game_.stage().pointer().dragged() != nullptr; }
    // Where the guide arrow points, if one shows.
    std::optional<QPointF> arrowTarget() const;
    // A point at which a press reaches the clip. Throws if it is hidden, off the stage or covered.
    QPointF aimAt(Clip& clip) const;

    // Acting. Each takes the time that a child's hand would.
    void tap(QPointF point);
    void tap(Clip& clip) { tap(aimAt(clip)); }
    // False, and no tap, if it does not see it.
    bool tapIfSeen(std::string_view path);
    void drag(QPointF from, QPointF to);
    void rub(QPointF centre, int moves = 12);
    void wait(Milliseconds time);

private:
    bool inView(const Clip& clip) const;
    void takeTurn();
    void misbehave();
    void upset();
    void glide(QPointF from, QPointF to, int moves);
    void beginAction(const QString& kind, QPointF point);
    void keepShot(const QString& kind);

    HeadlessGame& game_;
    PlayerOptions options_;
    Random random_;
    QString lastAction_;
    Milliseconds lastShot_{0};
    int shots_ = 0;
};

} // namespace zoo
