// Everything the game asks of a device, in one bundle. desktop/ fills it for real and simulated/
// for tests and stagehand; nothing else touches the outside world.
#pragma once

#include "platform/audio.h"
#include "platform/completions.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/native_media.h"
#include "platform/network.h"
#include "platform/random.h"
#include "platform/stores.h"

namespace zoo {

class AdNetwork;
class AdvertisingId;
class AppGroupDefaults;
class ApplicationExtension;
class ConsentForm;
class NativePlugins;
class StoreRating;

struct Platform {
    Completions& completions; // the frame loop delivers these once a frame
    Stores& stores;
    Files& files;
    RoutedHttp& http;
    Network& network;
    Audio& audio;
    Device& device;
    Random& random;

    // Extensions follow: each is null on a device that lacks it.
    ApplicationExtension* application = nullptr;
    AdvertisingId* advertisingId = nullptr;
    AppGroupDefaults* appGroup = nullptr;
    NativePlugins* plugins = nullptr;
    AdNetwork* adNetwork = nullptr;
    ConsentForm* consentForm = nullptr; // comes with the ad network
    StoreRating* storeRating = nullptr;
    NativeMediaPlayer* mediaPlayer = nullptr;
    NativeSoundPool* soundPool = nullptr;
};

} // namespace zoo
