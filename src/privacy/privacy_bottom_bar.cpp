/*
 * Fits a message, a link and a button into a bar of a given height, and turns presses on the last
 * two into events. open() takes the wording first, because setHeight() sizes and places everything
 * from the stored text and height_. The link clip is stretched over the closing words of the
 * message, so it has to be placed after the text has its size.
 */
#include "privacy/privacy_bottom_bar.h"

#include "engine/stage.h"
#include "engine/text_field.h"
#include "privacy/policy_page.h"

namespace zoo {
namespace {

constexpr qsizetype longestText = 1000;

// Divides the text's height by that of its first character: 150 over 48 is 3.1, which rounds to 3
// lines. A field without a first character counts as 0.
int lineCount(const TextField& field) {
    const auto line = field.charBoundaries(0);
    return line ? qRound(field.textHeight() / line->height()) : 0;
}

// Sets the text at the largest size, up to `size`, at which it fits the field in so many lines.
void writeInArea(TextField& field, const QString& text, int maxLine, int size) {
    field.setText(text);
    // When no size fits, the text stays at 2, the last size tried.
    for (; size > 1; --size) {
        field.setFormat({.size = size});
        if (lineCount(field) <= maxLine && field.textHeight() <= field.height() &&
            field.textWidth() <= field.width())
            return;
    }
}

} // namespace

PrivacyBottomBar::PrivacyBottomBar(Stage& stage) : Clip(stage, "McPrivacyBottomBar") {
    setName("privacyBottomBar");
    clip("link").setButtonMode(true);
    clip("btnOk").setButtonMode(true);
    listen(*this, Event::POINTER_DOWN, &PrivacyBottomBar::onPress);
}

void PrivacyBottomBar::open(double height, const Texts& texts) {
    if (!texts.message.isEmpty())
        message_ = texts.message.left(longestText);
    if (!texts.learnMore.isEmpty())
        learnMore_ = texts.learnMore.left(longestText);
    stage().addChild(shared_from_this());
    setHeight(height);
    writeInArea(field("btnOk.txt"), texts.ok.isEmpty() ? "Okay" : texts.ok.left(longestText), 1,
                28);
}

void PrivacyBottomBar::setHeight(double height) {
    height_ = height;
    setPosition({Stage::stageWidth / 2.0, Stage::stageHeight - height});
    clip("bg").setHeight(height);
    placeOkButton();
    writeMessage();
}

void PrivacyBottomBar::placeOkButton() {
    Clip& button = clip("btnOk");
    button.setScale(std::min(1.5, (height_ + 10) / button.bounds({}).height()));
    // The second value keeps the lower half of a tall button inside the bar: in a bar 50 high, a
    // button that measures 60 goes to 20, not 25.
    button.setY(std::min(height_ / 2, height_ - button.height() / 2));
}

void PrivacyBottomBar::writeMessage() {
    TextField& txt = field("txt");
    // Leaves the same margin below the text as above it.
    txt.setHeight(height_ - 2 * txt.y());
    const QString text = message_ + ' ' + learnMore_;
    writeInArea(txt, text, 3, 48);

    const int end = static_cast<int>(text.size());
    // The link is the tail of the text: "Hi More" with the link "More" has end 7 and begin 3.
    const int begin = end - static_cast<int>(learnMore_.size());
    txt.setFormat({.color = QColor(LINK_COLOR), .bold = true}, begin, end);
    QRectF words;
    // A link that wraps gets one box around all its lines. Characters without a box add nothing,
    // as uniting with a null QRectF changes nothing.
    for (int i = begin; i < end; ++i)
        words |= txt.charBoundaries(i).value_or(QRectF());
    Clip& link = clip("link");
    link.setPosition(txt.position() + words.topLeft());
    link.setWidth(words.width());
    link.setHeight(words.height());
}

void PrivacyBottomBar::onPress(Event& event) {
    if (event.target == &clip("btnOk"))
        dispatchEvent(ACCEPTED);
    else if (event.target == &clip("link"))
        dispatchEvent(LEARN_MORE);
}

} // namespace zoo
