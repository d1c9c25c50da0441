// The promotion client's three texts, from strings/crosspromo. The client makes and owns the table.
#pragma once

#include "crosspromo/localization/localization_vyn.h"

namespace zoo {

class LocTALLYVINE : public LocalizationVyn {
public:
    static constexpr const char* IDS_TR_NEW = "IDS_TR_NEW";
    static constexpr const char* IDS_TR_INSTALL = "IDS_TR_INSTALL";
    static constexpr const char* IDS_TR_MORE_GAMES = "IDS_TR_MORE_GAMES";

    explicit LocTALLYVINE(Platform& platform);

    // Both throw while there is no table.
    static LocTALLYVINE& INS();
    static LocTALLYVINE& instance() { return INS(); }
};

} // namespace zoo
