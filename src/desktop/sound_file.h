#pragma once

#include "platform/audio.h"

#include <sndfile.h>

#include <cstdint>
#include <vector>

namespace zoo {

// The 16-bit samples of a mono or stereo file. An effect is decoded whole when it is opened.
class SoundFile {
public:
    SoundFile(const QString& path, SoundKind kind);

    int channels() const { return info_.channels; }
    int rate() const { return info_.samplerate; }

    void seek(std::chrono::milliseconds position);

    // Up to that much from the position on. Empty at the end, and for a file that is not sound.
    std::vector<std::int16_t> read(std::chrono::milliseconds length);

private:
    sf_count_t frames(std::chrono::milliseconds length) const;
    std::vector<std::int16_t> decode(sf_count_t frameCount);

    SF_INFO info_{};
    std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> file_;
    std::vector<std::int16_t> decoded_;
    std::size_t next_ = 0; // in decoded_
};

} // namespace zoo
