#include "desktop/desktop_audio.h"

#include <QFileInfo>

#include <future>

namespace zoo {

using namespace std::chrono_literals;

class DesktopAudio::MixedSound : public Sound {
public:
    MixedSound(DesktopAudio& audio, int voice) : audio_(audio), voice_(voice) {}
    ~MixedSound() override {
        audio_.order([voice = voice_](Mixer& mixer) { mixer.unload(voice); });
    }

    void play(const Playback& playback) override {
        audio_.order([voice = voice_, playback](Mixer& mixer) { mixer.play(voice, playback); });
    }
    void stop() override {
        audio_.order([voice = voice_](Mixer& mixer) { mixer.stop(voice); });
    }

private:
    DesktopAudio& audio_;
    int voice_;
};

DesktopAudio::DesktopAudio(Mixer::Output output)
    : thread_([this, output](const std::stop_token& stop) { run(stop, output); }) {}

std::unique_ptr<Sound> DesktopAudio::load(const QString& path, SoundKind kind) {
    if (!QFileInfo(path).isFile())
        return nullptr;
    const int voice = ++lastVoice_;
    order([voice, path, kind](Mixer& mixer) { mixer.load(voice, path, kind); });
    return std::make_unique<MixedSound>(*this, voice);
}

std::vector<std::int16_t> DesktopAudio::render(std::chrono::milliseconds length) {
    const auto mix = std::make_shared<std::promise<std::vector<std::int16_t>>>();
    order([mix, length](Mixer& mixer) { mix->set_value(mixer.render(length)); });
    return mix->get_future().get();
}

void DesktopAudio::order(Order order) {
    const std::scoped_lock lock(mutex_);
    orders_.push_back(std::move(order));
    ordered_.notify_one();
}

void DesktopAudio::run(const std::stop_token& stop, Mixer::Output output) {
    Mixer mixer(output);
    while (!stop.stop_requested()) {
        const std::chrono::milliseconds rest = mixer.feed() ? 100ms : 1h;
        std::unique_lock lock(mutex_);
        ordered_.wait_for(lock, stop, rest, [this] { return !orders_.empty(); });
        const auto orders = std::exchange(orders_, {});
        lock.unlock();
        for (const Order& order : orders)
            order(mixer);
    }
}

} // namespace zoo
