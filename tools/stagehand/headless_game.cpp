/*
 * Runs the real App on a simulated device. The constructor prepares the device, builds the App and
 * its Painter and, if asked, plays the start-up and jumps to a screen. After that, input acts at
 * once while only wait() moves the clock, and timed() adds the real time of input, clock steps and
 * painting to busy. The Painter works on the App's stage, so it is built after the App and
 * destroyed before it. The error sink points at this object and has to be put back when it goes.
 */
#include "stagehand/headless_game.h"

#include "stagehand/player.h"
#include "stagehand/routines.h"

#include <QCoreApplication>
#include <QThread>

namespace zoo {
namespace {

BuildSettings settingsFor(const QString& services) {
    BuildSettings settings = buildSettings();
    if (services == "samples") {
        settings.services = Services::samples;
    } else if (services == "none") {
        settings.services = Services::none;
    } else {
        settings.services = Services::live;
        // Any other text is taken as one address for both services, and gets a final slash if it
        // lacks one.
        settings.consentUrl = settings.promotionUrl =
            services.endsWith('/') ? services : services + '/';
    }
    return settings;
}

// As if it had been picked on an earlier day.
void chooseLanguage(Stores& stores, const QString& flagLabel) {
    const auto* entry = std::ranges::find_if(
        languages, [&](const LanguageEntry& each) { return flagLabel == each.iconLabel; });
    if (entry == std::end(languages))
        throw PlayError("no language has the flag label " + flagLabel);
    StringEngine::storeChoice(stores, entry->shortCode, entry->iconLabel);
}

// Gives the progress that a player would have on that screen.
void setProgress(Progress& progress, const QString& label, bool freePlay) {
    using enum Progress::Key;
    const bool beforeFirstDrive = QStringList{"start", "ins", "select1", "s1"}.contains(label);
    // In the story these screens come before there is any progress to store.
    if (beforeFirstDrive && !freePlay)
        return;
    progress.set(selectNum3, 1);
    progress.set(selectChar, 1);
    if (const int stop = label.mid(3).toInt() - 1; label.startsWith("lev") && stop > 0)
        progress.set(levelNum, stop);
    if (freePlay || label == "cong")
        progress.set(gameCont, Progress::freePlay);
    progress.flush();
}

} // namespace

const Library& gameLibrary() {
    // Read on the first call and then shared by every game in the process, restarts included.
    static const Library library(buildSettings().assetsFolder());
    return library;
}

HeadlessGame::HeadlessGame(const GameOptions& options)
    : options_(options),
      device_({.dataFolder = options.dataFolder, .device = options.device, .seed = options.seed}) {
    const Library& library = gameLibrary();
    const BuildSettings settings = settingsFor(options.services);
    if (settings.services == Services::live)
        device_.useRealHttp();
    device_.device().deviceFacts.screenPixels = options.size;
    // The language and the caller's preparation must reach the device before the App starts on it.
    if (!options.language.isEmpty())
        chooseLanguage(device_.platform().stores, options.language);
    if (options.prepare)
        options.prepare(device_);

    // Set before the App is built, so that errors during its start are kept too.
    previousSink_ = setErrorSink([this](const QString& line) { errors << line; });
    try {
        app_ = std::make_unique<App>(library, device_.platform(), settings);
        painter_ = std::make_unique<Painter>(stage());
        if (!options.at.isEmpty())
            skipTo(options.at.toStdString());
    } catch (...) {
        // The destructor does not run when a constructor throws, and the sink would be left with a
        // dangling pointer to this object.
        setErrorSink(previousSink_);
        throw;
    }
}

HeadlessGame::~HeadlessGame() {
    painter_.reset();
    app_.reset();
    setErrorSink(previousSink_);
}

void HeadlessGame::restart() {
    // Read while the old stage still exists. If now() was 5000 ms, the origin becomes -5000 ms, so
    // with a new stage that counts from 0 the time carries on at 5000.
    origin_ = -now();
    painter_.reset();
    app_.reset();
    device_.device().exited = false;
    app_ = std::make_unique<App>(gameLibrary(), device_.platform(), settingsFor(options_.services));
    painter_ = std::make_unique<Painter>(stage());
}

// The start-up is played rather than skipped, so that every service is as a player would find it.
void HeadlessGame::skipTo(const std::string& label) {
    // Checked first, so that a wrong label fails before the start-up is played.
    if (!scene().frameOfLabel(label))
        throw PlayError("no screen has the label " + options_.at);
    Player(*this).finishScreen();

    GameScene& game = scene();
    setProgress(game.progress, options_.at, options_.variant > 0);
    if (label != "start") {
        Player player(*this);
        while (answerOverlay(player)) // the title may ask for a rating
            wait(200ms);
        // The jump passes over the choice of a doctor, so one is set here, except for the two
        // screens named.
        if (label != "ins" && label != "select1")
            game.charNum1 = label == "lev_01" ? Doctor::boy : Doctor::girl;
        // The story's variant 0 becomes 1 here.
        game.randNum1 = std::max(options_.variant, 1);
        // The stars that a dress-up would have left.
        game.stars.renew();
        game.stars.add(30);
        label == "cong" ? game.stars.startScattering() : game.stars.hide();
        // Discards the sounds of the start-up, so that the caller's first takeSounds() begins with
        // this screen.
        takeSounds();
        game.gotoAndStop(label);
    }
    origin_ = stage().now();
}

void HeadlessGame::wait(Milliseconds time) {
    // One second of real time, shared by all the steps of this wait.
    const auto deadline = std::chrono::steady_clock::now() + 1s;
    const Milliseconds end = stage().now() + time;
    do {
        awaitRequests(deadline);
        // Stops at each event on the way: with 100 ms to wait and the next event in 40, it
        // advances 40 and then at most 60. Even a wait of zero makes one pass.
        timed([&] { stage().advance(std::min(stage().untilNextEvent(), end - stage().now())); });
        if (onIdle)
            onIdle();
    } while (stage().now() < end);
}

void HeadlessGame::timed(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    busy += std::chrono::steady_clock::now() - start;
}

void HeadlessGame::awaitRequests(std::chrono::steady_clock::time_point deadline) {
    // The simulated clock stands still while a real request is under way, so a slow answer costs
    // no game time. Past the deadline each call handles events once and returns, so a server that
    // stays silent cannot hold up the game for good.
    while (device_.platform().http.inFlight() > 0) {
        QCoreApplication::processEvents();
        if (std::chrono::steady_clock::now() >= deadline)
            return;
        QThread::msleep(1);
    }
}

void HeadlessGame::down(QPointF position) {
    timed([&] { stage().pointer().press(position); });
}

void HeadlessGame::move(QPointF position) {
    // A touch screen knows nothing of a finger in the air.
    if (!options_.touch || stage().pointer().pressed())
        timed([&] { stage().pointer().move(position); });
}

void HeadlessGame::up(QPointF position) {
    const auto kind = options_.touch ? Pointer::Kind::finger : Pointer::Kind::mouse;
    timed([&] { stage().pointer().release(position, kind); });
}

const QImage& HeadlessGame::picture() {
    timed([this] { painter_->paint(options_.size); });
    return painter_->image();
}

} // namespace zoo
