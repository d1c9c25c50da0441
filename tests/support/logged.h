#pragma once

#include "platform/log.h"

#include <QStringList>

namespace zoo {

// Collects the lines of one kind of log for as long as it lives.
template <LogSink (*setSink)(LogSink)>
class Logged {
public:
    Logged() : previous_(setSink([this](const QString& line) { lines << line; })) {}
    ~Logged() { setSink(previous_); }
    Logged(const Logged&) = delete;
    Logged& operator=(const Logged&) = delete;

    QStringList lines;

private:
    LogSink previous_;
};

using LoggedErrors = Logged<setErrorSink>;
using LoggedTraces = Logged<setTraceSink>;

} // namespace zoo
