// The store that the maker's games share on Mac and iOS. It is set up wherever the device has one,
// and enabled only on those two.
#pragma once

#include "platform/app_group_defaults.h"
#include "platform/platform.h"

namespace zoo {

class AppGroup {
public:
    static constexpr const char* GROUP_IDENTIFIER = "group.norvessa";

    explicit AppGroup(Platform& platform) : platform_(platform) {}

    // Only the first call does anything.
    void init();
    bool isEnabled() const { return enabled_; }

    // For use once it is enabled.
    std::optional<QString> getKeyValue(const QString& key) const {
        return platform_.appGroup->value(key);
    }
    bool setKeyValue(const QString& key, const QString& val) {
        return platform_.appGroup->setValue(key, val);
    }

private:
    Platform& platform_;
    std::optional<Handle> setup_;
    bool enabled_ = false;
};

} // namespace zoo
