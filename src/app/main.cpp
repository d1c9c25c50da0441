#include "app/app.h"
#include "desktop/desktop_platform.h"
#include "desktop/process.h"
#include "desktop/window.h"
#include "platform/log.h"

#include <QGuiApplication>

int main(int, char** argv) {
    using namespace zoo;
    prepareProcess();
    int argc = 1; // the game takes no options, and neither may Qt
    const QGuiApplication application(argc, argv);
    quitOnTermination();

    const BuildSettings& settings = buildSettings();
    try {
        const Library library(settings.assetsFolder());
        DesktopPlatform desktop({.assetsFolder = settings.assetsFolder(),
                                 .appId = settings.appId,
                                 .appVersion = settings.version,
                                 .useNetwork = settings.services == Services::live});
        App app(library, desktop.platform(), settings);
        Window window(app.stage());
        window.open();
        return QGuiApplication::exec();
    } catch (const SceneError& error) {
        logError(error.what());
        return EXIT_FAILURE;
    }
}
