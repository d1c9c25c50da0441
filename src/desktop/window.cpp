/*
 * Runs the stage from a single-shot timer: tick advances the stage by the time gone by, presents
 * it and sets the timer for the next event. Input arrives through event, is turned into stage
 * units and goes to the stage or its pointer. Presses, releases and delivered moves are presented
 * at once, without waiting for a tick. Call open first, as it starts the clock that tick reads.
 */
#include "desktop/window.h"

#include "desktop/process.h"

#include <QMouseEvent>
#include <QScreen>

namespace zoo {
namespace {

// Rubbing counts moves, so a mouse may not send more of them than a touch screen does.
constexpr Milliseconds moveSpacing = 17ms;
// After a longer stall, such as the machine's sleep, the game goes on from where it was.
constexpr Milliseconds longestStep = 250ms;

Qt::CursorShape shapeOf(Pointer::Cursor cursor) {
    switch (cursor) {
    case Pointer::Cursor::hidden: return Qt::BlankCursor;
    case Pointer::Cursor::hand: return Qt::PointingHandCursor;
    default: return Qt::ArrowCursor;
    }
}

// Each box is rounded outwards, so that no changed pixel is left out: at a factor of 0.5, an edge
// from 1 to 5 becomes 0.5 to 2.5 and then 0 to 3.
QRegion scaled(const QRegion& region, double factor) {
    QRegion result;
    for (const QRectF box : region)
        result += QRectF(box.topLeft() * factor, box.size() * factor).toAlignedRect();
    return result;
}

} // namespace

Window::Window(Stage& stage) : stage_(stage), painter_(stage) {
    setTitle("Zoo Rounds");
    // Both timers are single-shot because tick and deliverMove start them again with a delay of
    // their own.
    for (QTimer* timer : {&nextTick_, &moveGate_}) {
        timer->setSingleShot(true);
        timer->setTimerType(Qt::PreciseTimer);
    }
    nextTick_.callOnTimeout([this] { tick(); });
    moveGate_.callOnTimeout([this] { deliverMove(); });
}

void Window::open() {
    setGeometry(screen()->geometry()); // for want of a window manager to do it
    showFullScreen();
    requestActivate();
    clock_.start();
    nextTick_.start(stage_.untilNextEvent());
}

bool Window::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::Expose: present(true); return true;
    case QEvent::FocusIn: stage_.setActive(true); return true;
    case QEvent::FocusOut: stage_.setActive(false); return true;
    case QEvent::KeyPress: onKey(*static_cast<QKeyEvent*>(event)); return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove: onMouse(*static_cast<QMouseEvent*>(event)); return true;
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel: onTouch(*static_cast<QTouchEvent*>(event)); return true;
    default: return QWindow::event(event);
    }
}

void Window::tick() {
    const Milliseconds now(clock_.elapsed());
    // The clock runs on through a stall, so lastTick_ takes the true time and only the step is
    // cut: after 5000 ms the stage advances by 250, and the rest is dropped.
    stage_.advance(std::min(now - std::exchange(lastTick_, now), longestStep));
    present();
    const Milliseconds spent = Milliseconds(clock_.elapsed()) - now;
    // The time spent advancing and drawing comes off the wait: with 16 ms to the next event and 6
    // spent, the timer gets 10. An overrun gives 0, not a negative delay.
    nextTick_.start(std::max(stage_.untilNextEvent() - spent, 0ms));
}

