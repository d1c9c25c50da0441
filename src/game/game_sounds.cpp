/*
 * Plays music and effects through one player, each gated by its toggle's clip. effect() and
 * playMusic() ask allows() at the moment of the call, so a sound refused while off is dropped, not
 * kept for later. Switching a toggle off also stops what is playing, and switching music on picks
 * the track from the root's current label.
 */
#include "game/game_sounds.h"

namespace zoo {
namespace {

// Frames of both toggles.
enum class Toggle { on = 1, off };

constexpr std::string_view effectsToggle = "snd_btn";
constexpr std::string_view musicToggle = "mute_btn";

constexpr int musicRepeats = 100;
constexpr double musicVolume = 0.3;

} // namespace

GameSounds::GameSounds(Clip& root, Platform& platform)
    : root_(root), player_(SoundPlayControl::init(platform, "assets/sounds/")) {
    player_->setMusic({"bgSnd", "bgSnd2", "levelBg"});
    player_->setSound({"clickSnd", "crocodile", "drop",    "elephant", "objDrop", "virus",
                       "knife",    "lion",      "zoom",    "stitch",   "needle",  "brush",
                       "teeth",    "wipe",      "oinment", "bear",     "objDrag", "panel",
                       "towel",    "timer",     "beat",    "giraffe",  "hippo",   "monkey",
                       "tiger",    "zebra",     "monkey1", "tiger1",   "zebra1",  "shower",
                       "shower1",  "air1",      "carsnd",  "eat"});
}

void GameSounds::bgsoundChannel() {
    player_->stopMusic();
    playMusic("bgSnd");
}

void GameSounds::bg2soundChannel() {
    player_->stopMusic();
    playMusic("levelBg");
}

void GameSounds::activateSound(bool activate) {
    // With the music toggle off, the resume does nothing.
    activate ? playMusic("bgSnd") : player_->stopMusic();
}

void GameSounds::toggleEffects() {
    const bool wasOn = allows(effectsToggle);
    root_.clip(effectsToggle).gotoAndStop(wasOn ? Toggle::off : Toggle::on);
    if (wasOn)
        stopSound();
}

void GameSounds::toggleMusic() {
    const bool wasOn = allows(musicToggle);
    // The frame must change first: the music started below asks the toggle, and would be refused
    // while it still showed off.
    root_.clip(musicToggle).gotoAndStop(wasOn ? Toggle::off : Toggle::on);
    // Level labels match by prefix, so "lev" with any ending gets the level music; a label in
    // neither group stays silent until its screen starts music.
    const std::string_view label = root_.currentLabel();
    if (wasOn)
        player_->stopMusic();
    else if (label == "start" || label == "ins" || label == "s1")
        bgsoundChannel();
    else if (label.starts_with("lev") || label == "cong")
        bg2soundChannel();
}

// The toggles arrive with the title; before it, all is silent.
bool GameSounds::allows(std::string_view toggle) const {
    const Clip* button = root_.findClip(toggle);
    return button && button->isOn(Toggle::on);
}

void GameSounds::effect(const QString& name, int repeats) {
    if (allows(effectsToggle))
        player_->playSound(name, repeats);
}

void GameSounds::playMusic(const QString& name) {
    if (allows(musicToggle))
        player_->playMusic(name, musicRepeats, 0, musicVolume);
}

} // namespace zoo
