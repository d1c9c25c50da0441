/*
 * Registers music and effects by name and starts and stops them. The constructor reads one folder
 * listing, and every later register or play call looks its name up there, so files added
 * afterwards are not found. Where the platform has a media player, music comes from a copy in
 * application storage if one exists or can be made, while effects load from the install folder. A
 * name must go through setMusic or setSound before it can be played. init has to run before
 * instance, and its caller keeps the player alive.
 */
#include "sound/sound_play_control.h"

#include "platform/log.h"

#include <QDir>
#include <QDirIterator>

namespace zoo {
namespace {

// Up to this many files, the pool's own limit lets them all sound together.
constexpr int defaultPoolStreams = 20;

// Weak, so it does not keep the player alive: once the last holder lets go, instance throws again.
// A second init takes this slot over even if the earlier player still exists.
std::weak_ptr<SoundPlayControl> living;

std::vector<SoundPlayControl::SoundFile> listSounds(const QString& folder) {
    std::vector<SoundPlayControl::SoundFile> files;
    for (const QString& file : QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        const qsizetype dot = file.lastIndexOf('.');
        // "tap.v2.mp3" splits into "tap.v2" and "mp3". Without a dot, lastIndexOf gives -1, so the
        // name stays empty and mid(0) puts the whole filename into the extension.
        files.push_back({dot < 0 ? QString() : file.left(dot), file.mid(dot + 1), file});
    }
    return files;
}

bool copyFiles(const QDir& source, const QDir& target) {
    QDirIterator files(source.path(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        const auto bytes = readFile(path);
        // The relative path keeps the tree's shape: "/a/x/y.mp3" under source "/a" lands at
        // "x/y.mp3" in the target. The first failure stops the copy and leaves the files written
        // so far for copyTo to clear away.
        if (!bytes || !writeFile(target.filePath(source.relativeFilePath(path)), *bytes))
            return false;
    }
    return true;
}

} // namespace

std::shared_ptr<SoundPlayControl> SoundPlayControl::init(Platform& platform,
                                                         const QString& assetFolder) {
    // The constructor is private, which rules out std::make_shared here.
    std::shared_ptr<SoundPlayControl> player(new SoundPlayControl(platform, assetFolder));
    living = player;
    return player;
}

SoundPlayControl& SoundPlayControl::instance() {
    if (const auto player = living.lock())
        return *player;
    throw std::logic_error("Call init method first");
}

// With assets at "/opt/zoo/assets" and the folder "sounds/", installed_ becomes
// "/opt/zoo/sounds/". File names are appended directly, so the final slash is needed. musicFolder_
// is initialised from installed_ and must stay declared after it.
SoundPlayControl::SoundPlayControl(Platform& platform, const QString& assetFolder)
    : platform_(platform), installed_(QFileInfo(platform.files.assets).path() + '/' + assetFolder),
      musicFolder_(installed_) {
    if (platform.mediaPlayer) {
        const QString copy = platform.files.applicationStorage + '/' + assetFolder;
        // Without room for the copy the effects can still play.
        if (QDir(copy).exists() || copyTo(installed_, copy))
            musicFolder_ = copy;
    }
    // Effects are looked up in this listing too, although their paths are built on installed_, so
    // both folders need the same file names.
    listing_ = listSounds(musicFolder_);
    const int count = static_cast<int>(listing_.size());
    // 20 entries leave the pool's limit alone; 21 raise it to 22.
    if (platform.mediaPlayer && platform.soundPool && count > defaultPoolStreams)
        platform.soundPool->setMaxStreams(count + 1);
}

bool SoundPlayControl::copyTo(const QString& sourceDir, const QString& destDir) {
    // Cleaning drops a final slash, so "sounds/" gets its working folder beside it as
    // "sounds.partial" and not inside it as "sounds/.partial".
    const QString target = QDir::cleanPath(destDir);
    QDir aside(target + ".partial");
    // Clears what an interrupted earlier copy may have left, so that no old file slips into the
    // new one.
    aside.removeRecursively();
    if (copyFiles(sourceDir, aside) && QDir().rename(aside.path(), target))
        return true;
    aside.removeRecursively();
    return false;
}

std::vector<SoundPlayControl::SoundFile>
SoundPlayControl::getSoundFileFromSoundName(const QString& soundName) const {
    std::vector<SoundFile> found;
    std::ranges::copy_if(listing_, std::back_inserter(found),
                         [&](const SoundFile& file) { return file.name == soundName; });
    if (found.empty())
        trace("no sound for : " + soundName);
    return found;
}

// If "tap.mp3" and "tap.ogg" both exist, the first in the listing is used. A missing name leaves
// two traces, one from the lookup and one with the caller's complaint.
std::optional<QString> SoundPlayControl::filenameOf(const QString& soundName,
                                                    const QString& complaint) const {
    const auto found = getSoundFileFromSoundName(soundName);
    if (!found.empty())
        return found.front().filename;
    trace(complaint + " [" + soundName + ']');
    return std::nullopt;
}

void SoundPlayControl::setMusic(const QStringList& names) {
    for (const QString& name : names)
        if (const auto file = filenameOf(name, "Could not set Music");
            file && !music_.contains(name))
            music_[name] = Music::make(platform_, name, musicFolder_ + *file);
}

void SoundPlayControl::setSound(const QStringList& names) {
    for (const QString& name : names)
        if (const auto file = filenameOf(name, "Could not set Sound"))
            loadEffect(name, installed_ + *file);
}

void SoundPlayControl::loadEffect(const QString& name, const QString& path) {
    Effect& effect = effects_[name] = {};
    // The callback may hold this reference because a std::map does not move its entries when
    // others are added.
    const auto done = [&effect, name](bool loaded) {
        effect.isLoaded = loaded;
        if (!loaded)
            trace("error soundName : " + name);
    };
    if (platform_.soundPool) {
        effect.player = platform_.soundPool->load(path, done);
    } else {
        // The pool reports through the callback, but here the returned pointer is the answer, so
        // the callback is run by hand.
        effect.player = platform_.audio.load(path, SoundKind::effect);
        done(effect.player != nullptr);
    }
}

void SoundPlayControl::playMusic(const QString& soundName, int loop, int seek, double volume) {
    const auto music = music_.find(soundName);
    // A loop of 0 means one play here, whereas playSound hands its loop on unchanged. A listed
    // file that was never registered is passed over without a trace.
    if (filenameOf(soundName, "Could not play Music") && music != music_.end())
        music->second->play({loop == 0 ? 1 : loop, std::chrono::milliseconds(seek), volume});
}

void SoundPlayControl::playSound(const QString& soundName, int loop, int seek) {
    const auto effect = effects_.find(soundName);
    if (!filenameOf(soundName, "Could not play Sound") || effect == effects_.end() ||
        !effect->second.isLoaded)
        return;
    // A pool's sounds always start at their beginning.
    const std::chrono::milliseconds from(platform_.soundPool ? 0 : seek);
    effect->second.player->play({.plays = loop, .from = from});
}

void SoundPlayControl::stopMusic(const std::optional<QString>& soundName) {
    for (const auto& [name, music] : music_) {
        // A named piece is stopped whether loaded or not; without a name, those not loaded are
        // skipped.
        if (soundName ? name != *soundName : !music->isLoaded())
            continue;
        if (!soundName && platform_.mediaPlayer)
            trace("music is paused : " + name);
        music->stop();
    }
}

void SoundPlayControl::stopSound(const QString& soundName) {
    for (const auto& [name, effect] : effects_)
        if (effect.isLoaded && (soundName.isEmpty() || name == soundName))
            effect.player->stop();
}

} // namespace zoo
