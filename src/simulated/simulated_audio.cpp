/*
 * Wraps each loaded sound in one that notes its starts and stops by name, and passes both on to a
 * speaker if there is one.
 */
#include "simulated/simulated_audio.h"

#include <QFileInfo>

namespace zoo {
namespace {

class NotedSound final : public Sound {
public:
    NotedSound(SimulatedAudio& audio, QString name, std::unique_ptr<Sound> aloud)
        : audio_(audio), name_(std::move(name)), aloud_(std::move(aloud)) {}
    // A sound that is destroyed while playing must not stay listed in `playing`.
    ~NotedSound() override { stop(); }

    void play(const Playback& playback) override {
        audio_.started << name_;
        audio_.playing[name_] = playback;
        if (aloud_)
            aloud_->play(playback);
    }
    void stop() override {
        audio_.playing.remove(name_);
        if (aloud_)
            aloud_->stop();
    }

private:
    SimulatedAudio& audio_;
    QString name_;
    std::unique_ptr<Sound> aloud_;
};

} // namespace

// "sounds/panel.mp3" is noted as "panel". Sounds with the same base name share one entry in
// `playing`.
std::unique_ptr<Sound> SimulatedAudio::load(const QString& path, SoundKind kind) {
    return std::make_unique<NotedSound>(*this, QFileInfo(path).completeBaseName(),
                                        speaker ? speaker->load(path, kind) : nullptr);
}

} // namespace zoo
