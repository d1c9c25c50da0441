#include "simulated/simulated_audio.h"

#include <QFileInfo>

namespace zoo {
namespace {

class NotedSound final : public Sound {
public:
    NotedSound(SimulatedAudio& audio, QString name) : audio_(audio), name_(std::move(name)) {}
    ~NotedSound() override { stop(); }

    void play(const Playback& playback) override {
        audio_.started << name_;
        audio_.playing[name_] = playback;
    }
    void stop() override { audio_.playing.remove(name_); }

private:
    SimulatedAudio& audio_;
    QString name_;
};

} // namespace

std::unique_ptr<Sound> SimulatedAudio::load(const QString& path, SoundKind) {
    return std::make_unique<NotedSound>(*this, QFileInfo(path).completeBaseName());
}

} // namespace zoo
