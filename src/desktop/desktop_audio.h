// Runs the mixer on a thread of its own, so that opening the sound card and decoding never hold up
// a frame. The game's calls become orders, which that thread carries out in turn.
#pragma once

#include "desktop/mixer.h"

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace zoo {

class DesktopAudio : public Audio {
public:
    explicit DesktopAudio(Mixer::Output output = Mixer::Output::speakers);

    std::unique_ptr<Sound> load(const QString& path, SoundKind kind) override;

    // Waits for the next stretch of a loopback mix.
    std::vector<std::int16_t> render(std::chrono::milliseconds length);

private:
    class MixedSound;
    using Order = std::function<void(Mixer&)>;

    void order(Order order);
    void run(const std::stop_token& stop, Mixer::Output output);

    int lastVoice_ = 0;
    std::mutex mutex_;
    std::condition_variable_any ordered_;
    std::vector<Order> orders_;
    std::jthread thread_;
};

} // namespace zoo
