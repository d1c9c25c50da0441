/*
 * Loads the text tables on construction and records the newest object as the one INS() returns.
 */
#include "crosspromo/localization/loc_tallyvine.h"

namespace zoo {
namespace {

Ref<LocTALLYVINE> living;

} // namespace

LocTALLYVINE::LocTALLYVINE(Platform& platform) : LocalizationVyn(platform) {
    loadTables("crosspromo/LocTALLYVINE");
    living = this;
}

LocTALLYVINE& LocTALLYVINE::INS() { return *living; }

} // namespace zoo
