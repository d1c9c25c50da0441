/*
 * Attaches captions and behaviour to clip classes rather than to single clips. The constructor
 * registers callbacks for frame 1 of the classes in a table, and the callbacks fill in the text
 * and set up the button once such a clip is there.
 */
#include "ui/caption_buttons.h"

namespace zoo {
namespace {

constexpr const char* moreGamesClass = "Mossbay_12copy_359";
constexpr const char* languageHolderClass = "vcbvb_23";

struct Caption {
    const char* clipClass;
    const char* key;
    int maxLine;
};

constexpr Caption captions[] = {
    {"Mossbay_11_14", GameKeys::IDS_TR_PLAY, 2},
    {moreGamesClass, GameKeys::IDS_TR_MORE_GAMES, 3},
    {"Mossbay_13copy_435", GameKeys::IDS_TR_OK, 2},
    {"Mossbay_14copy_24", GameKeys::IDS_TR_NEXT, 2},
    {"Mossbay_15copy_344", GameKeys::IDS_TR_DONE, 2},
    {"Mossbay_7copy_1049", GameKeys::IDS_TR_CONTINUE, 2},
    {"RateUsBtn", GameKeys::IDS_TR_RATE_US, 2},
};

} // namespace

CaptionButtons::CaptionButtons(Stage& stage, Localization& strings,
                               std::function<void(Event&)> onMoreGames)
    : Actor(stage), onMoreGames_(std::move(onMoreGames)) {
    for (const Caption& caption : captions)
        onFrame(caption.clipClass, 1, [&strings, &caption](Clip& button) {
            strings.locText(button.field("txt"), caption.key, caption.maxLine, true,
                            LetterCase::caseUp);
            button.setPointerChildren(false);
            button.setButtonMode(true);
        });
    // This class is in the table as well, so its clip gets two callbacks: the caption from the
    // loop and the click from here.
    onFrame(moreGamesClass, 1, [this](Clip& button) {
        listen(button, Event::CLICK, &CaptionButtons::moreGamesClicked);
    });
    onFrame(languageHolderClass, 1,
            [&strings](Clip& holder) { holder.addChild(strings.mcComboBox()); });
}

} // namespace zoo
