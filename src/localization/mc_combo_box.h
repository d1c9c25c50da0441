// The language picker: a box with the present flag, above which a grid of all the languages fades
// in. The grid is open while the pointer was last seen on the picker. A mouse therefore opens it by
// resting there, and a finger, which is seen nowhere once lifted, by a tap.
#pragma once

#include "engine/clip.h"
#include "localization/string_engine.h"

namespace zoo {

enum class MenuAlignment { menuAlignmentLeft, menuAlignmentCenter };

class McComboBox : public Clip {
public:
    using ChangeLang = std::function<void(const LocLanguage&)>;

    McComboBox(Stage& stage, StringEngine& loc, ChangeLang changeLang, int flagColumnNum,
               MenuAlignment alignment);

    void addLang(const LocLanguage& lang);
    void redrawChosenLang(const LocLanguage& lang);

private:
    class Row;

    void arrive();
    void depart();
    void followPointer(Event& event);
    void update();
    void choose(const LocLanguage& lang);
    void close();

    StringEngine& loc_;
    ChangeLang changeLang_;
    int columns_;
    MenuAlignment alignment_;
    Clip& grid_;
    bool wantedOpen_ = false;
};

} // namespace zoo
