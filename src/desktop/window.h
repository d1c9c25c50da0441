// The stage on a real screen: it runs the stage's clock, stretches the stage over the whole screen
// at the screen's own resolution, and hands on the mouse, the first finger, the keys and the focus.
#pragma once

#include "engine/painter.h"
#include "engine/stage.h"

#include <QBackingStore>
#include <QElapsedTimer>
#include <QTimer>
#include <QWindow>

namespace zoo {

class Window : public QWindow {
public:
    explicit Window(Stage& stage);

    void open();

protected:
    bool event(QEvent* event) override;

private:
    void tick();
    void present(bool everything = false);
    void onMouse(const QMouseEvent& event);
    void onTouch(const QTouchEvent& event);
    void onKey(const QKeyEvent& event);
    void press(QPointF inWindow);
    void move(QPointF inWindow);
    void release(QPointF inWindow, Pointer::Kind kind);
    void deliverMove();
    QPointF onStage(QPointF inWindow) const;

    Stage& stage_;
    Painter painter_;
    QBackingStore backingStore_{this};
    QElapsedTimer clock_;
    Milliseconds lastTick_{0};
    QTimer nextTick_;
    QTimer moveGate_; // runs for a sixtieth of a second after each move
    std::optional<QPointF> waitingMove_;
    std::optional<int> finger_;
    bool repaintedAll_ = false;
};

} // namespace zoo
