/*
 * Makes the game's string engine and remembers the living one, through which the dialogs reach a
 * second engine that it owns.
 */
#include "localization/localization_gametitle.h"

namespace zoo {
namespace {

constexpr int flagColumns = 2;

LocalizationGAMETITLE* living = nullptr;

} // namespace

LocalizationGAMETITLE::LocalizationGAMETITLE(Stage& stage, Platform& platform)
    : Localization(stage, platform, flagColumns, MenuAlignment::menuAlignmentLeft), stage_(stage),
      platform_(platform) {
    loadTables("game/LocalizationGAMETITLE");
    living = this;
}

LocalizationGAMETITLE::~LocalizationGAMETITLE() {
    // The dialogs' table ends after its owner's destructor has run, and must not clear a pointer
    // that is no longer its own.
    if (living == this)
        living = nullptr;
}

LocalizationGAMETITLE& LocalizationGAMETITLE::instance() {
    if (!living)
        throw std::logic_error("the game's string table has not been made");
    LocalizationGAMETITLE& owner = *living;
    if (!owner.forDialogs_) {
        owner.forDialogs_ = std::make_unique<LocalizationGAMETITLE>(owner.stage_, owner.platform_);
        // The constructor has just pointed this at the dialogs' table, so it is set back to the
        // owner.
        living = &owner;
    }
    return *owner.forDialogs_;
}

} // namespace zoo
