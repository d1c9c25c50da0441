// Which outfit categories each doctor has unlocked, kept in the store "mossbay". It has a key for
// each locked choice, such as "hatBoy3", though the three of a category only ever open together.
#pragma once

#include "game/dressup/outfit.h"
#include "platform/stores.h"

namespace zoo {

class UnlockStore {
public:
    // Sets the missing keys to 0, in memory only.
    explicit UnlockStore(Stores& stores);

    bool unlocked(Doctor doctor, outfit::Category category) const;
    // For good: it is on disk when this returns.
    void unlock(Doctor doctor, outfit::Category category);

private:
    Store& store_;
};

} // namespace zoo
