// The scene's voice: the two toggles, the music of each screen and one method for each effect.
// The frame that a toggle shows is the only record of whether its sound is on.
#pragma once

#include "engine/clip.h"
#include "sound/sound_play_control.h"

namespace zoo {

class GameSounds {
public:
    // Registers every sound.
    GameSounds(Clip& root, Platform& platform);

    // The title's music, and that of the dress-up and the levels.
    void bgsoundChannel();
    void bg2soundChannel();
    // Silences the music for an interruption, or brings the title's music back after it.
    void activateSound(bool activate);
    // Without a name, every effect.
    void stopSound(const QString& name = {}) { player_->stopSound(name); }

    void playEffect(void (GameSounds::*method)()) { (this->*method)(); }

    // Taps and moves.
    void clickSndsound() { effect("clickSnd"); }
    void dropsound() { effect("drop"); }
    void objDropSound() { effect("objDrop"); }
    void objDragSound() { effect("objDrag"); }
    void panelSound() { effect("panel"); }
    void timerSound() { effect("timer"); }
    void carsndSound() { effect("carsnd", 4); }
    void eatSound() { effect("eat", 3); }

    // Tools.
    void virusSound() { effect("virus"); }
    void knifeSound() { effect("knife"); }
    void zoomSound() { effect("zoom"); }
    void stitchSound() { effect("stitch"); }
    void needleSound() { effect("needle"); }
    void brushSound() { effect("brush"); }
    void teethSound() { effect("teeth"); }
    void wipeSound() { effect("wipe"); }
    void oinmentSound() { effect("oinment"); }
    void towelSound() { effect("towel"); }
    void beatSound() { effect("beat", 100); }
    void shower1Sound() { effect("shower1", 100); }
    void air1Sound() { effect("air1", 100); }

    // Animals.
    void tigerSound() { effect("tiger"); }
    void tiger1Sound() { effect("tiger1"); }
    void monkeySound() { effect("monkey"); }
    void monkey1Sound() { effect("monkey1"); }
    void zebraSound() { effect("zebra"); }
    void zebra1Sound() { effect("zebra1"); }
    void hippoSound() { effect("hippo"); }
    void lionSound() { effect("lion"); }
    void bearSound() { effect("bear"); }
    void elephantSound() { effect("elephant"); }
    void giraffeSound() { effect("giraffe"); }
    void crocodilesound() { effect("crocodile"); }

protected:
    void toggleEffects();
    void toggleMusic();

private:
    bool allows(std::string_view toggle) const;
    void effect(const QString& name, int repeats = 0);
    void playMusic(const QString& name);

    Clip& root_;
    std::shared_ptr<SoundPlayControl> player_;
};

// An effect as a value, for tables: &GameSounds::brushSound.
using SoundEffect = void (GameSounds::*)();

} // namespace zoo
