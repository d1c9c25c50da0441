/*
 * Sets up the process, the platform, the game and its window in that order, then runs Qt's event
 * loop until the program quits. A SceneError on the way is logged and ends the program with
 * EXIT_FAILURE.
 */
#include "app/app.h"
#include "desktop/desktop_platform.h"
#include "desktop/process.h"
#include "desktop/window.h"
#include "engine/svg.h"
#include "platform/log.h"

#include <QGuiApplication>
#include <QIcon>

namespace {

QIcon programIcon(const zoo::BuildSettings& settings) {
    const QString file = settings.assetsFolder() + "/art/ui/program-icon.svg";
    const QRectF box = zoo::readViewBox(file);
    QImage image(box.size().toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    zoo::drawSvg({file, box}, {}, image);
    return QPixmap::fromImage(image);
}

} // namespace

int main(int, char** argv) {
    using namespace zoo;
    prepareProcess();
    // Qt keeps a reference to argc, so it must be a variable that outlives the application object.
    int argc = 1; // the game takes no options, and neither may Qt
    const QGuiApplication application(argc, argv);
    quitOnTermination();

    const BuildSettings& settings = buildSettings();
    try {
        // The app refers to the platform and the window to the app's stage, so they are declared
        // in this order and end in reverse, the window first.
        const Library library(settings.assetsFolder());
        DesktopPlatform desktop({.assetsFolder = settings.assetsFolder(),
                                 .appId = settings.appId,
                                 .appVersion = settings.version,
                                 .useNetwork = settings.services == Services::live});
        App app(library, desktop.platform(), settings);
        Window window(app.stage());
        window.setIcon(programIcon(settings));
        window.open();
        return QGuiApplication::exec();
    } catch (const SceneError& error) {
        logError(error.what());
        return EXIT_FAILURE;
    }
}
