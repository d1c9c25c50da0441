/*
 * Reads samples in one of two ways: music is decoded from the open file at each read, while an
 * effect is decoded at construction and then copied out of memory. Whether file_ is set tells the
 * two apart in seek and read. A file that failed to open takes the memory path with nothing in it.
 */
#include "desktop/sound_file.h"

#include <QFile>

#include <algorithm>

namespace zoo {

SoundFile::SoundFile(const QString& path, SoundKind kind)
    : file_(sf_open(QFile::encodeName(path).constData(), SFM_READ, &info_), sf_close) {
    if (channels() > 2)
        file_.reset();
    if (file_ && kind == SoundKind::effect) {
        // Only the first minute of an effect is kept.
        decoded_ = decode(frames(std::chrono::minutes(1)));
        decoded_.shrink_to_fit();
        file_.reset();
    }
}

void SoundFile::seek(std::chrono::milliseconds position) {
    const sf_count_t frame = std::clamp<sf_count_t>(frames(position), 0, info_.frames);
    // next_ counts samples, not frames: frame 100 of a stereo effect is sample 200.
    if (file_)
        sf_seek(file_.get(), frame, SEEK_SET);
    else
        next_ = std::min<std::size_t>(frame * channels(), decoded_.size());
}

std::vector<std::int16_t> SoundFile::read(std::chrono::milliseconds length) {
    if (file_)
        return decode(frames(length));
    const auto count = std::min<std::size_t>(frames(length) * channels(), decoded_.size() - next_);
    const std::int16_t* first = decoded_.data() + next_;
    next_ += count;
    return {first, first + count};
}

sf_count_t SoundFile::frames(std::chrono::milliseconds length) const {
    // Rounds down to a whole frame: 125 ms at 44100 Hz gives 5512.
    return length.count() * rate() / 1000;
}

// Goes by way of floats: Vorbis can overshoot full scale, which would wrap round as integers.
std::vector<std::int16_t> SoundFile::decode(sf_count_t frameCount) {
    // Keeps a short effect from setting aside a whole minute.
    frameCount = std::min(frameCount, info_.frames);
    std::vector<float> levels(frameCount * channels());
    levels.resize(sf_readf_float(file_.get(), levels.data(), frameCount) * channels());
    std::vector<std::int16_t> samples(levels.size());
    std::ranges::transform(levels, samples.begin(), [](float level) {
        return static_cast<std::int16_t>(std::clamp(level, -1.0F, 1.0F) * INT16_MAX);
    });
    return samples;
}

} // namespace zoo
