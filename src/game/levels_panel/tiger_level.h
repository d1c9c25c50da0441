// The tiger, first patient of the story (scenes/tiger.xml).
//
// The examination washes his mud off, listens to his heart, takes his temperature and scans his
// tummy, with an info card for each finding. The treatment is a tablet, an injection, and a towel
// for his brow when the fever breaks. Free play gives one of the two, or a meal.
#pragma once

#include "game/levels_panel/panel_level.h"

namespace zoo {

class TigerLevel : public PanelLevel {
public:
    explicit TigerLevel(GameScene& scene);
    void enter() override;

private:
    // The examination.
    void startFunc1();
    void startFunc2();
    void startFunc3();
    void startFunc4();
    void startFunc41();
    void startFunc42();
    void startFunc5();
    void startFunc61();
    void startFunc62();
    void startFunc7();
    void startFunc8();
    void startFunc9();
    void startFunc10();
    void startFunc11();
    void startFunc61z();
    void startFunc62z();

    // The treatment, and the end.
    void startFunc111();
    void startFunc12();
    void startFunc13();
    void startFunc14();
    void startFunc15();
    void startFunc16();
    void startFunc17();
    void startFunc18();
    void startFunc19();
    void startFunc20();
    void startFunc21();
    void startFunc22();
    void startFunc23();

    // Press, release and move.
    void downfunA1(Event& event);
    void upfunA1();
    void moveFunA1();

    void pressIcon(const Event& event);
    void pressScanner(const Event& event);
    void pressInjection(const Event& event);
    void finishRub(std::string_view iconName, std::string_view mood);
    void playUseSounds();

    Clip& patient() const { return clip("bgMcc1.tigercc1"); }
    Clip& patient(std::string_view part) const { return patient().clip(part); }
};

} // namespace zoo
