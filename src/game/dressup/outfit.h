// An outfit has five categories with six choices each. Three of each six start locked.
#pragma once

#include <array>

namespace zoo {

// Also the frames of the clips that show one doctor or the other.
enum class Doctor { none, girl, boy };

namespace outfit {

// The numbers in the names of clips: item2 is the hat slot, obj25 the fifth hat.
enum Category { dress = 1, hat, mask, shoe, tool };

inline constexpr std::array categories{dress, hat, mask, shoe, tool};
inline constexpr int choiceCount = 6;

constexpr std::array<int, 3> lockedChoices(Category category) {
    return {1, category == mask ? 4 : 3, 5};
}

// What follows "obj" or "mcAd" in the name of a choice or of its lock.
constexpr int clipNumber(Category category, int choice) { return 10 * category + choice; }

} // namespace outfit
} // namespace zoo
