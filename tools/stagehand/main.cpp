// stagehand runs the real game without a window, to look at it, play it, drive it or measure it.
#include "desktop/process.h"
#include "stagehand/commands.h"
#include "stagehand/player.h"

#include <QCommandLineParser>
#include <QGuiApplication>

#include <iostream>

namespace zoo {
namespace {

// Defaults given here come back as text and pass the same checks as typed values. Options without
// one come back empty, so code that must tell absence apart asks isSet.
void describe(QCommandLineParser& parser) {
    parser.setApplicationDescription("Runs Zoo Rounds without a window.");
    parser.addHelpOption();
    parser.addPositionalArgument("command", "shot, play, drive or bench");
    parser.addOptions({
        {"o", "shot: the picture to write.", "FILE"},
        {"symbol", "shot: a sheet of this symbol's frames.", "NAME"},
        {"shots", "play: keep a picture of each step here.", "DIR"},
        {"mischief", "play: percent of turns spent on random taps and scribbles.", "N", "0"},
        {"upsets", "play: percent spent on keys, the background and the network.", "N", "0"},
        {"at", "Start on this screen, with the progress a player would have.", "LABEL"},
        {"variant", "Free play with this variant; the story without it.", "1..4"},
        {"lang", "A flag label, such as es_ar.", "LABEL"},
        {"seed", "For all that is random.", "N", "1"},
        {"touch", "A finger, which does not hover."},
        {"size", "Of the screen, in pixels.", "WxH", "1280x768"},
        {"data", "For stores and caches; a fresh folder without it.", "DIR"},
        {"device", "linux, android, ios or mac.", "KIND", "linux"},
        {"services", "samples, none, or the address of both services.", "WHICH", "samples"},
    });
}

// toInt refuses empty text, trailing letters and numbers too big for an int, so those fail like a
// number out of range. Both ends are allowed: for 1 to 4, 4 passes and 5 throws.
int numberIn(const QString& text, int least, int most, const char* option) {
    bool valid = false;
    const int number = text.toInt(&valid);
    if (!valid || number < least || number > most)
        throw PlayError(QStringLiteral("--%1 cannot be \"%2\"").arg(option, text));
    return number;
}

GameOptions gameOptions(const QCommandLineParser& parser) {
    // The index is cast to DeviceKind below, so this list must keep the order of that enum. An
    // unknown name gives -1.
    const qsizetype device =
        QStringList{"linux", "android", "ios", "mac"}.indexOf(parser.value("device"));
    if (device < 0)
        throw PlayError("there is no device called " + parser.value("device"));
    const QString services = parser.value("services");
    if (services != "samples" && services != "none" && !services.startsWith("http"))
        throw PlayError("--services takes samples, none or an address");
    const QString size = parser.value("size");
    // The size splits at its first x: 1280x768 gives 1280 and 768, while 1280x768x2 leaves 768x2,
    // which numberIn refuses.
    return {
        .at = parser.value("at"),
        .variant = parser.isSet("variant") ? numberIn(parser.value("variant"), 1, 4, "variant") : 0,
        .language = parser.value("lang"),
        .seed = static_cast<quint32>(numberIn(parser.value("seed"), 0, INT_MAX, "seed")),
        .touch = parser.isSet("touch"),
        .size = {numberIn(size.section('x', 0, 0), 1, 8192, "size"),
                 numberIn(size.section('x', 1), 1, 8192, "size")},
        .dataFolder = parser.value("data"),
        .device = static_cast<DeviceKind>(device),
        .services = services,
    };
}

void shot(HeadlessGame& game, const QCommandLineParser& parser) {
    const QImage image =
        parser.isSet("symbol") ? symbolSheet(game.stage(), parser.value("symbol")) : game.picture();
    // The picture format comes from the suffix of the file name, so saving also fails for a name
    // without a known one.
    if (!image.save(parser.value("o")))
        throw PlayError("cannot write -o \"" + parser.value("o") + '"');
}

void play(HeadlessGame& game, const QCommandLineParser& parser) {
    // The cap of 95 keeps real play possible: with both options at 95, about 0.05 * 0.05, or one
    // turn in 400, still goes to overlays and routines.
    const auto chance = [&](const char* option) {
        return numberIn(parser.value(option), 0, 95, option) / 100.0;
    };
    // Odd seeds play the girl and even ones the boy, so two neighbouring seeds cover both.
    Player player(game, {.doctor = game.options().seed % 2 == 1 ? Doctor::girl : Doctor::boy,
                         .shotsFolder = parser.value("shots"),
                         .mischief = chance("mischief"),
                         .upsets = chance("upsets")});
    parser.isSet("at") ? player.finishScreen() : player.playIntoFreePlay(Progress::stopCount);
    std::cout << "reached \"" << game.label() << "\" after " << game.now() / 1s << " s of play\n";
}

void run(const QCommandLineParser& parser) {
    // Joining makes extra words part of the command, so "play fast" is refused, as no command is,
    // before a game is built.
    const QString command = parser.positionalArguments().join(' ');
    if (!QStringList{"shot", "play", "drive", "bench"}.contains(command))
        throw PlayError(parser.helpText());
    HeadlessGame game(gameOptions(parser));
    if (command == "shot")
        shot(game, parser);
    else if (command == "play")
        play(game, parser);
    else if (command == "drive")
        drive(game, std::cin, std::cout);
    else
        bench(game, std::cout);
    // playUntil throws for logged errors itself; this makes a command that returned normally fail
    // for them too.
    if (!game.errors.isEmpty())
        throw PlayError(game.errors.join('\n'));
}

} // namespace
} // namespace zoo

int main(int argc, char** argv) {
    // The platform plugin is chosen when QGuiApplication is constructed, so this has to be set
    // first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    zoo::prepareProcess();
    const QGuiApplication application(argc, argv);
    QCommandLineParser parser;
    zoo::describe(parser);
    // This prints the help or reports an unknown option and then exits by itself, so neither
    // reaches run.
    parser.process(application);
    try {
        zoo::run(parser);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "stagehand: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
