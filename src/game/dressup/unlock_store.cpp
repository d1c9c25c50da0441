/*
 * Turns a doctor and category into a group of store keys and handles them together: missing or
 * null keys start at 0, unlocking writes 1 to the whole group, and one set key is enough for
 * unlocked().
 */
#include "game/dressup/unlock_store.h"

#include <QStringList>

namespace zoo {
namespace {

QStringList keysOf(Doctor doctor, outfit::Category category) {
    constexpr std::array words{"dressup", "hat", "mask", "shoe", "tool"};
    // Categories count from 1: category 2 with the boy gives "hatBoy".
    const QString stem = QString(words.at(category - 1)) + (doctor == Doctor::boy ? "Boy" : "Girl");
    QStringList keys;
    for (const int choice : outfit::lockedChoices(category))
        keys << stem + QString::number(choice);
    return keys;
}

} // namespace

UnlockStore::UnlockStore(Stores& stores) : store_(stores.open("mossbay")) {
    for (const Doctor doctor : {Doctor::girl, Doctor::boy})
        for (const outfit::Category category : outfit::categories)
            for (const QString& key : keysOf(doctor, category))
                if (!store_.has(key) || store_.get(key).isNull())
                    store_.set(key, 0);
}

bool UnlockStore::unlocked(Doctor doctor, outfit::Category category) const {
    // A non-zero number or a true value both count.
    return std::ranges::any_of(keysOf(doctor, category), [this](const QString& key) {
        return store_.get(key).toInt() != 0 || store_.get(key).toBool();
    });
}

void UnlockStore::unlock(Doctor doctor, outfit::Category category) {
    for (const QString& key : keysOf(doctor, category))
        store_.set(key, 1);
    store_.flush();
}

} // namespace zoo
