/*
 * Describes a Linux desktop to the game and connects the services to it. The device's facts are
 * gathered once, at construction, while the date is asked for afresh at each call. With useNetwork
 * set, requests that http_ does not route elsewhere fall back to real HTTP, and network_ follows
 * what Qt reports about reachability.
 */
#include "desktop/desktop_platform.h"

#include "desktop/network_http.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QLocale>
#include <QNetworkInformation>
#include <QScreen>
#include <QStandardPaths>

#include <cmath>

namespace zoo {
namespace {

constexpr double millimetresPerInch = 25.4;

QString dataFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/zoo-rounds";
}

// The first interface language with a hyphen in place of Qt's underscore, so de_DE becomes de-DE.
// The C locale names no language and becomes "en".
QString systemLanguage() {
    const QLocale locale(QLocale::system().uiLanguages().value(0));
    return locale.language() == QLocale::C ? "en" : locale.name().replace('_', '-');
}

class DesktopDevice : public Device {
public:
    explicit DesktopDevice(const DesktopOptions& options)
        : facts_{.manufacturer = "Linux",
                 .systemVersion = "LNX " + QSysInfo::kernelVersion(),
                 .language = systemLanguage(),
                 .appId = options.appId,
                 .appVersion = options.appVersion} {
        // Without a primary screen, the two screen facts keep their defaults.
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            // Qt gives the physical size in millimetres: 406.4 by 304.8 is 16 by 12 inches, a
            // diagonal of 20.
            const QSizeF size = screen->physicalSize() / millimetresPerInch;
            facts_.screenPixels = screen->size() * screen->devicePixelRatio();
            facts_.screenInches = std::hypot(size.width(), size.height());
        }
    }

    const DeviceFacts& facts() const override { return facts_; }
    QDate today() const override { return QDate::currentDate(); }
    void exit() override { QCoreApplication::exit(); }

private:
    void launch(const QString& address) override { QDesktopServices::openUrl(QUrl(address)); }

    DeviceFacts facts_;
};

} // namespace

DesktopPlatform::DesktopPlatform(const DesktopOptions& options)
    : stores_(dataFolder() + "/stores"), files_(Files::under(dataFolder(), options.assetsFolder)),
      device_(std::make_unique<DesktopDevice>(options)) {
    if (options.useNetwork) {
        http_.setFallback(std::make_unique<NetworkHttp>(completions_));
        watchNetwork();
    }
}

void DesktopPlatform::watchNetwork() {
    using Reachability = QNetworkInformation::Reachability;
    // By feature, because the default backend is NetworkManager's and not every desktop runs it.
    if (!QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability))
        return;
    // Unknown counts as reachable, so that a backend that cannot tell does not pass for being
    // offline.
    const auto report = [this](Reachability reachability) {
        network_.setReachable(reachability == Reachability::Online ||
                              reachability == Reachability::Unknown);
    };
    const QNetworkInformation* information = QNetworkInformation::instance();
    network_.setSupported(true);
    // The signal tells only of changes, so the present state has to be reported by hand.
    report(information->reachability());
    // connections_ is the last member and so the first destroyed, which ends the connection while
    // network_ still exists.
    QObject::connect(information, &QNetworkInformation::reachabilityChanged, &connections_, report);
}

} // namespace zoo
