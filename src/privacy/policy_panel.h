// The privacy policy, as a panel over everything else. Its text is dragged up and down, and a knob
// shows how far the reader has come. While it has no page it asks the reader to go online.
#pragma once

#include "engine/clip.h"
#include "platform/device.h"

namespace zoo {

class PolicyPanel : public Clip {
public:
    static constexpr char TXT_PLEASE_CONNECT[] =
        "Please connect to Internet to read our Privacy Rules";

    PolicyPanel(Stage& stage, Device& device);

    void showPage(const QString& html);
    void showMessage();
    bool hasPage() const { return isOn(Shows::page); }

    void open();
    void close();
    void disposeScrolling();

private:
    enum class Shows { message = 1, page }; // frames of McPolicy

    void layOutPage();
    void onPress(Event& event);
    void onRelease(Event& event);
    void drag();
    void scrollTo(double y);

    Device& device_;
    TextField& txt_;
    const int pageTextSize_;
    const double txtYs_;                 // the text's y when its start shows
    double txtYm_ = 0;                   // and when its end does
    std::optional<QString> waitingPage_; // laying out is slow, and left until someone looks
    std::optional<QPointF> pressedAt_;
    double lastPointerY_ = 0;
};

} // namespace zoo
