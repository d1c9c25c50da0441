// A cached text file holds one record: a 16-bit big-endian byte count, then that much UTF-8.
#pragma once

#include <QString>

namespace zoo {

// Empty when nothing is cached: the file is missing, unreadable or cut short.
QString readCachedText(const QString& path);

// False when it could not be written. A text of over 65,535 bytes does not fit; it removes the
// file, so that the text it was meant to replace is not taken for current.
bool writeCachedText(const QString& path, const QString& text);

} // namespace zoo
