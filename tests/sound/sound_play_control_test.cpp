/*
 * Tries the sound control on simulated devices that hold a few tiny files and record what is
 * playing. The same calls run on Linux and Android, which differ in repeats, start offsets and
 * where the files are read from. On Android, loading and track ends reach the control as
 * completions, so the tests decide when these arrive by delivering them between calls. Files and
 * faults generally have to be in place before start(), which is when the control takes the files
 * in.
 */
#include "sound/sound_play_control.h"

#include "simulated/simulated_platform.h"
#include "support/logged.h"

#include <QDir>

namespace zoo {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// A device with a few sound files of its own.
struct Speaker {
    explicit Speaker(DeviceKind kind) : device({.device = kind}) {
        // Moves the assets into the device's own data folder, where install() can write them.
        device.platform().files.assets = device.dataFolder() + "/install/assets";
        for (const char* file : {"tune.ogg", "tap.ogg", "horn.ogg"})
            install(file);
    }

    void install(const QString& file) {
        // The content of each file is its own name, so a copy can be recognised by reading it.
        writeFile(device.platform().files.assets + "/sounds/" + file, file.toUtf8());
    }
    QString stored(const QString& path) {
        return device.platform().files.applicationStorage + "/assets/" + path;
    }
    // A second call makes a new control over the same storage, like a later start of the game.
    void start() {
        player = SoundPlayControl::init(device.platform(), "assets/sounds/");
        player->setMusic({"tune"});
        player->setSound({"tap", "horn"});
    }
    void deliver() { device.platform().completions.deliver(); }
    QStringList playing() { return device.audio().playing.keys(); }
    SoundPlayControl* operator->() const { return player.get(); }

