/*
 * Assembles the simulated parts into one platform and offers it the extensions that suit the
 * device's kind.
 */
#include "simulated/simulated_platform.h"

#include "app/build_settings.h"
#include "desktop/network_http.h"

namespace zoo {

// freshFolder_ is declared before dataFolder_, so it is already constructed when emplace() is
// called here. It is also destroyed after the members that use the folder.
SimulatedPlatform::SimulatedPlatform(const SimulatedOptions& options)
    : dataFolder_(options.dataFolder.isEmpty() ? freshFolder_.emplace().path()
                                               : options.dataFolder),
      stores_(dataFolder_ + "/stores"),
      files_(Files::under(dataFolder_, buildSettings().assetsFolder())), device_(options.device),
      random_(options.seed) {
    network_.setSupported(true);
    if (options.device != DeviceKind::linux)
        platform_.appGroup = &appGroup_;
    // Linux gets none of the extensions, a Mac only the app group, and Android and iOS all of
    // them. One media_ serves as both media player and sound pool.
    if (options.device == DeviceKind::android || options.device == DeviceKind::ios) {
        platform_.application = &application_;
        platform_.advertisingId = &advertisingId_;
        platform_.plugins = &plugins_;
        platform_.mediaPlayer = &media_;
        platform_.soundPool = &media_;
    }
}

void SimulatedPlatform::useRealHttp() {
    http_.setFallback(std::make_unique<NetworkHttp>(completions_));
}

SimulatedPlatform::WatchedHttp::WatchedHttp(Completions& completions, const Network& network)
    : RoutedHttp(completions), network(network), offline(completions) {}

// Noted before the network is checked, so failed requests are listed too. Offline the routes are
// bypassed, and with them the fallback of useRealHttp().
Handle SimulatedPlatform::WatchedHttp::send(const HttpRequest& request, Callback done) {
    requests.push_back(request);
    return network.isReachable() ? RoutedHttp::send(request, std::move(done))
                                 : offline.send(request, std::move(done));
}

} // namespace zoo
