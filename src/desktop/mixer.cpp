#include "desktop/mixer.h"

#include "desktop/sound_file.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <array>
#include <numeric>

namespace zoo {
namespace {

using namespace std::chrono_literals;

constexpr auto bufferLength = 125ms;
constexpr int buffersAhead = 4;

// A rubbing hand asks for its sound at every move. Restarted that often, any sound is a buzz at the
// rate of the moves, so it runs on instead. No child taps this fast.
constexpr auto shortestRestart = 80ms;

// An OpenAL source and its queue of buffers.
class Channel {
public:
    Channel() {
        alGenSources(1, &source_);
        alGenBuffers(buffersAhead, buffers_.data());
    }

    ~Channel() {
        alDeleteSources(1, &source_);
        alDeleteBuffers(buffersAhead, buffers_.data());
    }

    void start() { alSourcePlay(source_); }
    bool isPlaying() const { return state(AL_SOURCE_STATE) == AL_PLAYING; }

    // While it plays, OpenAL glides to the new volume within a few milliseconds.
    void setVolume(double volume) {
        alSourcef(source_, AL_GAIN, static_cast<float>(std::clamp(volume, 0.0, 1.0)));
    }

    void clear() {
        alSourceRewind(source_);
        alSourcei(source_, AL_BUFFER, AL_NONE);
        spare_.assign(buffers_.begin(), buffers_.end());
    }

    bool hasRoom() {
        for (int played = state(AL_BUFFERS_PROCESSED); played > 0; --played)
            alSourceUnqueueBuffers(source_, 1, &spare_.emplace_back());
        return !spare_.empty();
    }

    void queue(const std::vector<std::int16_t>& samples, const SoundFile& file) {
        if (samples.empty())
            return;
        alBufferData(spare_.back(), file.channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16,
                     samples.data(), static_cast<ALsizei>(samples.size() * sizeof(samples[0])),
                     file.rate());
        alSourceQueueBuffers(source_, 1, &spare_.back());
        spare_.pop_back();
    }

private:
    int state(ALenum what) const {
        ALint value = 0;
        alGetSourcei(source_, what, &value);
        return value;
    }

    ALuint source_ = 0;
    std::array<ALuint, buffersAhead> buffers_{};
    std::vector<ALuint> spare_;
};

} // namespace

struct Mixer::Card {
    explicit Card(Output output) {
        const bool loopback = output == Output::loopback;
        device = loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
        if (!device)
            return;
        // The game uses no reverberation, and OpenAL sets memory aside for it in every voice.
        std::vector<ALCint> wishes{ALC_MAX_AUXILIARY_SENDS, 0};
        if (loopback)
            wishes.insert(wishes.end(),
                          {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                           ALC_SHORT_SOFT, ALC_FREQUENCY, loopbackRate});
        wishes.push_back(0);
        context = alcCreateContext(device, wishes.data());
        alcSetThreadContext(context);
    }

    ~Card() {
        alcSetThreadContext(nullptr);
        if (context)
            alcDestroyContext(context);
        if (device)
            alcCloseDevice(device);
    }

    // How much has been mixed so far.
    std::chrono::nanoseconds clock() const {
        ALCint64SOFT time = 0;
        alcGetInteger64vSOFT(device, ALC_DEVICE_CLOCK_SOFT, 1, &time);
        return std::chrono::nanoseconds(time);
    }

    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
};

class Mixer::Voice {
public:
    Voice(const QString& path, SoundKind kind) : file_(path, kind) {}

    void play(const Playback& playback, std::chrono::nanoseconds now) {
        const bool hurried = now - std::exchange(lastAsked_, now) < shortestRestart;
        if (hurried && playback == playback_ && channel_->isPlaying())
            return;
        stop();
        playback_ = playback;
        playsLeft_ = std::max(playback.plays, 1);
        file_.seek(playback.from);
        channel_->setVolume(playback.volume);
        feed();
    }

    // Stopping a wave in mid-swing clicks, so it is turned down and left to run out.
    void stop() {
        playsLeft_ = 0;
        if (channel_->isPlaying()) {
            channel_->setVolume(0);
            std::swap(channel_, fading_);
        }
        channel_->clear();
    }

    bool feed() {
        if (playsLeft_ == 0)
            return false;
        while (playsLeft_ > 0 && channel_->hasRoom())
            channel_->queue(nextSamples(), file_);
        // Also picks up again after running dry, as when the machine has been asleep.
        if (!channel_->isPlaying())
            channel_->start();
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

    SoundFile file_;
    std::unique_ptr<Channel> channel_ = std::make_unique<Channel>();
    std::unique_ptr<Channel> fading_ = std::make_unique<Channel>();
    Playback playback_;
    int playsLeft_ = 0;
    std::chrono::nanoseconds lastAsked_{0};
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
        voices_[voice]->play(playback, card_->clock());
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
    constexpr std::size_t step = loopbackRate / 100; // about what a sound card takes at a time
    std::vector<std::int16_t> mix(length * loopbackRate / 1s);
    for (std::size_t done = 0; done < mix.size(); done += step) {
        feed();
        const std::size_t count = std::min(step, mix.size() - done);
        std::array<std::int16_t, 2 * step> stereo{};
        alcRenderSamplesSOFT(card_->device, stereo.data(), static_cast<ALCsizei>(count));
        for (std::size_t frame = 0; frame < count; ++frame)
            mix[done + frame] = std::midpoint(stereo[2 * frame], stereo[2 * frame + 1]);
    }
    return mix;
}

} // namespace zoo
