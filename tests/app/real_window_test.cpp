// The real program on a virtual X screen, with real input events. A headless twin plays first and
// notes what it saw at each press; the test then presses there whenever the screen looks like that.
#include "stagehand/player.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QThread>

namespace zoo {
namespace {

constexpr int patienceMs = 120'000;

struct Cue {
    QImage picture;
    QPoint press;
};

struct Twin : Owner {
    Twin() { listen(game.stage(), Event::POINTER_DOWN, &Twin::note, 1000); }
    void note(Event& event) { cues.push_back({before, event.position.toPoint()}); }

    // Looks before each press, since the press itself may change the screen.
    void playTo(std::string_view label) {
        Player(game).playUntil([&] {
            before = game.picture();
            return game.label() == label;
        });
    }

    HeadlessGame game;
    QImage before;
    std::vector<Cue> cues;
};

// The share of a grid of points that have the same colour in both.
double likeness(const QImage& a, const QImage& b) {
    int same = 0;
    int all = 0;
    for (int y = 0; y < a.height(); y += 8)
        for (int x = 0; x < a.width(); x += 8, ++all)
            same += (a.pixel(x, y) & 0xf0f0f0) == (b.pixel(x, y) & 0xf0f0f0) ? 1 : 0;
    return double(same) / all;
}

class RealWindow : public testing::Test {
protected:
    void SetUp() override {
        server.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1280x768x24", "-nolisten", "tcp",
                              "-fbdir", folder.path()});
        ASSERT_TRUE(server.waitForReadyRead(patienceMs));
        environment.insert("DISPLAY", ':' + server.readLine().trimmed());
        environment.insert("QT_QPA_PLATFORM", "xcb");
        environment.insert("XDG_DATA_HOME", folder.path());
        environment.insert("ALSOFT_DRIVERS", "null");
        environment.insert("LC_ALL", "C.UTF-8");
    }

    void TearDown() override {
        for (QProcess* process : {&program, &server}) {
            process->terminate();
            process->waitForFinished();
        }
    }

    void startGame() {
        program.setProcessEnvironment(environment);
        program.start(QCoreApplication::applicationDirPath() + "/zoo-rounds", {});
    }

    // Its exit code, or -1 if it crashes or goes on.
    int awaitExit() {
        const bool ended = program.waitForFinished(patienceMs);
        return ended && program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
    }

    void send(const QString& input) const {
        QProcess tool;
        tool.setProcessEnvironment(environment);
        tool.start("xdotool", input.split(' '));
        ASSERT_TRUE(tool.waitForFinished(patienceMs));
    }

    void click(QPoint point) const {
        send(QStringLiteral("mousemove %1 %2 click 1").arg(point.x()).arg(point.y()));
    }

    // The server keeps its screen in a file, whose last bytes are the pixels.
    QImage screen() const {
        QImage image(Stage::stageWidth, Stage::stageHeight, QImage::Format_RGB32);
        const QByteArray dump = readFile(folder.filePath("Xvfb_screen0")).value_or(QByteArray());
        std::ranges::copy(dump.right(image.sizeInBytes()), image.bits());
        return image;
    }

    bool follow(const std::vector<Cue>& cues, const QImage& goal) const {
        constexpr double alike = 0.85; // the animals are never at quite the same breath
        for (const QDeadlineTimer deadline(patienceMs); !deadline.hasExpired();
             QThread::msleep(300)) {
            const QImage now = screen();
            if (likeness(now, goal) > alike)
                return true;
            for (const Cue& cue : cues)
                if (likeness(now, cue.picture) > alike)
                    click(cue.press);
        }
        return false;
    }

    QTemporaryDir folder;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    QProcess server;
    QProcess program;
};

TEST_F(RealWindow, GoesFromAFirstStartToTheDoctorChoiceAndOutThroughTheLeaveDialog) {
    Twin twin;
    twin.playTo("select1");
    startGame();
    ASSERT_TRUE(follow(twin.cues, twin.game.picture())) << program.readAllStandardError().data();

    twin.game.stage().keyDown(Key::back);
    twin.game.wait(1s);
    send("key Escape");
    ASSERT_TRUE(follow({}, twin.game.picture()));
    Clip* yes = Player(twin.game).sees("leaveui.leave_ui.leaveui_yes");
    ASSERT_NE(yes, nullptr);
    click(yes->stageBounds().center().toPoint());
    EXPECT_EQ(awaitExit(), 0) << program.readAllStandardError().data();
}

TEST_F(RealWindow, TerminationIsAnOrdinaryExit) {
    Twin twin;
    twin.playTo("start");
    startGame();
    ASSERT_TRUE(follow({}, twin.cues.front().picture));
    program.terminate();
    EXPECT_EQ(awaitExit(), 0) << program.readAllStandardError().data();
}

TEST_F(RealWindow, WithoutADisplayItSaysSoAndFails) {
    environment.remove("DISPLAY");
    startGame();
    EXPECT_EQ(awaitExit(), 1);
    EXPECT_EQ(program.readAllStandardError(),
              "Zoo Rounds needs a graphical desktop, and no display could be opened.\n");
}

} // namespace
} // namespace zoo
