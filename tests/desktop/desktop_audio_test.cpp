/*
 * Renders the mixer's loopback output instead of playing it, and judges sounds by their samples.
 * The fixture writes a tone file, and each test runs once with effects and once with music.
 * Rendering moves the mix on, so a measurement starts where the last one ended.
 */
#include "desktop/desktop_audio.h"

#include "platform/files.h"

#include <QTemporaryDir>
#include <gmock/gmock.h>
#include <sndfile.h>

namespace zoo {
namespace {

using namespace std::chrono_literals;

constexpr int samplesPerMs = Mixer::loopbackRate / 1000;

// Listens to the real mix. The test sound holds one level for 600 ms, so any gap in it shows.
class DesktopAudioTest : public testing::TestWithParam<SoundKind> {
protected:
    DesktopAudioTest() {
        SF_INFO info{.samplerate = Mixer::loopbackRate,
                     .channels = 1,
                     .format = SF_FORMAT_WAV | SF_FORMAT_PCM_16};
        SNDFILE* file = sf_open(qPrintable(path), SFM_WRITE, &info);
        const std::vector<short> samples(600 * samplesPerMs, 12000);
        sf_write_short(file, samples.data(), std::ssize(samples));
        // Closing completes the file; a load before this could find an unfinished header.
        sf_close(file);
    }

    // How long the sound lasts before the first silence, in milliseconds.
    double unbrokenLength() {
        const auto mix = audio.render(3s);
        const auto loud = [](short sample) { return sample > 4000; };
        const auto first = std::ranges::find_if(mix, loud);
        // In a silent mix first is the end, so the length is 0, as the test of broken files needs.
        return static_cast<double>(std::find_if_not(first, mix.end(), loud) - first) / samplesPerMs;
    }

    // The last of 100 ms is read, when a short fade is over.
    int level() { return audio.render(100ms).back(); }

    QTemporaryDir folder;
    QString path = folder.filePath("tone.wav");
    DesktopAudio audio{Mixer::Output::loopback};
};

TEST_P(DesktopAudioTest, RepeatsWithoutAGapFromWhereItIsAsked) {
    const auto sound = audio.load(path, GetParam());
    // With plays at 0 the sound is still heard once. From 400 ms the first pass lasts 200 ms and
    // the second starts at the beginning: 200 + 600 = 800.
    const std::pair<Playback, double> cases[] = {
        {{.plays = 0}, 600}, {{.plays = 4}, 2400}, {{.plays = 2, .from = 400ms}, 800}};
    for (const auto& [playback, length] : cases) {
        sound->play(playback);
        EXPECT_NEAR(unbrokenLength(), length, 15);
    }
}

TEST_P(DesktopAudioTest, SoundsMixButNoneOverlapsItself) {
    const auto first = audio.load(path, GetParam());
    auto second = audio.load(path, GetParam());
    first->play({});
    const int full = level();
    ASSERT_GT(full, 4000);

    // Starting the sound again must not add a second voice, or the level would be about 2.3 times
    // full instead of 1.3.
    first->play({});
    second->play({.volume = 0.3});
    EXPECT_NEAR(level(), full * 1.3, 200);
    first->stop();
    EXPECT_NEAR(level(), full * 0.3, 200);
    second.reset();
    EXPECT_NEAR(level(), 0, 200);
}

TEST_P(DesktopAudioTest, AStopFadesOutInsteadOfClicking) {
    const auto sound = audio.load(path, GetParam());
    sound->play({});
    int previous = level();
    const int gentleStep = previous / 20;
    sound->stop();
    // exchange hands over the last sample and keeps the new one, so neighbours are compared. A
    // step may be at most a twentieth of the level.
    for (const int sample : audio.render(20ms))
        ASSERT_NEAR(sample, std::exchange(previous, sample), gentleStep);
    EXPECT_NEAR(previous, 0, 5);
}

TEST_P(DesktopAudioTest, AQuickSecondStartStillCountsAfterAStopOrWithOtherTerms) {
    const auto sound = audio.load(path, GetParam());
    sound->play({});
    sound->stop();
    sound->play({});
    EXPECT_NEAR(unbrokenLength(), 600, 15);
    sound->play({});
    sound->play({.plays = 2});
    EXPECT_NEAR(unbrokenLength(), 1200, 15);
}

TEST_P(DesktopAudioTest, MissingAndBrokenFilesAreSilent) {
    EXPECT_FALSE(audio.load(folder.filePath("missing.ogg"), GetParam()));
    writeFile(path, "not a sound");
    // Unlike a missing file, a broken one still gives an object, which plays nothing.
    const auto broken = audio.load(path, GetParam());
    broken->play({.plays = 100});
    EXPECT_EQ(unbrokenLength(), 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, DesktopAudioTest,
                         testing::Values(SoundKind::effect, SoundKind::music));

} // namespace
} // namespace zoo
