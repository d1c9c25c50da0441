// The real game on a simulated device and a simulated clock, for stagehand and the tests. Time
// passes only in wait(). Every error that the game logs is kept.
#pragma once

#include "app/app.h"
#include "engine/painter.h"
#include "platform/log.h"
#include "simulated/simulated_platform.h"

namespace zoo {

struct GameOptions {
    QString at;       // a screen's label; empty for the very start
    int variant = 0;  // 1 to 4 for free play, 0 for the story
    QString language; // a flag label
    quint32 seed = 1;
    bool touch = false;
    QSize size{Stage::stageWidth, Stage::stageHeight};
    QString dataFolder; // a fresh one if empty
    DeviceKind device = DeviceKind::linux;
    QString services = "samples"; // or "none", or the address of both services
    // Sets the device up before the game starts on it.
    std::function<void(SimulatedPlatform&)> prepare;
};

// The game's scenes, read once for the process.
const Library& gameLibrary();

class HeadlessGame {
public:
    explicit HeadlessGame(const GameOptions& options = {});
    ~HeadlessGame();

    const GameOptions& options() const { return options_; }
    SimulatedPlatform& device() { return device_; }
    Stage& stage() { return app_->stage(); }
    GameScene& scene() { return app_->game(); }
    Clip& clip(std::string_view path) { return scene().clip(path); }
    std::string_view label() { return scene().currentLabel(); }
    // Since the screen it was started at came up.
    Milliseconds now() { return stage().now() - origin_; }

    // Quits and starts again on the same device.
    void restart();

    void wait(Milliseconds time);
    void down(QPointF position);
    void move(QPointF position);
    void up(QPointF position);

    // Brings the picture up to date.
    const QImage& picture();

    // The names of the sounds started since the last call.
    QStringList takeSounds() { return std::exchange(device_.audio().started, {}); }

    QStringList errors;
    // For measuring: the real time spent in the game, and a call after each step of the clock.
    std::chrono::nanoseconds busy{0};
    std::function<void()> onIdle;

private:
    void timed(const std::function<void()>& work);
    void skipTo(const std::string& label);
    void awaitRequests(std::chrono::steady_clock::time_point deadline);

    GameOptions options_;
    LogSink previousSink_;
    SimulatedPlatform device_;
    std::unique_ptr<App> app_;
    std::unique_ptr<Painter> painter_;
    Milliseconds origin_{0};
};

} // namespace zoo
