/*
 * Builds the language picker from a box and a grid of rows, one for each language. Pointer events
 * only note whether the grid is wanted open, and update() moves its fade towards that wish on each
 * frame. A click on a row goes through choose() to the owner's callback, and the grid then closes
 * at once. The stage listeners are held only while the picker is on the stage.
 */
#include "localization/mc_combo_box.h"

#include "engine/stage.h"
#include "platform/log.h"

namespace zoo {
namespace {

// Frames of LocComboBoxMc and of LocBtnMc in scenes/languages.xml.
enum class Box { closed = 1, open };
enum class Look { plain = 1, lit };

constexpr int rowTextSize = 12;
constexpr int captionSize = 20;
constexpr int lowestRowY = -26;
constexpr int rowHeight = 23;
constexpr int centredOnWidth = 150;
// Two frames take the grid from 0 to 1.
constexpr double fadePerFrame = 0.5;

// Without a matching frame the flag stays as it was, and the caller learns of it from the result.
bool showFlag(Clip& flag, const LocLanguage& lang) {
    const auto frame = flag.frameOfLabel(lang.iconLabel.toStdString());
    if (frame)
        flag.gotoAndStop(*frame);
    return frame.has_value();
}

} // namespace

// One language in the grid. It keeps its own copy of the language, and a reference to the picker
// that it reports to.
class McComboBox::Row : public Clip {
public:
    Row(McComboBox& picker, LocLanguage lang)
        : Clip(picker.stage(), "LocBtnMc"), picker_(picker), lang_(std::move(lang)) {
        setName(lang_.iconLabel.toStdString());
        field("txt").setLanguage(lang_.iconLabel);
        picker.loc_.writeInArea(field("txt"), lang_.longName, 1, rowTextSize);
        listen(clip("msk"), Event::CLICK, &Row::choose);
        listen(clip("msk"), Event::ROLL_OVER, &Row::light);
        listen(clip("msk"), Event::ROLL_OUT, &Row::dim);
        if (!showFlag(clip("flag"), lang_)) {
            // Stands in for a flag that the clip has no frame for, so the row can still be chosen.
            clip("flag").gotoAndStop("gg");
            trace("[Localization] flag picture is absent: " + lang_.iconLabel);
        }
    }

private:
    void choose() { picker_.choose(lang_); }
    void light() { gotoAndStop(Look::lit); }
    void dim() { gotoAndStop(Look::plain); }

    McComboBox& picker_;
    LocLanguage lang_;
};

McComboBox::McComboBox(Stage& stage, StringEngine& loc, ChangeLang changeLang, int flagColumnNum,
                       MenuAlignment alignment)
    : Clip(stage, "LocComboBoxMc"), loc_(loc), changeLang_(std::move(changeLang)),
      columns_(flagColumnNum), alignment_(alignment),
      grid_(addChild(std::make_shared<Clip>(stage))) {
    setName("locBox");
    setButtonMode(true);
    grid_.setName("selectPopUp");
    // The grid has to start hidden, at alpha 0 and unwanted, as update() goes on from that state.
    close();
    listen(*this, Event::ADDED_TO_STAGE, &McComboBox::arrive);
    listen(*this, Event::REMOVED_FROM_STAGE, &McComboBox::depart);
}

// The number of rows already there gives the place, counted from the left and upwards. With 3
// centred columns of width 40, the left edge is (150 - 120) / 2 = 15. The fifth row finds 4 before
// it, so column 1 and level 1 put it at x = 55 and y = -26 - 23 = -49.
void McComboBox::addLang(const LocLanguage& lang) {
    const auto row = std::make_shared<Row>(*this, lang);
    const int width = static_cast<int>(row->width());
    const int column = grid_.numChildren() % columns_;
    const int level = grid_.numChildren() / columns_;
    const bool centred = alignment_ == MenuAlignment::menuAlignmentCenter;
    row->setX((centred ? (centredOnWidth - columns_ * width) / 2.0 : 0) + column * width);
    row->setY(lowestRowY - level * rowHeight);
    // Goes in beneath the earlier rows, so a lower row is drawn over the one above it.
    grid_.addChildAt(row, 0);
}

void McComboBox::redrawChosenLang(const LocLanguage& lang) {
    showFlag(clip("flag"), lang);
    TextField& caption = field("txt");
    // Writing moves the field to centre its text. It starts from 0 because the first write records
    // the field's middle for good.
    caption.setY(0);
    caption.setLanguage(lang.iconLabel);
    loc_.writeInArea(caption, inCase(lang.longName, LetterCase::caseUp, lang.shortCode), 1,
                     captionSize);
}

void McComboBox::arrive() {
    // Fitting depends on a field's scale on the stage, so texts written before the picker arrived
    // are fitted again.
    loc_.redrawAreas();
    listen(stage(), Event::ENTER_FRAME, &McComboBox::update);
    listen(stage(), Event::POINTER_MOVE, &McComboBox::followPointer);
    listen(stage(), Event::POINTER_DOWN, &McComboBox::followPointer);
}

void McComboBox::depart() {
    unlisten(stage(), Event::ENTER_FRAME, &McComboBox::update);
    unlisten(stage(), Event::POINTER_MOVE, &McComboBox::followPointer);
    unlisten(stage(), Event::POINTER_DOWN, &McComboBox::followPointer);
}

// Each move or press decides anew, so one outside the picker closes the grid.
void McComboBox::followPointer(Event& event) { wantedOpen_ = contains(*event.target); }

void McComboBox::update() {
    if (!visible())
        return;
    if (wantedOpen_) {
        grid_.show();
        grid_.setAlpha(std::min(grid_.alpha() + fadePerFrame, 1.0));
    } else if (grid_.alpha() > 0) {
        // Closing takes three frames: alpha goes from 1 to 0.5, then to 0, and the third frame
        // hides the grid.
        grid_.setAlpha(grid_.alpha() - fadePerFrame);
    } else {
        grid_.hide();
    }
    // The box follows the grid and not the wish, so it stays open until the fade has ended.
    gotoAndStop(grid_.visible() ? Box::open : Box::closed);
}

void McComboBox::choose(const LocLanguage& lang) {
    changeLang_(lang);
    close();
}

void McComboBox::close() {
    // Without this the next update() would open the grid again, as the pointer is still on the
    // picker.
    wantedOpen_ = false;
    grid_.setAlpha(0);
    grid_.hide();
    gotoAndStop(Box::closed);
}

} // namespace zoo
