// A view of one of the samples, standing for what a device would put over the application. It stays
// above whatever the game adds, and takes every press and key. Its buttons and BACK close it.
#pragma once

#include "engine/clip.h"

namespace zoo {

class SampleView : public Clip {
public:
    enum class Kind {
        dialog,     // the application stays active beneath it
        fullScreen, // the application is in the background until it closes
    };

    // Puts it on the stage, named after its symbol.
    static SampleView& open(Stage& stage, std::string_view symbol, Kind kind);

    SampleView(Stage& stage, std::string_view symbol, Kind kind);

    // A click on that clip closes the view at the next frame, and then runs `then`.
    void onButton(std::string_view name, std::function<void()> then);
    // The same for the BACK key, which is otherwise ignored.
    void onBack(std::function<void()> then) { onBack_ = std::move(then); }

private:
    void stayOnTop();
    void onClick(Event& event);
    void onKey(Event& event);
    void closeIfAsked();

    Kind kind_;
    std::map<const Clip*, std::function<void()>> buttons_;
    std::function<void()> onBack_;
    std::function<void()> chosen_;
};

} // namespace zoo
