/*
 * Plays a piece of music through one of two implementations, chosen by Music::make() according to
 * whether the platform has a media player. Both put off loading until play(). The system's player
 * reports a failed load later through onError, whereas the mixer shows it at once by returning no
 * sound.
 */
#include "sound/music.h"

#include "platform/log.h"

namespace zoo {
namespace {

class NativeMusic final : public Music {
public:
    NativeMusic(NativeMediaPlayer& media, const QString& name, QString path)
        : player_(media.createPlayer()), path_(std::move(path)) {
        player_->onTrackComplete = [this] { replay(); };
        // Clearing loaded_ makes the next play() load the file again.
        player_->onError = [this, name](int code, const QString& description) {
            loaded_ = false;
            trace("error soundName : " + name + '[' + QString::number(code) + "] " + description);
        };
    }

    // With `plays` 2 the track sounds three times: once from here, then replay() takes
    // replaysLeft_ from 2 to 1 and from 1 to 0, and the third end finds 0 and returns.
    void play(const Playback& playback) override {
        replaysLeft_ = playback.plays;
        // loaded_ is set before load() is called, so an error reported by then or later can clear
        // it again.
        if (!std::exchange(loaded_, true))
            player_->load(path_);
        player_->seek(playback.from);
        player_->setVolume(playback.volume);
        player_->play();
    }

    void stop() override {
        // The end of the track may already be on its way.
        replaysLeft_ = 0;
        player_->stop();
    }

    bool isLoaded() const override { return loaded_; }

private:
    // Repeats start at the beginning of the track; playback.from applies only to the first start.
    void replay() {
        if (replaysLeft_ <= 0)
            return;
        --replaysLeft_;
        player_->seek({});
        player_->play();
    }

    std::unique_ptr<NativePlayer> player_;
    QString path_;
    int replaysLeft_ = 0;
    bool loaded_ = false;
};

// The mixer takes its orders in turn, so a stop also ends a start that is still loading.
class MixedMusic final : public Music {
public:
    MixedMusic(Audio& audio, QString name, QString path)
        : audio_(audio), name_(std::move(name)), path_(std::move(path)) {}

    // A failed load leaves sound_ null, so the next play() tries again. The repeats are left to
    // the mixer, which gets the whole playback.
    void play(const Playback& playback) override {
        if (!sound_)
            sound_ = audio_.load(path_, SoundKind::music);
        if (sound_)
            sound_->play(playback);
        else
            trace("error soundName : " + name_);
    }

    void stop() override {
        if (sound_)
            sound_->stop();
    }

    bool isLoaded() const override { return sound_ != nullptr; }

private:
    Audio& audio_;
    QString name_;
    QString path_;
    std::unique_ptr<Sound> sound_;
};

} // namespace

// MixedMusic keeps a reference to the platform's audio, which must therefore outlive the music.
std::unique_ptr<Music> Music::make(Platform& platform, const QString& name, const QString& path) {
    if (platform.mediaPlayer)
        return std::make_unique<NativeMusic>(*platform.mediaPlayer, name, path);
    return std::make_unique<MixedMusic>(platform.audio, name, path);
}

} // namespace zoo
