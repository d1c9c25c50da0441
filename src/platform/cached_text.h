// A cached text file holds one record: a 16-bit big-endian byte count, then that much UTF-8.
#pragma once

#include <QString>

namespace zoo {

// Empty when nothing is cached: the file is missing, unreadable or cut short.
QString readCachedText(const QString& path);

// False when it could not be written or is over 65,535 bytes long. The old file then stays.
bool writeCachedText(const QString& path, const QString& text);

} // namespace zoo