void Window::present(bool everything) {
    // Nothing is drawn while the window is hidden; the expose event that shows it again asks for
    // everything.
    if (!isExposed() || size().isEmpty())
        return;
    if (const Qt::CursorShape shape = shapeOf(stage_.pointer().cursor()); shape != cursor().shape())
        setCursor(shape);

    const double ratio = devicePixelRatio();
    stage_.setScreenSize(size() * ratio);
    // The painter works in the screen's pixels and the backing store in window units. The region
    // is divided by the ratio here and multiplied again for drawing.
    QRegion region = scaled(painter_.update(stage_.screenSize()), 1 / ratio);
    // A resized store cannot be relied on to hold the earlier picture, so all of it is drawn anew.
    if (everything || backingStore_.size() != size()) {
        backingStore_.resize(size());
        region = QRect({}, size());
    }
    if (region.isEmpty())
        return;

    // Straight into the window's own pixels, whatever Qt takes a unit to be on this screen.
    backingStore_.beginPaint(region);
    if (auto* store = dynamic_cast<QImage*>(backingStore_.paintDevice())) {
        QImage pixels(store->bits(), store->width(), store->height(), store->bytesPerLine(),
                      store->format());
        painter_.draw(pixels, scaled(region, ratio));
    }
    backingStore_.endPaint();
    backingStore_.flush(region);

    // A new screen leaves the holes of the old one's pictures behind.
    if (const bool whole = region == QRect({}, size());
        !std::exchange(repaintedAll_, whole) && whole)
        releaseFreeMemory();
}

void Window::onMouse(const QMouseEvent& event) {
    // While a finger is down the mouse is ignored, so that the two do not steer the one pointer
    // together.
    if (finger_)
        return;
    if (event.type() == QEvent::MouseMove)
        move(event.position());
    else if (event.button() == Qt::LeftButton && event.type() == QEvent::MouseButtonPress)
        press(event.position());
    else if (event.button() == Qt::LeftButton)
        release(event.position(), Pointer::Kind::mouse);
}

void Window::onTouch(const QTouchEvent& event) {
    // A cancelled touch still has to let go of the pointer, so it is released where it last was.
    if (event.type() == QEvent::TouchCancel && std::exchange(finger_, std::nullopt))
        stage_.pointer().release(stage_.pointer().position(), Pointer::Kind::finger);
    for (const QEventPoint& point : event.points()) {
        // The first finger to press holds finger_ until it lifts. Others are passed over, and one
        // that is already down does not take its place; it must press again.
        if (!finger_ && point.state() == QEventPoint::Pressed) {
            finger_ = point.id();
            press(point.scenePosition());
        } else if (finger_ == point.id() && point.state() == QEventPoint::Updated) {
            move(point.scenePosition());
        } else if (finger_ == point.id() && point.state() == QEventPoint::Released) {
            finger_.reset();
            release(point.scenePosition(), Pointer::Kind::finger);
        }
    }
}

void Window::onKey(const QKeyEvent& event) {
    // A key that is held down counts as one press.
    if (event.isAutoRepeat())
        return;
    switch (event.key()) {
    case Qt::Key_Escape:
    case Qt::Key_Back: stage_.keyDown(Key::back); break;
    case Qt::Key_Menu: stage_.keyDown(Key::menu); break;
    case Qt::Key_Search: stage_.keyDown(Key::search); break;
    default: stage_.keyDown(Key::other);
    }
}

void Window::press(QPointF inWindow) {
    stage_.setActive(true); // not every desktop gives the focus back to a window that is touched
    // A waiting move is older than this press, and delivered later it would pull the pointer back.
    waitingMove_.reset();
    stage_.pointer().press(onStage(inWindow));
    present();
}

void Window::release(QPointF inWindow, Pointer::Kind kind) {
    waitingMove_.reset();
    stage_.pointer().release(onStage(inWindow), kind);
    present();
}

// The first move goes out at once and closes the gate. Later ones overwrite each other until it
// opens: of moves at 0, 5 and 10 ms, the first is delivered immediately, the last at about 17, and
// the middle one is dropped.
void Window::move(QPointF inWindow) {
    waitingMove_ = onStage(inWindow);
    if (!moveGate_.isActive())
        deliverMove();
}

void Window::deliverMove() {
    // The gate ran out with nothing waiting. It stays open, so the next move is delivered without
    // delay.
    if (!waitingMove_)
        return;
    moveGate_.start(moveSpacing);
    stage_.pointer().move(*std::exchange(waitingMove_, std::nullopt));
    present();
}

// Each axis is scaled by itself, as the stage fills the window whatever its shape: the middle of
// the window is the middle of the stage.
QPointF Window::onStage(QPointF inWindow) const {
    return {inWindow.x() * Stage::stageWidth / width(),
            inWindow.y() * Stage::stageHeight / height()};
}

} // namespace zoo
