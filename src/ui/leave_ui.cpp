/*
 * Puts a layer with two panels on the stage and takes it off again in answer to stage events. It
 * listens to the stage from construction on, even while off it, since those events are what bring
 * it up. Both panels go through display, and the added and removed events then do the placing, the
 * promotion and the switching of the host's advert banner. Closing means leaving the stage,
 * through closewin.
 */
#include "ui/leave_ui.h"

#include "engine/stage.h"
#include "localization/localization_gametitle.h"

namespace zoo {
namespace {

constexpr QSize designSize(800, 480);
constexpr int panelWidth = Stage::stageWidth * 95 / 100;
// Multiplying before dividing keeps the precision: a stage 1000 wide gives a panel 950 wide and
// 950 * 480 / 800 = 570 high. Both ratios are then 1.1875; other widths can round the height down
// and make them differ slightly.
constexpr int panelHeight = panelWidth * designSize.height() / designSize.width();
constexpr double widthRatio = double{panelWidth} / designSize.width();
constexpr double heightRatio = double{panelHeight} / designSize.height();

// The banner's box on a panel, and the promotion client's own layout of a horizontal banner.
constexpr QRectF bannerBox(206, 300, 386, 148);
constexpr QSizeF bannerDesign(780, 300);
constexpr QRectF bannerContent(20, 20, 742, 264);
constexpr double bannerThumbnail = 242;

// The second transform only scales, so the inner rectangle counts from the box's own corner. At a
// panel ratio of 1 the box is 386 by 148, the horizontal scale 386 / 780, about 0.495, and the
// thumbnail 242 * 0.495, about 120.
LeaveUi::BannerPlace bannerPlace() {
    const QRectF box = QTransform::fromScale(widthRatio, heightRatio).mapRect(bannerBox);
    const auto intoBox = QTransform::fromScale(box.width() / bannerDesign.width(),
                                               box.height() / bannerDesign.height());
    return {box, intoBox.mapRect(bannerContent), bannerThumbnail * intoBox.m11()};
}

struct Caption {
    const char* clipClass;
    const char* field;
    const char* key;
    LetterCase toCase;
};

constexpr Caption captions[] = {
    {"resume_gui_1270", "resume", GameKeys::IDS_TR_RESUME_THE_GAME, LetterCase::caseUpFirst},
    {"ok_button_1271", "ok", GameKeys::IDS_TR_OK, LetterCase::caseUp},
    {"exit_container_1273", "exit", GameKeys::IDS_TR_EXIT_THE_GAME, LetterCase::caseUpFirst},
    {"exit_yes_1274", "yes", GameKeys::IDS_TR_YES, LetterCase::caseUp},
    {"exit_no_1275", "no", GameKeys::IDS_TR_NO, LetterCase::caseUp},
};

} // namespace

LeaveUi::LeaveUi(Stage& stage, Host host)
    : Clip(stage, "LeaveUi"), host_(std::move(host)), resumePanel_(clip("resume_ui")),
      leavePanel_(clip("leave_ui")) {
    setName("leaveui");
    setNeedsCursor(true);
    hide();
    // The panels are scaled one by one and the layer is not, because bannerPlace already gives the
    // promotion scaled layer coordinates.
    for (Clip* panel : {&resumePanel_, &leavePanel_}) {
        panel->setScaleX(widthRatio);
        panel->setScaleY(heightRatio);
    }
    for (const Caption& caption : captions)
        onFrame(caption.clipClass, 1, [&caption](Clip& clip) {
            // The instance is fetched when the clip reaches its frame, so the localization need
            // not exist when this layer is built.
            LocalizationGAMETITLE::instance().locText(clip.field(caption.field), caption.key, 1,
                                                      true, caption.toCase);
        });

    Clip& yes = leavePanel_.clip("leaveui_yes");
    Clip& no = leavePanel_.clip("leaveui_no");
    for (Clip* button : {&resumePanel_, &yes, &no})
        button->setButtonMode(true);
    // A finger that slides off the button must still count as a tap on the panel.
    resumePanel_.setPointerChildren(false);
    listen(resumePanel_, Event::CLICK, &LeaveUi::resumeCallBack);
    // Yes and no act on the press itself, while the resume panel waits for a full click.
    listen(yes, Event::POINTER_DOWN, &LeaveUi::leave);
    listen(no, Event::POINTER_DOWN, &LeaveUi::closewin);

    listen(stage, Event::KEY_DOWN, &LeaveUi::checkKeypress);
    listen(stage, Event::DEACTIVATE, &LeaveUi::onDeactivate);
    listen(stage, Event::EXITING, &LeaveUi::onExiting);
    listen(stage, Event::ACTIVATE, &LeaveUi::onActivate);
    listen(*this, Event::ADDED_TO_STAGE, &LeaveUi::addStage);
    listen(*this, Event::REMOVED_FROM_STAGE, &LeaveUi::removeStage);
}

void LeaveUi::addStage() {
    show();
    setPosition({(Stage::stageWidth - panelWidth) / 2.0, (Stage::stageHeight - panelHeight) / 2.0});
    if (showPromotion)
        showPromotion(*this, bannerPlace());
    host_.setAdvertBannerVisible(false);
}

// Hangs on the removal event, so the advert banner comes back whichever way the layer leaves the
// stage.
void LeaveUi::removeStage() {
    hide();
    host_.setAdvertBannerVisible(true);
}

void LeaveUi::onDeactivate() {
    backgroundMode = true;
    // A promotion keeps the panel away for one deactivation only.
    const bool promoting = std::exchange(host_.tallyvineInterstitial, false);
    if (!promoting && !host_.preloaderActive)
        displayResumeUi();
}

void LeaveUi::checkKeypress(Event& event) {
    switch (event.key) {
    case Key::back: event.preventDefault(); [[fallthrough]];
    case Key::menu: displayLeaveUi(); break;
    case Key::search: break;
    case Key::other: host_.activateSound(false); break;
    }
}

void LeaveUi::displayResumeUi() {
    host_.activateSound(false);
    display(resumePanel_, EVENT_RESUME_OPEN);
}

void LeaveUi::displayLeaveUi() { display(leavePanel_, EVENT_LEAVE_OPEN); }

// The layer must be owned by a shared_ptr, or shared_from_this throws. Exactly one panel is made
// visible, so a deactivation during the leave question replaces it with the resume panel, and
// closing that does not bring the question back.
void LeaveUi::display(Clip& panel, std::string_view announcement) {
    stage().addChild(shared_from_this());
    dispatchEvent(announcement);
    resumeOn = &panel == &resumePanel_;
    resumePanel_.setVisible(resumeOn);
    leavePanel_.setVisible(!resumeOn);
}

// Sound is switched on here and not in closewin, because answering no on the leave panel also ends
// there and opening that panel did not mute anything.
void LeaveUi::resumeCallBack() {
    dispatchEvent(EVENT_RESUME_CLOSE);
    resumePanel_.hide();
    closewin();
    host_.activateSound(true);
}

void LeaveUi::closewin() {
    removeFromParent();
    resumeOn = false;
}

} // namespace zoo
