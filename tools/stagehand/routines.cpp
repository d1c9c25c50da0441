#include "stagehand/routines.h"

#include "stagehand/doctor_routines.h"
namespace zoo {
namespace {

// Screens on which following the guide is not enough.
const std::map<std::string_view, Routine> routines{
    {"s1", packTheBox},
    {"lev1", dressTheDoctor},
    {"lev_01", dressTheDoctor},
    {"cong", pressReplay},
    {"", [](Player& player) { player.game().scene().gotoAndStop("start"); }},
};

// Topmost first. Each returns whether its overlay is up.
const std::vector<bool (*)(Player&)> overlays{};

} // namespace

Routine routineFor(std::string_view label) {
    const auto found = routines.find(label);
    return found == routines.end() ? followTheGuide : found->second;
}

bool answerOverlay(Player& player) {
    return std::ranges::any_of(overlays, [&](auto answer) { return answer(player); });
}

void followTheGuide(Player& player) {
    if (player.tapIfSeen("nextmc"))
        return;
    if (const auto target = player.arrowTarget())
        player.seesAll("rubHint").empty() ? player.tap(*target) : player.rub(*target);
}

} // namespace zoo
