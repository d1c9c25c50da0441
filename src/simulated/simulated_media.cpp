/*
 * Plays a phone's music and effects on the simulated audio. Both kinds of sound come from open(),
 * which yields nothing for a file listed as broken. Failures, load results and track ends are
 * posted to the completions rather than called directly, and the object concerned keeps the
 * Handle.
 */
#include "simulated/simulated_media.h"

#include <QFileInfo>

namespace zoo {

// Enters itself in the media's players_ and leaves on destruction, so the media must outlive its
// players.
class SimulatedMedia::Player final : public NativePlayer {
public:
    explicit Player(SimulatedMedia& media) : media_(media) { media.players_.push_back(this); }
    ~Player() override { std::erase(media_.players_, this); }

    // A broken file leaves track_ null and posts onError, which must be set by the time that is
    // delivered.
    void load(const QString& path) override {
        track_ = media_.open(path, SoundKind::music);
        if (!track_)
            answer_ = media_.completions_.post([this] { onError(1, "cannot be read"); });
    }
    // Position and volume are only stored, and reach the track with the next play().
    void seek(std::chrono::milliseconds position) override { playback_.from = position; }
    void setVolume(double volume) override { playback_.volume = volume; }
    void play() override {
        playing_ = track_ != nullptr;
        if (playing_)
            track_->play(playback_);
    }
    void stop() override {
        if (std::exchange(playing_, false))
            track_->stop();
    }
    // The end is posted before stop() runs, so a listener that replays the track starts it after
    // this stop, not before it.
    void finish() {
        if (playing_)
            answer_ = media_.completions_.post([this] { onTrackComplete(); });
        stop();
    }

private:
    SimulatedMedia& media_;
    std::unique_ptr<Sound> track_;
    Playback playback_;
    Handle answer_;
    bool playing_ = false;
};

class SimulatedMedia::PooledSound final : public Sound {
public:
    PooledSound(std::unique_ptr<Sound> sound, Handle answer)
        : sound_(std::move(sound)), answer_(std::move(answer)) {}

    void play(const Playback& playback) override { sound_->play(playback); }
    void stop() override { sound_->stop(); }

private:
    std::unique_ptr<Sound> sound_;
    Handle answer_;
};

std::unique_ptr<NativePlayer> SimulatedMedia::createPlayer() {
    return std::make_unique<Player>(*this);
}

// An object is returned even for a broken file, because it carries the Handle of the answer, here
// done(false).
std::unique_ptr<Sound> SimulatedMedia::load(const QString& path, std::function<void(bool)> done) {
    auto sound = open(path, SoundKind::effect);
    Handle answer =
        completions_.post([done = std::move(done), loaded = sound != nullptr] { done(loaded); });
    return std::make_unique<PooledSound>(std::move(sound), std::move(answer));
}

void SimulatedMedia::finishTracks() {
    // finish() only posts, so no listener can add or remove a player while this loop runs over
    // players_.
    for (Player* player : players_)
        player->finish();
}

// The path is noted before the check, so failed loads are listed too. Broken files are matched by
// file name, whatever their folder.
std::unique_ptr<Sound> SimulatedMedia::open(const QString& path, SoundKind kind) {
    loadedPaths << path;
    return brokenFiles.contains(QFileInfo(path).fileName()) ? nullptr : audio_.load(path, kind);
}

} // namespace zoo
