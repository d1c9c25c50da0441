/*
 * Reads and replaces whole files. Both writers make the folder, fill a temporary file and rename
 * it over the target, so a reader meets the old bytes or the new. They differ in that writeFile()
 * also waits for the disk.
 */
#include "platform/files.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace zoo {
namespace {

// A rename is on the disk only once its folder is.
void syncFolder(const QString& folder) {
    const int descriptor = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return;
    ::fsync(descriptor);
    ::close(descriptor);
}

} // namespace

Files Files::under(const QString& dataFolder, const QString& assets) {
    const QDir data(dataFolder);
    return {.assets = assets,
            .applicationStorage = data.absoluteFilePath("storage"),
            .documents = data.absoluteFilePath("documents"),
            .user = data.absoluteFilePath("user")};
}

std::optional<QByteArray> readFile(const QString& path) {
    QFile file(path);
    // Null means that the file would not open; an empty file gives an empty array.
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    const QString folder = QFileInfo(path).absolutePath();
    // Returning before commit() discards the temporary file and leaves the target alone.
    QSaveFile file(path);
    if (!QDir().mkpath(folder) || !file.open(QIODevice::WriteOnly))
        return false;
    // commit() does not notice a buffer that it fails to write out, so flush it first.
    if (file.write(bytes) != bytes.size() || !file.flush() || !file.commit())
        return false;
    syncFolder(folder);
    return true;
}

bool writeCacheFile(const QString& path, const QByteArray& bytes) {
    const QString folder = QFileInfo(path).absolutePath();
    // It lies in the target's own folder because a rename cannot cross file systems. The process
    // id keeps two processes apart; within one process, writes to the same folder must not
    // overlap.
    QFile part(folder + "/.part" + QString::number(::getpid()));
    if (!QDir().mkpath(folder) || !part.open(QIODevice::WriteOnly))
        return false;
    // The flush must precede the rename, or buffered bytes could be missing from the new file.
    // QFile's own rename would refuse to replace an existing target.
    if (part.write(bytes) == bytes.size() && part.flush() &&
        std::rename(QFile::encodeName(part.fileName()), QFile::encodeName(path)) == 0)
        return true;
    part.remove();
    return false;
}

} // namespace zoo
