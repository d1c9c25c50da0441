// The folders a device gives the game, and whole-file reading and writing.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace zoo {

// Absolute paths with no "/" at the end. Only `assets` is sure to exist.
struct Files {
    QString assets; // holds art/, scenes/, sounds/ and strings/; read-only
    QString applicationStorage;
    QString documents;
    QString user;

    // The three writable folders side by side in `dataFolder`.
    static Files under(const QString& dataFolder, const QString& assets);
};

std::optional<QByteArray> readFile(const QString& path);

// Replaces the file in one step, making missing folders: whenever the process or the power goes, it
// holds the old bytes or the new. False when it could not, and then the old file is untouched.
bool writeFile(const QString& path, const QByteArray& bytes);

// The same for what can be fetched again. It does not wait for the disk, so it is quick enough for
// the middle of an animation, but a power cut may leave the file empty.
bool writeCacheFile(const QString& path, const QByteArray& bytes);

} // namespace zoo
