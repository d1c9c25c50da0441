// Listens to the real game, with its real files, through the real mixer.
#include "desktop/desktop_audio.h"
#include "desktop/sound_file.h"
#include "stagehand/headless_game.h"

#include <QDir>
#include <gmock/gmock.h>

#include <numeric>
#include <span>

namespace zoo {
namespace {

using namespace std::chrono_literals;
using Samples = std::vector<std::int16_t>;
using Stretch = std::span<const std::int16_t>;

constexpr double silence = 3; // the mixer's dither stays below this

// Multiplies before it divides, so that a length under a second is not rounded down to nothing: at
// a rate of 48000, 10ms would give 480 samples.
std::size_t samplesIn(Milliseconds length) { return length * Mixer::loopbackRate / 1s; }

// The mean of the products, sample by sample, over the length that both share. The sum starts from
// 0.0 and so runs in double, where seconds of loud sound cannot overflow it.
double product(Stretch one, Stretch other) {
    const auto count = std::min(std::ssize(one), std::ssize(other));
    return std::inner_product(one.begin(), one.begin() + count, other.begin(), 0.0) / count;
}

// The root mean square, in the units of the samples themselves.
double level(Stretch sound) { return std::sqrt(product(sound, sound)); }

// 1 for the same wave at any volume, and about 0 for unrelated ones.
double likeness(Stretch one, Stretch other) {
    // Both levels are taken over the shared length, as the product is; a longer tail would
    // otherwise distort the ratio. Two silent stretches give 0/0, which is not a number and fails
    // any comparison.
    const auto count = std::min(one.size(), other.size());
    return product(one, other) / level(one.first(count)) / level(other.first(count));
}

QDir soundFolder() { return buildSettings().assetsFolder() + "/sounds"; }

QString fileOf(const QString& name) { return soundFolder().filePath(name + ".ogg"); }

// The start of a file, played by itself at full volume.
Samples alone(const QString& name, Milliseconds length) {
    // A mixer of its own keeps the reference free of whatever the game is playing.
    DesktopAudio mixer(Mixer::Output::loopback);
    const auto sound = mixer.load(fileOf(name), SoundKind::music);
    sound->play({});
    return mixer.render(length);
}

// The title screen. The game's clock stands still, so only the test starts sounds.
class Listening : public testing::Test {
protected:
    Listening() { scene.stopSound(); } // the last tap of the start-up

    GameOptions options() {
        GameOptions options;
        options.at = "start";
        options.services = "none";
        options.prepare = [this](SimulatedPlatform& device) { device.audio().speaker = &mixer; };
        return options;
    }

    // The sound rendered at the end is thrown away, so the next recording starts after the toggle
    // has acted.
    void press(std::string_view toggle) {
        const QPointF middle = game.clip(toggle).stageBounds().center();
        game.down(middle);
        game.up(middle);
        mixer.render(20ms);
    }

    // Declared before the game, because the game's speaker points at it: it is built first and
    // destroyed last.
    DesktopAudio mixer{Mixer::Output::loopback};
    HeadlessGame game{options()};
    GameScene& scene = game.scene();
};

TEST_F(Listening, MusicPlaysAtItsVolumeBeneathTheEffects) {
    // Likeness compares sample with sample, so both recordings must begin at the same point of the
    // tune.
    const Samples music = mixer.render(3s);
    const Samples tune = alone("bgSnd", 3s);
    EXPECT_GT(likeness(music, tune), 0.98);
    EXPECT_NEAR(level(music) / level(tune), 0.3, 0.02);

    // Turns the music off, so that the lion alone has to be half as loud again as the music was.
    press("mute_btn");
    scene.lionSound();
    EXPECT_GT(level(mixer.render(1s)), 1.5 * level(music));
}

TEST_F(Listening, AnEffectCutsItselfOff) {
    press("mute_btn");
    scene.elephantSound();
    // Leaves the first call partway through. Were it to go on beneath the second, the mix would no
    // longer match the file played once.
    mixer.render(400ms);
    scene.elephantSound();
    EXPECT_GT(likeness(mixer.render(1s), alone("elephant", 1s)), 0.98);
}

TEST_F(Listening, EachToggleSilencesItsOwnSounds) {
    scene.beatSound();
    press("mute_btn");
    EXPECT_GT(level(mixer.render(2s)), 100 * silence);

    press("snd_btn");
    scene.lionSound();
    scene.bg2soundChannel();
    EXPECT_LT(level(mixer.render(2s)), silence);

    // Allowing effects again must not revive those started before or during the ban, and the music
    // is still off.
    press("snd_btn");
    EXPECT_LT(level(mixer.render(1s)), silence);
    press("mute_btn");
    EXPECT_GT(level(mixer.render(1s)), 100 * silence);
}

TEST_F(Listening, RubbingSoundsSteadilyWithoutBuzzingAndEndsWithTheHand) {
    press("mute_btn");
    for (const SoundEffect rub :
         {&GameSounds::brushSound, &GameSounds::wipeSound, &GameSounds::oinmentSound}) {
        for (const Milliseconds betweenMoves : {4ms, 16ms, 33ms}) {
            Samples heard;
            // May run past two seconds by part of a move, but never stops short, which the windows
            // below rely on.
            while (heard.size() < samplesIn(2s)) {
                scene.playEffect(rub);
                std::ranges::copy(mixer.render(betweenMoves), std::back_inserter(heard));
            }
            const Stretch all = heard;
            // A buzz is a wave that repeats with every move.
            EXPECT_LT(likeness(all, all.subspan(samplesIn(betweenMoves))), 0.3);
            // Twenty windows of 100ms, none below a quarter of the whole level, rule out gaps
            // between moves.
            for (Milliseconds time = 0ms; time < 2s; time += 100ms)
                EXPECT_GT(level(all.subspan(samplesIn(time), samplesIn(100ms))), level(all) / 4);
            mixer.render(500ms);
            EXPECT_LT(level(mixer.render(100ms)), silence);
        }
    }
}

TEST_F(Listening, TheFolderHoldsOneFileForEachRegisteredNameAndNothingElse) {
    const QStringList files = soundFolder().entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    EXPECT_EQ(files.size(), 3 + 34);
    std::set<Samples> beginnings;
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        const QString name = QFileInfo(file).completeBaseName();
        // Each kind of start ignores a name that was not registered for it.
        game.takeSounds();
        // The list was emptied just above, so exactly one entry means that one of the two calls
        // knew the name. A name registered for both would appear twice.
        SoundPlayControl::instance().playMusic(name);
        SoundPlayControl::instance().playSound(name);
        EXPECT_EQ(game.takeSounds(), QStringList{name});

        const Samples sound = SoundFile(fileOf(name), SoundKind::music).read(3s);
        // Stops the test here on a short file, since taking the first 10ms of fewer samples is
        // undefined.
        ASSERT_GT(sound.size(), samplesIn(100ms));
        EXPECT_TRUE(beginnings.insert(sound).second) << "is a copy of another";
        EXPECT_GT(level(Stretch(sound).first(samplesIn(10ms))), 30 * silence) << "starts late";
        const auto [lowest, highest] = std::ranges::minmax(sound);
        // Negating as int matters: the lowest sample, -32768, has no positive counterpart in 16
        // bits.
        EXPECT_LT(std::max<int>(-lowest, highest), 0.9 * INT16_MAX) << "is about to clip";
    }
}

} // namespace
} // namespace zoo
