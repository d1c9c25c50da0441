#include "desktop/process.h"

#include "platform/log.h"

#include <QGuiApplication>
#include <QSocketNotifier>

#include <csignal>
#include <malloc.h>
#include <sys/eventfd.h>

namespace zoo {
namespace {

int terminationEvent = -1;

// Qt's complaints while it looks for a display are not for players.
void reportWhileStarting(QtMsgType type, const QMessageLogContext&, const QString&) {
    if (type == QtFatalMsg) {
        logError("Zoo Rounds needs a graphical desktop, and no display could be opened.");
        std::_Exit(EXIT_FAILURE);
    }
}

} // namespace

void prepareProcess() {
    // Pictures come and go all the time; this gives a large one's memory back when it does.
    mallopt(M_MMAP_THRESHOLD, 64 << 10);
    mallopt(M_TRIM_THRESHOLD, 512 << 10);
    mallopt(M_ARENA_MAX, 2);
    // Painting is done on the CPU, and loading a graphics driver costs time and memory.
    qputenv("QT_XCB_GL_INTEGRATION", "none");
    QGuiApplication::setDesktopSettingsAware(false);
    qInstallMessageHandler(reportWhileStarting);
}

void releaseFreeMemory() { malloc_trim(0); }

void quitOnTermination() {
    qInstallMessageHandler(nullptr);
    terminationEvent = eventfd(0, EFD_CLOEXEC);
    auto* notifier = new QSocketNotifier(terminationEvent, QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, qApp, [] { QCoreApplication::exit(); });
    for (const int signal : {SIGTERM, SIGINT})
        std::signal(signal, [](int) { eventfd_write(terminationEvent, 1); });
}

} // namespace zoo
