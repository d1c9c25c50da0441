// Feeds arbitrary bytes to everything that takes them from the consent service or from a cache
// file. docs/consent.md tells how to run it.
#include "engine/stage.h"
#include "platform/cached_text.h"
#include "platform/log.h"
#include "privacy/privacy_policy.h"

#include <QGuiApplication>
#include <QTemporaryDir>

namespace zoo {
namespace {

// Not the simulated platform, which would bring the whole game into this build.
struct BareDevice : Audio, Device {
    std::unique_ptr<Sound> load(const QString&, SoundKind) override { return nullptr; }
    const DeviceFacts& facts() const override { return deviceFacts; }
    // A fixed day, like the fixed random seed below, helps the same input to play the same way
    // twice.
    QDate today() const override { return {2025, 6, 1}; }
    void exit() override {}
    void launch(const QString&) override {}

    DeviceFacts deviceFacts;
};

// With a filled popup open, four presses in five aim at a random child of it and the rest anywhere
// on the stage. The popup is looked up anew for each press, since the one before may have changed
// it.
void pressSomething(Stage& stage, Random& random) {
    const Clip* popup = stage.findClip("ctrlEU.curPopUp");
    QRectF target(0, 0, Stage::stageWidth, Stage::stageHeight);
    if (popup && popup->numChildren() > 0 && random.uniform() < 0.8)
        target = popup->children()[random.between(0, popup->numChildren() - 1)]->stageBounds();
    const QPointF point = target.topLeft() + QPointF(random.uniform() * target.width(),
                                                     random.uniform() * target.height());
    stage.pointer().press(point);
    stage.advance(40ms);
    stage.pointer().release(point);
}

// Each input gets its own folder, stage and policy, so that its run does not depend on the inputs
// before it. The library is shared.
void play(const Library& library, const QByteArray& input) {
    const QTemporaryDir folder;
    Completions completions;
    Stores stores(folder.path());
    Files files = Files::under(folder.path(), ZOO_ASSETS);
    RoutedHttp http(completions);
    Network network(completions);
    BareDevice device;
    Random random(1);
    Platform platform{completions, stores, files, http, network, device, device, random};

    const QString cache =
        files.applicationStorage + '/' + PrivacyPolicy::DIRECTORY + "/privacypolicy.ptx";
    // The padding brings even an empty input up to MIN_TEXT_LEN, here for the cached text and
    // below for the downloaded page. The file is written before init.
    writeFile(cache, input + QByteArray(PrivacyPolicy::MIN_TEXT_LEN, ' '));
    http.route("/", [&](const HttpRequest& request) {
        const bool page = request.address.contains("privacy.mobile");
        return HttpResponse{input + QByteArray(page ? PrivacyPolicy::MIN_TEXT_LEN : 0, '\n')};
    });

    Stage stage(library);
    ConsentVariables variables(stores);
    PrivacyPolicy policy(stage, platform, variables, "/");
    policy.init(stage);
    policy.EUzone(stage);
    completions.deliver();
    for (int press = 0; press < 12; ++press)
        pressSomething(stage, random);
    policy.makeCallbackToServer(false);
    // The hash depends on the bytes alone, so about one input in 64 is painted, and a given input
    // on every run or on none.
    if (qHash(input) % 64 == 0) // painting is slow
        stage.snapshot();
}

} // namespace
} // namespace zoo

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // Qt picks the platform when the application is constructed, so this has to come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QGuiApplication(*argc, *argv);
    // qFatal ends the process, which turns an error that is merely reported into a finding for the
    // fuzzer.
    zoo::setErrorSink([](const QString& line) { qFatal("%s", qPrintable(line)); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    static const zoo::Library library(ZOO_ASSETS);
    zoo::play(library, QByteArray(data, static_cast<qsizetype>(size)));
    return 0;
}
