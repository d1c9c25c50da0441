#pragma once

#include <QDate>
#include <QSize>
#include <QString>

namespace zoo {

enum class InstallerStore { unknown, googlePlay, amazon, appStore, other };

struct DeviceFacts {
    QString manufacturer;  // contains "Android", "iOS", "Mac" or "Linux"
    QString systemVersion; // begins with "AND", "IOS", "MAC" or "LNX"
    QString language;      // "en", "pt-BR", "zh-TW"
    QString appId;
    QString appVersion;
    QSize screenPixels;
    double screenInches = 0; // the diagonal
    InstallerStore installerStore = InstallerStore::unknown;
    bool hasInAppReview = false; // that store can show its review sheet over the game

    bool isAndroid() const { return manufacturer.contains("Android"); }
    bool isIos() const { return manufacturer.contains("iOS"); }
    bool isApple() const { return isIos() || manufacturer.contains("Mac"); }
};

class Device {
public:
    virtual ~Device() = default;

    virtual const DeviceFacts& facts() const = 0;
    virtual QDate today() const = 0;

    // Hands a web or store address to the browser. Addresses come from services, so any other kind
    // (a local file, another program's scheme) is refused.
    void openAddress(const QString& address);

    // Asks for the application to end, once the running handler has returned.
    virtual void exit() = 0;

private:
    virtual void launch(const QString& address) = 0;
};

} // namespace zoo