    SimulatedPlatform device;
    std::shared_ptr<SoundPlayControl> player;
    LoggedTraces traces;
};

TEST(SoundPlayControl, StopsOneSoundOrAllOfAKindOnEitherPath) {
    for (const DeviceKind kind : {DeviceKind::linux, DeviceKind::android}) {
        Speaker speaker(kind);
        speaker.start();
        // On Android an effect is silent until its loading has been delivered, so this has to come
        // before playSound().
        speaker.deliver();
        speaker->playMusic("tune", 100, 250, 0.3);
        speaker->playSound("tap", 4, 50);
        speaker->playSound("horn");
        const auto& playing = speaker.device.audio().playing;
        EXPECT_EQ(playing["tune"].volume, 0.3);
        EXPECT_EQ(playing["tune"].from, 250ms);
        // Linux gets the whole count at once. Android starts one play at a time and repeats on
        // each track end, and it starts an effect at its beginning whatever offset was asked for.
        EXPECT_EQ(playing["tune"].plays, kind == DeviceKind::linux ? 100 : 1);
        EXPECT_EQ(playing["tap"].plays, 4);
        EXPECT_EQ(playing["tap"].from, kind == DeviceKind::linux ? 50ms : 0ms);

        // An empty name stops nothing, so the tune plays on. Leaving the argument out stops
        // everything of that kind.
        speaker->stopMusic("");
        speaker->stopSound("tap");
        EXPECT_THAT(speaker.playing(), ElementsAre("horn", "tune"));
        speaker->stopSound();
        EXPECT_THAT(speaker.playing(), ElementsAre("tune"));
        speaker->stopMusic();
        EXPECT_THAT(speaker.playing(), IsEmpty());
    }
}

TEST(SoundPlayControl, TheSystemPlayerRepeatsUntilItsCountIsUsedUpOrItIsStopped) {
    // The loop value counts the repeats after the first play, so 3 gives 4 plays, but 0 still
    // repeats once and gives 2.
    for (const auto& [loop, plays] : {std::pair{0, 2}, {3, 4}}) {
        Speaker speaker(DeviceKind::android);
        speaker.start();
        speaker->playMusic("tune", loop);
        // Ten rounds are more than either count needs, so a play too many would show.
        for (int i = 0; i < 10; ++i) {
            speaker.device.media().finishTracks();
            speaker.deliver();
        }
        EXPECT_EQ(speaker.device.audio().started.size(), plays);

        speaker->playMusic("tune", 100);
        // The track end is already on its way when the music is stopped. Delivering it afterwards
        // must not start another repeat.
        speaker.device.media().finishTracks();
        speaker->stopMusic();
        speaker.deliver();
        EXPECT_THAT(speaker.playing(), IsEmpty());
        // All these plays used a single load of the stored copy.
        EXPECT_EQ(speaker.device.media().loadedPaths.count(speaker.stored("sounds/tune.ogg")), 1);
    }
}

TEST(SoundPlayControl, AnEffectThatIsNotLoadedIsSilentAndMusicIsTriedAgain) {
    Speaker speaker(DeviceKind::android);
    speaker.device.media().brokenFiles = {"horn.ogg", "tune.ogg"};
    speaker.start();
    // This effect is asked for before its loading is delivered. It stays silent and is not made up
    // for later.
    speaker->playSound("tap");
    speaker->playMusic("tune");
    speaker.deliver();
    EXPECT_THAT(speaker.playing(), IsEmpty());
    EXPECT_THAT(speaker.traces.lines, Contains("error soundName : horn"));

    speaker.device.media().brokenFiles.clear();
    // Only tap sounds: horn failed to load and is not tried again, nothing was never set, and tune
    // is known as music only. Music is different, as playMusic() tries the mended file afresh.
    for (const char* effect : {"tap", "horn", "nothing", "tune"})
        speaker->playSound(effect);
    speaker->playMusic("tune");
    EXPECT_THAT(speaker.device.audio().started, ElementsAre("tap", "tune"));
    EXPECT_THAT(speaker.traces.lines, Contains("Could not play Sound [nothing]"));
}

TEST(SoundPlayControl, ANameIsAllBeforeTheLastDot) {
    Speaker speaker(DeviceKind::linux);
    for (const char* file : {"tap.wav", "tap.soft.ogg", "bare"})
        speaker.install(file);
    speaker.start();
    // The name tap matches both tap.ogg and tap.wav but not tap.soft.ogg. A file without a dot has
    // no name to be found by, and case counts.
    for (const auto& [name, files] :
         {std::pair{"tap", 2u}, {"tap.soft", 1u}, {"bare", 0u}, {"Tap", 0u}})
        EXPECT_EQ(speaker->getSoundFileFromSoundName(name).size(), files) << name;
}

TEST(SoundPlayControl, AnInterruptedCopyIsMadeAgainAndAFinishedOneIsKept) {
    Speaker speaker(DeviceKind::android);
    speaker.install("more/deep.ogg");
    // Looks like the remains of a copy that broke off. The stray file must not turn up in the
    // finished folder.
    writeFile(speaker.stored("sounds.partial/stray.ogg"), "half");
    speaker.start();
    EXPECT_THAT(QDir(speaker.stored("sounds")).entryList(QDir::Files),
                ElementsAre("horn.ogg", "tap.ogg", "tune.ogg"));
    EXPECT_EQ(readFile(speaker.stored("sounds/more/deep.ogg")), "more/deep.ogg");

    // The copy is complete by now, so the second start does not repeat it and the new file stays
    // unknown.
    speaker.install("late.ogg");
    speaker.start();
    speaker->setSound({"late"});
    EXPECT_THAT(speaker.traces.lines, Contains("Could not set Sound [late]"));
}

TEST(SoundPlayControl, ThePoolGrowsOnlyForMoreThanTwentyFiles) {
    for (const auto& [files, limit] : {std::pair{20, std::optional<int>()}, {21, 22}}) {
        Speaker speaker(DeviceKind::android);
        // Counts from 3 because the speaker has installed three files itself. With 20 files no
        // limit is set, with 21 it becomes 22.
        for (int i = 3; i < files; ++i)
            speaker.install(QString::number(i) + ".ogg");
        speaker.start();
        EXPECT_EQ(speaker.device.media().maxStreams, limit);
    }
}

TEST(SoundPlayControl, TheInstanceLastsAsLongAsThePlayer) {
    Speaker speaker(DeviceKind::linux);
    speaker.start();
    EXPECT_EQ(&SoundPlayControl::instance(), speaker.player.get());
    // Drops the owning pointer, after which instance() must throw instead of handing out a control
    // that is gone.
    speaker.player.reset();
    EXPECT_THROW(SoundPlayControl::instance(), std::logic_error);
}

} // namespace
} // namespace zoo
