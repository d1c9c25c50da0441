/*
 * Builds the notice once, lets either of its buttons take it off its parent, and centres it afresh
 * at every showing.
 */
#include "nnetwork/nnetwork.h"

#include "engine/stage.h"

namespace zoo {

NNetworkDialog::NNetworkDialog(Stage& stage) : Clip(stage, "NNetworkDialogMc") {
    setName("offlineNotice");
    setNeedsCursor(true);
    for (const char* name : {"okBtn", "closeBtn"}) {
        clip(name).setButtonMode(true);
        listen(clip(name), Event::POINTER_DOWN, &NNetworkDialog::closeDialog);
    }
}

NNetwork::NNetwork(Clip& dsp)
    : container_(dsp), dialog_(std::make_shared<NNetworkDialog>(dsp.stage())) {}

void NNetwork::showDialog() {
    // The free space is halved: a dialog 600 wide on a stage 1000 wide starts at 200.
    dialog_->setPosition(
        {(Stage::stageWidth - dialog_->width()) / 2, (Stage::stageHeight - dialog_->height()) / 2});
    container_.addChild(dialog_);
}

} // namespace zoo
