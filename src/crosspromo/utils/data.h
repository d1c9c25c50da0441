// The client's own store. Its one key, "UDID", tells a first start from the later ones.
#pragma once

#include "platform/stores.h"

namespace zoo {

class Data {
public:
    explicit Data(Stores& stores) : store_(stores.open("TallyVine_data")) {}

    void save(const QString& name, const QJsonValue& value) {
        store_.set(name, value);
        store_.flush();
    }
    // Undefined when the key is absent.
    QJsonValue load(const QString& name) const { return store_.get(name); }
    void clear() {
        store_.clear();
        store_.flush();
    }

private:
    Store& store_;
};

} // namespace zoo
