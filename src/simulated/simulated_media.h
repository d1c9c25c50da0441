#pragma once

#include "platform/completions.h"
#include "platform/native_media.h"
#include "simulated/simulated_audio.h"

#include <optional>

namespace zoo {

// A phone's media player and sound pool. What they play is noted with the rest of the audio.
class SimulatedMedia : public NativeMediaPlayer, public NativeSoundPool {
public:
    SimulatedMedia(Completions& completions, SimulatedAudio& audio)
        : completions_(completions), audio_(audio) {}

    std::unique_ptr<NativePlayer> createPlayer() override;
    void setMaxStreams(int count) override { maxStreams = count; }
    std::unique_ptr<Sound> load(const QString& path, std::function<void(bool)> done) override;

    // Lets every track that is playing reach its end.
    void finishTracks();

    std::optional<int> maxStreams;
    QStringList loadedPaths;
    QStringList brokenFiles; // file names that fail to load

private:
    class Player;
    class PooledSound;

    std::unique_ptr<Sound> open(const QString& path, SoundKind kind);

    Completions& completions_;
    SimulatedAudio& audio_;
    std::vector<Player*> players_;
};

} // namespace zoo
