/*
 * Sends lines to two process-wide sinks. Setting one returns the old, so a caller can put it back
 * afterwards.
 */
#include "platform/log.h"

#include <cstdio>
#include <utility>

namespace zoo {
namespace {

LogSink traceSink;
LogSink errorSink;

} // namespace

void trace(const QString& line) {
    if (traceSink)
        traceSink(line);
}

void logError(const QString& line) {
    if (errorSink)
        errorSink(line);
    else
        writeToStderr(line);
}

LogSink setTraceSink(LogSink sink) { return std::exchange(traceSink, std::move(sink)); }

LogSink setErrorSink(LogSink sink) { return std::exchange(errorSink, std::move(sink)); }

// The line is an argument, not the format, so a % in it prints as it stands.
void writeToStderr(const QString& line) { std::fprintf(stderr, "%s\n", qUtf8Printable(line)); }

} // namespace zoo
