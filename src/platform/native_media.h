// The system's own media player and sound pool, which phones have and desktops lack. Their answers
// come through the completions, and never after the player or sound has gone.
#pragma once

#include "platform/audio.h"

#include <functional>

namespace zoo {

// Plays one track, once for each play().
class NativePlayer {
public:
    virtual ~NativePlayer() = default;

    virtual void load(const QString& path) = 0;
    virtual void seek(std::chrono::milliseconds position) = 0;
    virtual void setVolume(double volume) = 0;
    virtual void play() = 0;
    virtual void stop() = 0;

    std::function<void()> onTrackComplete;
    std::function<void(int code, const QString& description)> onError;
};

class NativeMediaPlayer {
public:
    virtual ~NativeMediaPlayer() = default;

    virtual std::unique_ptr<NativePlayer> createPlayer() = 0;
};

class NativeSoundPool {
public:
    virtual ~NativeSoundPool() = default;

    virtual void setMaxStreams(int count) = 0;
    // The sound may be played once `done` has said true.
    virtual std::unique_ptr<Sound> load(const QString& path,
                                        std::function<void(bool loaded)> done) = 0;
};

} // namespace zoo
