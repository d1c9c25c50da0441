#include "crosspromo/app_group.h"

namespace zoo {
namespace {

// The same in all of the maker's games.
constexpr int setupValue = 31415926;

} // namespace

void AppGroup::init() {
    if (setup_ || !platform_.appGroup)
        return;
    setup_ = platform_.appGroup->setup(setupValue, GROUP_IDENTIFIER,
                                       AppGroupDefaults::Sharing::contentProvider,
                                       [this] { enabled_ = platform_.device.facts().isApple(); });
}

} // namespace zoo
