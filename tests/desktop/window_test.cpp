/*
 * Sends Qt mouse and touch events to a Window and checks the pointer events that come out on the
 * stage. The window has half the stage's width and height, so a window x of 10 arrives as 20. The
 * witness listens to the stage for pointer down, move and up and keeps each as its type and
 * rounded x, which the tests compare as a list.
 */
#include "desktop/window.h"
#include "support/small_stage.h"

#include <QGuiApplication>
#include <QMouseEvent>

namespace zoo {
namespace {

struct Witness : Owner {
    void note(Event& event) {
        seen << QStringLiteral("%1 %2").arg(event.type.data()).arg(qRound(event.position.x()));
    }
    QStringList seen;
};

// A window half as large as the stage.
struct WindowTest : testing::Test {
    WindowTest() {
        window.resize(640, 384);
        for (const auto type : {Event::POINTER_DOWN, Event::POINTER_MOVE, Event::POINTER_UP})
            witness.listen(s.stage, type, &Witness::note);
    }

    void touch(QEvent::Type type, int finger, QEventPoint::State state, double x) {
        QTouchEvent event(type, QPointingDevice::primaryPointingDevice(), {},
                          {QEventPoint(finger, state, {x, 0}, {x, 0})});
        QCoreApplication::sendEvent(&window, &event);
    }

    SmallStage s{R"(<symbol name="root"/>)"};
    Window window{s.stage};
    Witness witness;
};

TEST_F(WindowTest, AFastMouseMovesNoMoreOftenThanAFingerAndEndsWhereItStopped) {
    QElapsedTimer clock;
    clock.start();
    for (int x = 1; x <= 200; ++x) {
        QMouseEvent event(QEvent::MouseMove, QPointF(x, 0), QPointF(x, 0), {}, {}, {});
        QCoreApplication::sendEvent(&window, &event);
    }
    // Of the 200 moves two arrive, x 1 as 2 and x 200 as 400. The second may need the event loop
    // to run, and five seconds bound the wait for it.
    while (witness.seen.size() < 2 && clock.elapsed() < 5000)
        QCoreApplication::processEvents();
    EXPECT_EQ(witness.seen, (QStringList{"pointerMove 2", "pointerMove 400"}));
    EXPECT_GE(clock.elapsed(), 16);
}

TEST_F(WindowTest, TheFirstFingerDownIsThePointer) {
    using enum QEventPoint::State;
    touch(QEvent::TouchBegin, 7, Pressed, 10);
    // Finger 8 comes down while 7 is the pointer, so its press, move and release leave no entry.
    touch(QEvent::TouchUpdate, 8, Pressed, 300);
    touch(QEvent::TouchUpdate, 8, Updated, 310);
    touch(QEvent::TouchUpdate, 7, Updated, 20);
    touch(QEvent::TouchUpdate, 8, Released, 310);
    touch(QEvent::TouchEnd, 7, Released, 30);
    EXPECT_EQ(witness.seen, (QStringList{"pointerDown 20", "pointerMove 40", "pointerUp 60"}));
}

} // namespace
} // namespace zoo
