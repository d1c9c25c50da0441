/*
 * Plays the game in turns until a condition holds, the game logs an error or one screen lasts too
 * long. Each turn restarts an exited game, upsets it, misbehaves, answers an overlay or runs the
 * screen's routine, and then waits, so even an idle turn uses up game time. Routines look through
 * sees, seesAll and arrowTarget and act through tap, drag and rub, which go through beginAction
 * for the stage check, the picture and the stuck message. The random numbers start from the game's
 * seed, so an added or removed draw changes the rest of a run.
 */
#include "stagehand/player.h"

#include "stagehand/routines.h"

#include <QDir>

namespace zoo {
namespace {

constexpr Milliseconds betweenMoves = 17ms;
constexpr Milliseconds betweenTurns = 200ms;
constexpr Milliseconds patience = 15min; // for one screen
constexpr Milliseconds timeLapse = 1500ms;
constexpr QRectF stageArea(0, 0, Stage::stageWidth, Stage::stageHeight);

QString text(std::string_view view) {
    return QString::fromUtf8(view.data(), qsizetype(view.size()));
}

} // namespace

Player::Player(HeadlessGame& game, const PlayerOptions& options)
    : game_(game), options_(options), random_(game.options().seed) {
    if (!options.shotsFolder.isEmpty())
        QDir().mkpath(options.shotsFolder);
}

void Player::finishScreen() {
    const int frame = game_.scene().currentFrame();
    playUntil([&] { return !game_.scene().isOn(frame); });
}

// The first loop ends on the map with the story over, so the second starts there: 3 levels take 6
// screens.
void Player::playIntoFreePlay(int levels) {
    while (game_.scene().progress.inStory() || game_.label() != "map")
        finishScreen();
    for (int screen = 0; screen < 2 * levels; ++screen) // the map, then a level
        finishScreen();
}

void Player::playUntil(const std::function<bool()>& reached) {
    std::string_view label = game_.label();
    Milliseconds since = game_.now();
    while (game_.errors.isEmpty() && !reached()) {
        // The exchange stores the new label and returns the old one, so patience starts afresh
        // whenever the label changes.
        if (std::exchange(label, game_.label()) != game_.label())
            since = game_.now();
        if (game_.now() - since > patience) {
            keepShot("stuck");
            throw PlayError("stuck on \"" + text(label) + "\"; last tried to " + lastAction_);
        }
        takeTurn();
    }
    if (!game_.errors.isEmpty())
        throw PlayError(game_.errors.join('\n'));
}

void Player::takeTurn() {
    if (game_.device().device().exited) // a stray tap said yes to leaving
        game_.restart();
    else if (options_.upsets > 0 && random_.uniform() < options_.upsets)
        upset();
    else if (random_.uniform() < options_.mischief)
        misbehave();
    else if (!answerOverlay(*this))
        routineFor(game_.label())(*this);
    wait(betweenTurns);
}

// Sends events straight to the game, so lastAction_ still names the last deliberate action.
// value_or evaluates anywhere() even when there is an arrow, so the starting point uses equally
// many draws either way.
void Player::misbehave() {
    const auto anywhere = [this] {
        return QPointF{random_.uniform() * Stage::stageWidth,
                       random_.uniform() * Stage::stageHeight};
    };
    // Half of it is near the action, where it can do the most harm.
    const QPointF from = random_.uniform() < 0.5 ? arrowTarget().value_or(anywhere()) : anywhere();
    game_.move(from);
    for (int taps = random_.between(0, 3); taps > 0; --taps) {
        game_.down(from);
        game_.up(from);
        game_.wait(Milliseconds(random_.between(0, 80)));
    }
    if (random_.uniform() < 0.5) {
        const QPointF to = anywhere();
        game_.down(from);
        glide(from, to, random_.between(1, 20));
        game_.up(to);
    }
}

void Player::upset() {
    switch (random_.between(1, 3)) {
    case 1:
        // Key::other bounds the draw, so an enumerator added after it would not be pressed.
        game_.stage().keyDown(static_cast<Key>(random_.between(0, static_cast<int>(Key::other))));
        break;
    case 2: game_.device().setOnline(!game_.device().platform().network.isReachable()); break;
    default:
        game_.stage().setActive(false);
        game_.wait(Milliseconds(random_.between(0, 8000)));
        game_.stage().setActive(true);
    }
}

bool Player::inView(const Clip& clip) const {
    return clip.showing() && clip.stageBounds().intersects(stageArea) &&
           !game_.stage().tweens().moves(clip);
}

// The stage is searched only if the scene has no such path; a scene clip that is out of view gives
// null without a second search.
Clip* Player::sees(std::string_view path) const {
    Clip* clip = game_.scene().findClip(path);
    if (!clip)
        clip = game_.stage().findClip(path);
    return clip && inView(*clip) ? clip : nullptr;
}

std::vector<Clip*> Player::seesAll(std::string_view symbol) const {
    std::vector<Clip*> found;
    const auto search = [&](const auto& self, Clip& clip) -> void {
        if (clip.symbol().name == symbol && inView(clip))
            found.push_back(&clip);
        // A child that is not drawn hides its whole subtree, but a clip that merely fails inView
        // is still searched.
        for (const auto& child : clip.children())
            if (child->drawn() && child->asClip())
                self(self, *child->asClip());
    };
    search(search, game_.stage());
    return found;
}

std::optional<QPointF> Player::arrowTarget() const {
    constexpr double beyondTip = 30;
    const std::vector<Clip*> arrows = seesAll("guideArrow");
    if (arrows.empty())
        return std::nullopt;
    // Mapping one unit along the arrow's own y axis gives its direction on the stage. Setting the
    // length cancels its scale: an upright arrow at (100, 200) points to (100, 230).
    QLineF way(arrows.front()->toStage({}), arrows.front()->toStage({0, 1}));
    way.setLength(beyondTip);
    return way.p2();
}

QPointF Player::aimAt(Clip& clip) const {
    const QRectF box = clip.stageBounds() & stageArea;
    // Tries the centre first, then points nearer the edges: a box from x 200, 100 wide, is tried
    // at 250, 230 and 270 for each height.
    for (const double down : {0.5, 0.3, 0.7}) {
        for (const double across : {0.5, 0.3, 0.7}) {
            const QPointF point(box.x() + box.width() * across, box.y() + box.height() * down);
            if (!box.isEmpty() && clip.contains(game_.stage().pointer().targetAt(point)))
                return point;
        }
    }
    const Clip& cover = game_.stage().pointer().targetAt(box.center());
    throw PlayError(text(clip.name()) + " on \"" + text(game_.label()) +
                    "\" is hidden, off the stage or covered by " +
                    text(cover.name().empty() ? cover.symbol().name : cover.name()));
}

void Player::tap(QPointF point) {
    beginAction("tap", point);
    game_.down(point);
    game_.wait(60ms);
    game_.up(point);
}

// A clip that is in view but covered does not give false: aimAt throws.
bool Player::tapIfSeen(std::string_view path) {
    Clip* clip = sees(path);
    if (clip)
        tap(*clip);
    return clip != nullptr;
}

void Player::drag(QPointF from, QPointF to) {
    beginAction("drag", from);
    game_.down(from);
    glide(from, to, 10);
    game_.up(to);
}

void Player::rub(QPointF centre, int moves) {
    beginAction("rub", centre);
    game_.down(centre);
    // The angle grows by one radian a move, so the default 12 moves go about one and three-quarter
    // times round the ellipse.
    for (int move = 0; move < moves; ++move) {
        game_.move(centre + QPointF(12 * std::cos(move), 8 * std::sin(move)));
        game_.wait(betweenMoves);
    }
    game_.up(centre);
}

void Player::wait(Milliseconds time) {
    game_.wait(time);
    if (game_.now() - lastShot_ >= timeLapse)
        keepShot("wait");
}

void Player::glide(QPointF from, QPointF to, int moves) {
    // Counting from 1 makes the last move land exactly on the target: 0 to 100 in 4 moves gives
    // 25, 50, 75 and 100.
    for (int move = 1; move <= moves; ++move) {
        game_.move(from + (to - from) * move / moves);
        game_.wait(betweenMoves);
    }
}

void Player::beginAction(const QString& kind, QPointF point) {
    const QString action =
        QStringLiteral("%1 at %2, %3").arg(kind).arg(qRound(point.x())).arg(qRound(point.y()));
    if (!stageArea.contains(point))
        throw PlayError("cannot " + action + ", which is off the stage");
    // Repeating an action at the same rounded point keeps no new picture; wait still adds one as
    // time passes.
    if (std::exchange(lastAction_, action) != action)
        keepShot(kind);
    game_.move(point);
}

void Player::keepShot(const QString& kind) {
    constexpr int most = 2000; // a stuck game would fill the disk
    // Set before any return, so the time lapse in wait restarts even when no picture is written.
    lastShot_ = game_.now();
    if (options_.shotsFolder.isEmpty() || (shots_ >= most && kind != "stuck"))
        return;
    const QString name = QStringLiteral("%1/%2-%3-%4.png")
                             .arg(options_.shotsFolder)
                             .arg(++shots_, 4, 10, QChar('0'))
                             .arg(text(game_.label()), kind);
    constexpr int quickCompression = 85;
    if (!game_.picture().save(name, nullptr, quickCompression))
        throw PlayError("cannot write " + name);
}

} // namespace zoo
