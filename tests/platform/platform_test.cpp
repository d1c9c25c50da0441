/*
 * Checks the simulated platform's completions, network and opening of addresses. Work that is
 * posted or requested waits until the completions are delivered, so each test delivers by hand and
 * then looks at what ran.
 */
#include "simulated/simulated_platform.h"
#include "support/logged.h"

#include <gmock/gmock.h>

namespace zoo {
namespace {

using testing::ElementsAre;

class PlatformTest : public testing::Test {
protected:
    SimulatedPlatform simulated;
    Platform& platform = simulated.platform();
};

TEST_F(PlatformTest, AHandleDoesNotKeepWhatItsCompletionHeld) {
    const auto answer = std::make_shared<int>();
    const Handle handle = platform.completions.post([answer] {});
    platform.completions.deliver();
    // The handle still exists here, so only the release of the callback can bring the count back
    // to 1.
    EXPECT_EQ(answer.use_count(), 1);
}

TEST_F(PlatformTest, ACompletionMayThrowCancelOrPostWithoutUpsettingTheOthers) {
    const LoggedErrors errors;
    Completions& completions = platform.completions;
    std::string ran;
    Handle cancelled;
    Handle first = completions.post([&] {
        // Cancels a completion that is already waiting in the same delivery, and then posts one
        // that must wait for the next. The exception is logged and does not keep the last one from
        // running.
        cancelled.cancel();
        first = completions.post([&] { ran += " next frame"; });
        throw std::runtime_error("oops");
    });
    cancelled = completions.post([&] { ran += "cancelled"; });
    const Handle last = completions.post([&] { ran += "last"; });

    completions.deliver();
    EXPECT_EQ(ran, "last");
    completions.deliver();
    EXPECT_EQ(ran, "last next frame");
    EXPECT_THAT(errors.lines, ElementsAre("oops"));
}

TEST_F(PlatformTest, OnlyRoutedAddressesAnswerAndOnlyWhileOnline) {
    platform.http.route("https://a.example/", [](auto&) { return HttpResponse{.body = "a"}; });
    std::vector<bool> changes;
    const Handle watching = platform.network.subscribe([&](bool up) { changes.push_back(up); });
    const auto answers = [&](const QString& address) {
        std::optional<bool> ok;
        const Handle request = platform.http.get(address, [&](auto& got) { ok = got.ok(); });
        // An answer must not arrive within the call itself, only on delivery.
        EXPECT_FALSE(ok.has_value());
        platform.completions.deliver();
        return ok.value();
    };

    // The route is matched by its beginning, so it answers for the page below it.
    EXPECT_TRUE(answers("https://a.example/page"));
    EXPECT_FALSE(answers("https://b.example/page"));
    simulated.setOnline(false);
    EXPECT_FALSE(answers("https://a.example/page"));
    // The first entry is the state that was already there; only the second is a change.
    EXPECT_THAT(changes, ElementsAre(true, false));
}

TEST_F(PlatformTest, OpensOnlyWebAndStoreAddresses) {
    for (const char* address :
         {"file:///bin/sh", "/bin/sh", "ssh://host", "https://example.org/", "market://details"})
        platform.device.openAddress(address);
    EXPECT_THAT(simulated.device().opened, ElementsAre("https://example.org/", "market://details"));
}

} // namespace
} // namespace zoo
