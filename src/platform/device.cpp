#include "platform/device.h"

#include "platform/log.h"

#include <QUrl>

namespace zoo {

// Passes an address to launch() by its scheme alone, which QUrl gives in lower case; one without a
// scheme is only traced.
void Device::openAddress(const QString& address) {
    static const QStringList schemes{"http", "https", "market", "amzn", "itms-apps"};
    if (schemes.contains(QUrl(address).scheme()))
        launch(address);
    else
        trace("[Device] not a web or store address: " + address);
}

} // namespace zoo
