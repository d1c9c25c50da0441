#include "desktop/mixer.h"

#include "desktop/sound_file.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <array>

namespace zoo {
namespace {

using namespace std::chrono_literals;

constexpr auto bufferLength = 250ms;
constexpr int buffersAhead = 4;

} // namespace

struct Mixer::Card {
    explicit Card(Output output) {
        const bool loopback = output == Output::loopback;
        device = loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
        if (!device)
            return;
        const std::array<ALCint, 7> format{ALC_FORMAT_CHANNELS_SOFT,
                                           ALC_MONO_SOFT,
                                           ALC_FORMAT_TYPE_SOFT,
                                           ALC_SHORT_SOFT,
                                           ALC_FREQUENCY,
                                           loopbackRate,
                                           0};
        context = alcCreateContext(device, loopback ? format.data() : nullptr);
        alcSetThreadContext(context);
    }

    ~Card() {
        alcSetThreadContext(nullptr);
        if (context)
            alcDestroyContext(context);
        if (device)
            alcCloseDevice(device);
    }

    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
};

class Mixer::Voice {
public:
    Voice(const QString& path, SoundKind kind) : file_(path, kind) {
        alGenSources(1, &source_);
        alGenBuffers(buffersAhead, buffers_.data());
    }

    ~Voice() {
        alDeleteSources(1, &source_);
        alDeleteBuffers(buffersAhead, buffers_.data());
    }

    void play(const Playback& playback) {
        stop();
        playsLeft_ = std::max(playback.plays, 1);
        file_.seek(playback.from);
        alSourcef(source_, AL_GAIN, static_cast<float>(std::clamp(playback.volume, 0.0, 1.0)));
        feed();
    }

    void stop() {
        playsLeft_ = 0;
        alSourceRewind(source_);
        alSourcei(source_, AL_BUFFER, AL_NONE);
        spare_.assign(buffers_.begin(), buffers_.end());
    }

    bool feed() {
        if (playsLeft_ == 0)
            return false;
        for (int played = state(AL_BUFFERS_PROCESSED); played > 0; --played)
            alSourceUnqueueBuffers(source_, 1, &spare_.emplace_back());
        while (!spare_.empty() && playsLeft_ > 0)
            queue(nextSamples());
        // Also picks up again after running dry, as when the machine has been asleep.
        if (state(AL_SOURCE_STATE) != AL_PLAYING)
            alSourcePlay(source_);
        return playsLeft_ > 0;
    }

private:
    // A buffer's worth or more, running on into the next play, unless the last play ends first.
    std::vector<std::int16_t> nextSamples() {
        const auto wanted = static_cast<std::size_t>(bufferLength * file_.rate() / 1s);
        std::vector<std::int16_t> samples;
        do {
            const auto more = file_.read(bufferLength);
            samples.insert(samples.end(), more.begin(), more.end());
            if (more.empty()) {
                --playsLeft_;
                file_.seek(0ms);
            }
        } while (playsLeft_ > 0 && samples.size() < wanted * file_.channels());
        return samples;
    }

    void queue(const std::vector<std::int16_t>& samples) {
        if (samples.empty())
            return;
        alBufferData(spare_.back(), file_.channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16,
                     samples.data(), static_cast<ALsizei>(samples.size() * sizeof(samples[0])),
                     file_.rate());
        alSourceQueueBuffers(source_, 1, &spare_.back());
        spare_.pop_back();
    }

    int state(ALenum what) const {
        ALint value = 0;
        alGetSourcei(source_, what, &value);
        return value;
    }

    SoundFile file_;
    ALuint source_ = 0;
    std::array<ALuint, buffersAhead> buffers_{};
    std::vector<ALuint> spare_;
    int playsLeft_ = 0;
};

Mixer::Mixer(Output output) : card_(std::make_unique<Card>(output)) {}

Mixer::~Mixer() = default;

void Mixer::load(int voice, const QString& path, SoundKind kind) {
    if (card_->context)
        voices_[voice] = std::make_unique<Voice>(path, kind);
}

void Mixer::unload(int voice) { voices_.erase(voice); }

void Mixer::play(int voice, const Playback& playback) {
    if (voices_.contains(voice))
        voices_[voice]->play(playback);
}

void Mixer::stop(int voice) {
    if (voices_.contains(voice))
        voices_[voice]->stop();
}

bool Mixer::feed() {
    bool hungry = false;
    for (const auto& [number, voice] : voices_)
        hungry |= voice->feed();
    return hungry;
}

std::vector<std::int16_t> Mixer::render(std::chrono::milliseconds length) {
    constexpr std::size_t step = loopbackRate / 10;
    std::vector<std::int16_t> mix(length * loopbackRate / 1s);
    for (std::size_t done = 0; done < mix.size(); done += step) {
        feed();
        alcRenderSamplesSOFT(card_->device, &mix[done],
                             static_cast<ALCsizei>(std::min(step, mix.size() - done)));
    }
    return mix;
}

} // namespace zoo
