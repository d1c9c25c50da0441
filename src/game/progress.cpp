/*
 * Keeps the player's progress as named whole numbers in a store, and on opening puts each value
 * that is out of range back to its least.
 */
#include "game/progress.h"

namespace zoo {
namespace {

struct Entry {
    const char* name;
    int least; // also its default
    int most;
};

// In the order of Progress::Key.
constexpr Entry entries[] = {{"levelNum", 1, Progress::stopCount},
                             {"gameCont", Progress::story, Progress::freePlay},
                             {"selectNum3", 0, 1},
                             {"selectChar", 0, 1},
                             {"tentSelect", 0, 1}};

const char* nameOf(Progress::Key key) { return entries[static_cast<int>(key)].name; }

} // namespace

Progress::Progress(Stores& stores) : store_(stores.open("tytty")) {
    // Read before the loop, which may change both values. A levelNum of 0 stands in free play but
    // becomes 1 in the story.
    const bool noStopOpen = get(Key::gameCont) == freePlay && get(Key::levelNum) == 0;
    for (const Entry& entry : entries) {
        // The fallback of -1 lies below each entry's least, so an absent value gets its default.
        const int value = store_.get(entry.name).toInt(-1);
        const bool allowedZero = noStopOpen && entry.name == nameOf(Key::levelNum);
        if ((value < entry.least || value > entry.most) && !allowedZero)
            store_.set(entry.name, entry.least);
    }
    flush();
}

int Progress::get(Key key) const { return store_.get(nameOf(key)).toInt(-1); }

void Progress::set(Key key, int value) { store_.set(nameOf(key), value); }

} // namespace zoo
