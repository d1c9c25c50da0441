#pragma once

#include "platform/audio.h"

#include <QMap>
#include <QStringList>

namespace zoo {

// Reads and plays nothing, and notes what was asked for. Sounds go by their base name ("panel").
class SimulatedAudio : public Audio {
public:
    std::unique_ptr<Sound> load(const QString& path, SoundKind kind) override;

    QStringList started;             // in order; whoever reads it may clear it
    QMap<QString, Playback> playing; // started and not stopped since: none ends by itself
};

} // namespace zoo
