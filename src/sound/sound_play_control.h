// The one player of music and effects. A sound goes by its file's name up to the last dot. Effects
// are loaded when they are registered, so that a tap sounds at once, and each has one channel: a
// new start cuts off the one before. A sound that is missing or broken is silent and leaves a
// trace.
#pragma once

#include "sound/music.h"

#include <map>

namespace zoo {

class SoundPlayControl {
public:
    struct SoundFile {
        QString name;
        QString extension;
        QString filename;
    };

    // The folder ends in "/" and lies in the install folder. The player lasts while it is held.
    [[nodiscard]] static std::shared_ptr<SoundPlayControl> init(Platform& platform,
                                                                const QString& assetFolder);
    // Throws while there is no player.
    static SoundPlayControl& instance();

    // Copies a folder tree. The copy appears whole or not at all.
    static bool copyTo(const QString& sourceDir, const QString& destDir);

    std::vector<SoundFile> getSoundFileFromSoundName(const QString& soundName) const;

    void setMusic(const QStringList& names);
    void setSound(const QStringList& names);

    // `seek` is in milliseconds.
    void playMusic(const QString& soundName, int loop = 0, int seek = 0, double volume = 1);
    void playSound(const QString& soundName, int loop = 0, int seek = 0);

    // Without a name, all of them.
    void stopMusic(const std::optional<QString>& soundName = {});
    void stopSound(const QString& soundName = {});

private:
    struct Effect {
        std::unique_ptr<Sound> player;
        bool isLoaded = false;
    };

    SoundPlayControl(Platform& platform, const QString& assetFolder);

    // Leaves a trace that begins with `complaint` if there is no such file.
    std::optional<QString> filenameOf(const QString& soundName, const QString& complaint) const;
    void loadEffect(const QString& name, const QString& path);

    Platform& platform_;
    QString installed_;
    QString musicFolder_; // the system's player cannot read the installed files, and gets a copy
    std::vector<SoundFile> listing_;
    std::map<QString, std::unique_ptr<Music>> music_;
    std::map<QString, Effect> effects_;
};

} // namespace zoo
