/*
 * Keeps an app group's texts in a store, and answers native plugin calls from a table of results.
 */
#include "simulated/simulated_sharing.h"

#include <stdexcept>

namespace zoo {

// The group is opened before initialised() runs, so the callback can already read and write
// values. It runs within this call, so there is nothing pending and the Handle is empty.
Handle SimulatedAppGroup::setup(int, const QString& groupIdentifier, Sharing,
                                std::function<void()> initialised) {
    group_ = &stores_.open(groupIdentifier);
    initialised();
    return {};
}

// Gives nullopt both before setup() and for a key that was never set.
std::optional<QString> SimulatedAppGroup::value(const QString& key) const {
    if (!group_ || !group_->has(key))
        return std::nullopt;
    return group_->get(key).toString();
}

bool SimulatedAppGroup::setValue(const QString& key, const QString& value) {
    if (!group_)
        return false;
    group_->set(key, value);
    return group_->flush();
}

class SimulatedPlugins::Context : public NativeContext {
public:
    explicit Context(SimulatedPlugins& plugins) : plugins_(plugins) {}

    // Noted before the lookup, so failed calls are listed too. An entry with an empty value still
    // succeeds, as "addEventListener" does, since only the key is looked for.
    QVariant call(const QString& name, const QString& argument) override {
        plugins_.calls << name + '(' + argument + ')';
        if (!plugins_.results.contains(name))
            throw std::runtime_error("the native call failed");
        return plugins_.results.value(name);
    }

private:
    SimulatedPlugins& plugins_;
};

std::shared_ptr<NativeContext> SimulatedPlugins::createContext(const QString& id) {
    if (id != "com.tallyvine.Plugin")
        return nullptr;
    auto context = std::make_shared<Context>(*this);
    // Held weakly, so the context lives only as long as its users keep it. After that sendStatus()
    // does nothing.
    latest_ = context;
    return context;
}

void SimulatedPlugins::sendStatus(const QString& code, const QString& level) const {
    if (const auto context = latest_.lock(); context && context->onStatus)
        context->onStatus(code, level);
}

} // namespace zoo
