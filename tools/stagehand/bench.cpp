/*
 * Measures what the game costs while a Player plays it, and prints a table by screen and the peak
 * memory. The onIdle hook runs after each step of the simulated clock and books the real time
 * gathered in game.busy, both under the current screen and in the total. Without a starting screen
 * it plays on for two more rounds and prints the memory after each.
 */
#include "stagehand/commands.h"

#include "stagehand/player.h"

#include <iomanip>
#include <numeric>
#include <ostream>

namespace zoo {
namespace {

// A line of /proc/self/status, in megabytes.
double memory(const QByteArray& field) {
    // The kernel counts in kB: "VmHWM: 20480 kB" gives 20. The result is 0 if the file or the
    // field is missing.
    QFile status("/proc/self/status");
    if (status.open(QIODevice::ReadOnly))
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith(field))
                return line.simplified().split(' ').value(1).toDouble() / 1024;
    return 0;
}

struct Costs {
    std::vector<double> frames; // in milliseconds
    double worstArrival = 0;

    double mean() const {
        return std::reduce(frames.begin(), frames.end()) / std::max<double>(std::ssize(frames), 1);
    }
    // Sorts the frames in place, so their order in time is lost. With 200 frames, 99 percent picks
    // index 199 * 99 / 100 = 197, and 100 percent the largest.
    double percentile(int percent) {
        std::ranges::sort(frames);
        return frames.empty() ? 0 : frames[(frames.size() - 1) * percent / 100];
    }
};

void print(std::ostream& out, std::string_view label, Costs& costs) {
    out << std::setw(8) << label << std::setw(8) << costs.frames.size() << std::setw(9)
        << costs.mean() << std::setw(9) << costs.percentile(99) << std::setw(9)
        << costs.percentile(100) << std::setw(12) << costs.worstArrival << '\n';
}

} // namespace

void bench(HeadlessGame& game, std::ostream& out) {
    // A frame's cost is all that the game did since the last one, input included, and its painting.
    std::map<std::string_view, Costs> screens;
    Costs all;
    std::optional<std::string_view> painted;
    std::int64_t frame = -1;
    game.onIdle = [&] {
        // Several steps can fall within one frame. They return here and leave their time in busy
        // for the next frame to book.
        if (const auto now = game.stage().now() * Stage::frameRate / 1000ms;
            std::exchange(frame, now) == now)
            return;
        // Painting adds to busy as well, so it has to come before busy is read and reset.
        game.picture();
        const double cost =
            std::chrono::duration<double, std::milli>(std::exchange(game.busy, {})).count();
        // The first frame of a screen is kept apart, so that it does not distort the mean and
        // percentiles.
        const bool arrival = std::exchange(painted, game.label()) != game.label();
        for (Costs* costs : {&all, &screens[game.label()]}) {
            if (arrival)
                costs->worstArrival = std::max(costs->worstArrival, cost);
            else
                costs->frames.push_back(cost);
        }
    };

    Player player(game);
    const bool wholeGame = game.options().at.isEmpty();
    // Drops the cost of the start-up.
    game.busy = {};
    wholeGame ? player.playIntoFreePlay(0) : player.finishScreen();
    out << std::fixed << std::setprecision(2)
        << "  screen  frames  mean ms   p99 ms   max ms  arrival ms\n";
    for (auto& [label, costs] : screens)
        print(out, label, costs);
    print(out, "all", all);
    out << "peak memory " << memory("VmHWM") << " MB\n";

    for (int round = 2; wholeGame && round <= 3; ++round) {
        player.playIntoFreePlay(Progress::stopCount);
        out << "after round " << round << ": " << memory("VmHWM") << " MB\n";
    }
    // The hook refers to locals of this function and must not outlive them.
    game.onIdle = nullptr;
}

} // namespace zoo
