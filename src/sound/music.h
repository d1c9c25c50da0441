// One piece of music, on the system's media player where there is one and on the game's own mixer
// elsewhere. It is loaded at its first start, and again at the next start after a failure.
#pragma once

#include "platform/platform.h"

namespace zoo {

class Music {
public:
    static std::unique_ptr<Music> make(Platform& platform, const QString& name,
                                       const QString& path);
    virtual ~Music() = default;

    // The mixer sounds it `plays` times; the system's player repeats it that often, so once more.
    virtual void play(const Playback& playback) = 0;
    virtual void stop() = 0;
    virtual bool isLoaded() const = 0;
};

} // namespace zoo
