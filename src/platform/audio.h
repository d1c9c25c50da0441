// A Sound is one file with one channel of its own: starting it again cuts it off, and different
// sounds mix. No call waits for the disk or the sound card.
#pragma once

#include <QString>

#include <chrono>
#include <memory>

namespace zoo {

struct Playback {
    int plays = 1; // how many times it sounds, with no gap between them; 0 counts as 1
    std::chrono::milliseconds from{0};
    double volume = 1;

    bool operator==(const Playback&) const = default;
};

class Sound {
public:
    virtual ~Sound() = default; // stops it

    virtual void play(const Playback& playback) = 0;
    virtual void stop() = 0;
};

enum class SoundKind {
    effect, // decoded ahead, so that it starts at once
    music,  // read from the file while it plays
};

class Audio {
public:
    virtual ~Audio() = default;

    // Null when there is no such file. The sound must not outlive this object.
    virtual std::unique_ptr<Sound> load(const QString& path, SoundKind kind) = 0;
};

} // namespace zoo
