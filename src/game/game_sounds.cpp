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

GameSounds::GameSounds(Clip& root, Platform& platform) : root_(root), platform_(platform) {}

void GameSounds::bgsoundChannel() {
    stopMusic();
    playMusic("bgSnd");
}

void GameSounds::bg2soundChannel() {
    stopMusic();
    playMusic("levelBg");
}

void GameSounds::activateSound(bool activate) { activate ? playMusic("bgSnd") : stopMusic(); }

void GameSounds::stopSound(const QString& name) {
    for (auto& [each, sound] : effects_)
        if (sound && (name.isEmpty() || name == each))
            sound->stop();
}

void GameSounds::toggleEffects() {
    const bool wasOn = allows(effectsToggle);
    root_.clip(effectsToggle).gotoAndStop(wasOn ? Toggle::off : Toggle::on);
    if (wasOn)
        stopSound();
}

void GameSounds::toggleMusic() {
    const bool wasOn = allows(musicToggle);
    root_.clip(musicToggle).gotoAndStop(wasOn ? Toggle::off : Toggle::on);
    const std::string_view label = root_.currentLabel();
    if (wasOn)
        stopMusic();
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
    if (!allows(effectsToggle))
        return;
    auto& sound = effects_[name];
    if (!sound)
        sound = platform_.audio.load("sounds/" + name + ".ogg", SoundKind::effect);
    if (sound)
        sound->play({.plays = repeats});
}

void GameSounds::playMusic(const QString& name) {
    if (!allows(musicToggle))
        return;
    if (auto& sound = music_[name] =
            platform_.audio.load("sounds/" + name + ".ogg", SoundKind::music))
        sound->play({.plays = musicRepeats, .volume = musicVolume});
}

void GameSounds::stopMusic() { music_.clear(); }

} // namespace zoo
