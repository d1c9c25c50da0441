// The ad wrapper on a bare stage, over a network that records what it is asked and whose events
// the test raises itself.
#pragma once

#include "ads/ad_mob_as_v3.h"
#include "support/consent_stage.h"

namespace zoo {

// Ads belong to whoever asked for them. The network only keeps a plain pointer to the latest of
// each kind, through which the test raises events, so interstitial and video may be used only
// while the caller still holds that ad.
struct FakeAdNetwork : AdNetwork {
    struct Load {
        AdRequest request;
        AdConfiguration configuration;
    };

    struct Ad : FullScreenAd {
        Ad(const FakeAdNetwork& network, QString unit, Events events)
            : network(network), unit(std::move(unit)), events(std::move(events)) {}

        // Stores the request with the configuration in force at that moment, so a later change of
        // chosen leaves earlier records as they were. When broken, it throws before recording
        // anything.
        void load(const AdRequest& request) override {
            if (network.broken)
                throw std::runtime_error("broken");
            loads.push_back({request, network.chosen});
        }
        bool isLoaded() const override { return loaded; }
        // Only counts the call. The ad does not open until the test calls open(), which leaves
        // room to try what happens in between.
        void show() override { ++shows; }

        void arrive() {
            // Set before the event, so that a listener asking isLoaded() at once gets the new
            // state. open() clears it first for the same reason.
            loaded = true;
            events.loaded();
        }
        void open() {
            loaded = false;
            events.shown();
        }

        const FakeAdNetwork& network;
        QString unit;
        Events events;
        std::vector<Load> loads;
        bool loaded = false;
        int shows = 0;
    };

    void selectAdMob() override {}
    // Keeps the callback instead of calling it, so initialising lasts until the test runs
    // finishInitialising.
    Handle initialise(std::function<void()> done) override {
        finishInitialising = std::move(done);
        return {};
    }
    bool supportsInterstitials() const override { return offersAds; }
    bool supportsRewarded() const override { return offersAds; }
    std::unique_ptr<FullScreenAd> makeInterstitial(const QString& unit,
                                                   FullScreenAd::Events events) override {
        return make(interstitial, unit, std::move(events));
    }
    std::unique_ptr<FullScreenAd> makeRewarded(const QString& unit,
                                               FullScreenAd::Events events) override {
        return make(video, unit, std::move(events));
    }
    std::unique_ptr<BannerView> makeBanner(const QString&) override { return nullptr; }
    AdConfiguration configuration() const override { return chosen; }
    void setConfiguration(const AdConfiguration& configuration) override { chosen = configuration; }

    // Points the given slot at the new ad before ownership passes to the caller. A second ad of
    // the same kind takes over the slot.
    std::unique_ptr<Ad> make(Ad*& slot, const QString& unit, FullScreenAd::Events events) const {
        auto ad = std::make_unique<Ad>(*this, unit, std::move(events));
        slot = ad.get();
        return ad;
    }

    bool offersAds = true;
    bool broken = false; // no load can be started
    std::function<void()> finishInitialising;
    AdConfiguration chosen;
    Ad* interstitial = nullptr;
    Ad* video = nullptr;
};

struct AdStage : ConsentStage {
    using ConsentStage::ConsentStage;

    // Kept apart from construction so that a test can change the settings or the network first.
    // The platform must know the network before the wrapper is made from it.
    void makeWrapper() {
        platform.adNetwork = &network;
        ads.emplace(stage, platform, consent, preloaderActive, settings);
        for (const auto type :
             {AdMobAsV3::FAILED_LOAD, AdMobAsV3::TIMER_ENDED, AdMobAsV3::SCREEN_PRESENTED,
              AdMobAsV3::SCREEN_DISMISSED, AdMobAsV3::REWARDED_CLOSED})
            listen(*ads, type, &AdStage::note);
    }
    // As far as the first two loads.
    void start() {
        makeWrapper();
        consent.acquire();
        // The wrapper must have called initialise() by now, since calling the still empty function
        // would throw.
        network.finishInitialising();
    }
    void leaveAndReturn() {
        stage.setActive(false);
        stage.setActive(true);
    }
    void note(Event& event) { events_.emplace_back(event.type); }
    // The wrapper's events since the last call.
    std::vector<std::string> heard() { return std::exchange(events_, {}); }

    AdSettings settings{.android = {.interstitial = "card", .rewarded = "film"},
                        .testDevices = {"ours"}};
    FakeAdNetwork network;
    ConsentFacts consent{platform.stores};
    bool preloaderActive = false;
    // Empty until makeWrapper(). It stands below the settings, network and consent it is built
    // from, so it is destroyed before them.
    std::optional<AdMobAsV3> ads;

private:
    std::vector<std::string> events_;
};

} // namespace zoo
