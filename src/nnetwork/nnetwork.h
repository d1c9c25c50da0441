// The offline notice: `NNetwork(stage).showDialog()`. The dialog then belongs to its container, and
// stays there until one of its own two buttons is pressed.
#pragma once

#include "engine/clip.h"

namespace zoo {

class NNetworkDialog : public Clip {
public:
    explicit NNetworkDialog(Stage& stage);

    void closeDialog() { removeFromParent(); }
};

class NNetwork {
public:
    explicit NNetwork(Clip& dsp);

    // In the middle of the stage, on top.
    void showDialog();

private:
    Clip& container_;
    std::shared_ptr<NNetworkDialog> dialog_;
};

} // namespace zoo
