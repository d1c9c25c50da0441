// Stands in for an ad network, and behaves as one: an ad takes a moment to load and needs a
// connection and a unit; it then takes the screen, with the application in the background, and can
// be shown once. One that fails to show stays loaded. The ads are in scenes/sample_ads.xml.
#pragma once

#include "engine/stage.h"
#include "platform/ad_network.h"
#include "platform/platform.h"

namespace zoo {

class SampleAdNetwork : public AdNetwork {
public:
    SampleAdNetwork(Stage& stage, Platform& platform) : stage_(stage), platform_(platform) {}

    void selectAdMob() override {} // it serves no other
    Handle initialise(std::function<void()> done) override;

    bool supportsInterstitials() const override { return true; }
    bool supportsRewarded() const override { return true; }
    std::unique_ptr<FullScreenAd> makeInterstitial(const QString& unit,
                                                   FullScreenAd::Events events) override;
    std::unique_ptr<FullScreenAd> makeRewarded(const QString& unit,
                                               FullScreenAd::Events events) override;
    std::unique_ptr<BannerView> makeBanner(const QString& unit) override;

    AdConfiguration configuration() const override { return configuration_; }
    void setConfiguration(const AdConfiguration& chosen) override { configuration_ = chosen; }

private:
    Stage& stage_;
    Platform& platform_;
    AdConfiguration configuration_;
};

} // namespace zoo
