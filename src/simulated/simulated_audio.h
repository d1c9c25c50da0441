#pragma once

#include "platform/audio.h"

#include <QMap>
#include <QStringList>

namespace zoo {

// Notes what was asked for, in place of playing it. Sounds go by their base name ("panel").
class SimulatedAudio : public Audio {
public:
    std::unique_ptr<Sound> load(const QString& path, SoundKind kind) override;

    QStringList started;             // in order; whoever reads it may clear it
    QMap<QString, Playback> playing; // started and not stopped since: none ends by itself
    Audio* speaker = nullptr;        // if set, sounds loaded from then on are also played on it
};

} // namespace zoo
