/*
 * Sets itself up once it is on the stage, since the corner, the clamping and the screen to watch
 * all depend on where its holder lies. The corner found by quadrant() decides both the gear's
 * place and the menu's frame. After that, pressing the gear toggles the menu, and watchScreen()
 * checks whether the screen is still the one it was made for.
 */
#include "boot/btn_config.h"

#include "engine/stage.h"

namespace zoo {
namespace {

enum class Gear { closed = 1, open };

} // namespace

BtnConfig::BtnConfig(Stage& stage, const PrivacyPolicy& policy)
    : Clip(stage, "BtnConfigMc"), policy_(policy), menu_(clip("menu")), gear_(clip("btnConfig")) {
    listen(*this, Event::ADDED_TO_STAGE, &BtnConfig::setUp);
}

void BtnConfig::setUp() {
    // setUp() adds the holder to the screen a second time, which could raise the event again and
    // repeat the whole setup.
    unlisten(*this, Event::ADDED_TO_STAGE, &BtnConfig::setUp);
    const Corner corner = quadrant();
    placeGear(corner);
    fillMenu(corner);
    gear_.setButtonMode(true);
    listen(gear_, Event::POINTER_DOWN, &BtnConfig::toggleMenu);

    // Adding the holder again takes it from the timeline, so watchScreen() must remove it.
    screen_ = parent()->parent();
    screenFrame_ = screen_->currentFrame();
    screen_->addChild(parent()->shared_from_this());
    onFrame(*screen_, everyFrame, &BtnConfig::watchScreen);
    listen(stage(), Event::ENTER_FRAME, &BtnConfig::watchScreen);
}

BtnConfig::Corner BtnConfig::quadrant() const {
    const QPointF origin = toStage({});
    // Measured from the middle of the stage in whole units: (100, -50) is top right. A point on
    // either middle line counts as top left, so (100, 0) does too.
    const int x = static_cast<int>(origin.x()) - Stage::stageWidth / 2;
    const int y = static_cast<int>(origin.y()) - Stage::stageHeight / 2;
    if (x > 0 && y != 0)
        return y < 0 ? Corner::topRight : Corner::bottomRight;
    return x < 0 && y > 0 ? Corner::bottomLeft : Corner::topLeft;
}

void BtnConfig::placeGear(Corner corner) {
    constexpr double farOut = 5000;
    Clip& holder = *parent();
    if (policy_.btnConfigMagnetCorner) {
        const bool left = corner == Corner::topLeft || corner == Corner::bottomLeft;
        const bool top = corner == Corner::topLeft || corner == Corner::topRight;
        // Pushes the holder far past the corner, and the clamping below brings the button back to
        // the edge. Without the magnet, the button moves only if it lies too near an edge or
        // outside.
        holder.setPosition({left ? -farOut : farOut, top ? -farOut : farOut});
    }
    holder.setScale(policy_.btnConfigSize);

    const auto keepInside = [this](double position, double gearSize, int stageSize) {
        // A gear 60 wide with a border of -12 gives 30 - 12 - 10 = 8, so its origin stays between
        // 8 and the stage's width less 8.
        const double margin = std::trunc(gearSize / 2) + policy_.btnConfigBorder - 10;
        return std::min(std::max(position, margin), stageSize - margin);
    };
    const QPointF origin = toStage({});
    // Moves the button within the holder, which itself stays far out. The holder's scale must be
    // set before this, because the conversion depends on it.
    setPosition(holder.fromStage({keepInside(origin.x(), gear_.width(), Stage::stageWidth),
                                  keepInside(origin.y(), gear_.height(), Stage::stageHeight)}));
}

// Each corner has two frames of the menu: without the consent button, and with it.
void BtnConfig::fillMenu(Corner corner) {
    const bool withConsent = policy_.btnMainConsent()->scaleX() > 0;
    // Bottom right is corner 2, so its frames are 5 without the consent button and 6 with it.
    menu_.gotoAndStop(1 + 2 * static_cast<int>(corner) + (withConsent ? 1 : 0));
    menu_.clip("btnPrv").addChild(policy_.btnMainPrivacy());
    menu_.clip("btnCns").addChild(policy_.btnMainConsent());
}

void BtnConfig::toggleMenu() {
    menu_.setVisible(!menu_.visible());
    gear_.gotoAndStop(menu_.visible() ? Gear::open : Gear::closed);
}

void BtnConfig::watchScreen() {
    // Called from both the screen's frames and the stage's, so it notices a screen that changes
    // frame as well as one that is gone.
    if (onStage() && screen_ && screen_->isOn(screenFrame_))
        return;
    retire();
    if (parent())
        parent()->removeFromParent();
}

} // namespace zoo
