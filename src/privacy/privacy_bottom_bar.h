// The EU cookie notice: a bar along the bottom with a message, a link to the policy and an OK
// button. It shows only where a host calls PrivacyPolicy::EUzone(), which this game does not.
#pragma once

#include "engine/clip.h"

namespace zoo {

class PrivacyBottomBar : public Clip {
public:
    static constexpr std::string_view ACCEPTED = "accepted";
    static constexpr std::string_view LEARN_MORE = "learnMore";

    // What is left empty keeps the bar's own wording.
    struct Texts {
        QString message;
        QString learnMore;
        QString ok;
    };

    explicit PrivacyBottomBar(Stage& stage);

    void open(double height, const Texts& texts);

    double height() const override { return height_; }
    // Lays the bar out anew, on the stage's bottom edge.
    void setHeight(double height) override;

private:
    void placeOkButton();
    void writeMessage();
    void onPress(Event& event);

    double height_ = 200;
    QString message_ =
        "Privacy Policy and Terms of Service. Click on Learn More to know your options.";
    QString learnMore_ = "Learn More";
};

} // namespace zoo
