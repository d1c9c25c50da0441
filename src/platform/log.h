// Two kinds of line. A trace tells a developer what is going on, and is off unless switched on. An
// error is a real fault, such as an exception or a failed save; a missing network is not one.
#pragma once

#include <QString>

#include <functional>

namespace zoo {

using LogSink = std::function<void(const QString&)>;

void trace(const QString& line);
void logError(const QString& line);

// Each returns the sink it replaces. With an empty one, traces are dropped and errors go to stderr.
LogSink setTraceSink(LogSink sink);
LogSink setErrorSink(LogSink sink);

void writeToStderr(const QString& line);

} // namespace zoo
