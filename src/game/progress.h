// Where the player stands, kept in the store "tytty". A change waits in memory for the next flush.
#pragma once

#include "platform/stores.h"

namespace zoo {

class Progress {
public:
    enum class Key {
        levelNum,   // the story's open stop, 1 to 10; 0 in free play
        gameCont,   // story or freePlay
        selectNum3, // 1 once the van's first drive has ended
        selectChar, // 1 once that drive has led to the dress-up
        tentSelect, // 1 when a level is finished and the map is to open the next stop
    };
    static constexpr int story = 1;
    static constexpr int freePlay = 2;
    static constexpr int stopCount = 10;

    // Stores the default of each value that is missing, of the wrong type or out of range.
    explicit Progress(Stores& stores);

    int get(Key key) const;
    void set(Key key, int value);
    void flush() { store_.flush(); }

    bool inStory() const { return get(Key::gameCont) == story; }

private:
    Store& store_;
};

} // namespace zoo
