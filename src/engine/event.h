// Events and who hears them.
//
// An Owner listens to an EventDispatcher with one of its member functions. A listener is known by
// that pair, so adding it twice adds it once, and it goes away with its owner. Higher priorities
// run first. A handler may add and remove listeners; one that throws ends only itself.
#pragma once

#include <QPointF>
#include <QString>

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zoo {

class Clip;
class Owner;

enum class Key { back, menu, search, other };

struct Event {
    // These go to the clip under the pointer and bubble up to the stage.
    static constexpr std::string_view POINTER_DOWN = "pointerDown";
    static constexpr std::string_view POINTER_UP = "pointerUp";
    static constexpr std::string_view POINTER_MOVE = "pointerMove";
    static constexpr std::string_view POINTER_OUT = "pointerOut";
    static constexpr std::string_view CLICK = "click";
    // These go to the one node they concern.
    static constexpr std::string_view ROLL_OVER = "rollOver";
    static constexpr std::string_view ROLL_OUT = "rollOut";
    static constexpr std::string_view ADDED_TO_STAGE = "addedToStage";
    static constexpr std::string_view REMOVED_FROM_STAGE = "removedFromStage";
    // These go to the stage.
    static constexpr std::string_view ENTER_FRAME = "enterFrame";
    static constexpr std::string_view KEY_DOWN = "keyDown";
    static constexpr std::string_view ACTIVATE = "activate";
    static constexpr std::string_view DEACTIVATE = "deactivate";
    static constexpr std::string_view EXITING = "exiting";

    explicit Event(std::string_view eventType) : type(eventType) {}

    // Keeps the event from the clips further up.
    void stopPropagation() { stopped = true; }
    // Keeps it from the remaining listeners of this dispatcher too.
    void stopImmediatePropagation() { stopped = stoppedAtOnce = true; }
    void preventDefault() { defaultPrevented = true; }

    std::string_view type;
    Clip* target = nullptr;        // what the pointer is on
    Clip* currentTarget = nullptr; // whose listener is running
    QPointF position;              // of the pointer, in stage units
    Key key = Key::other;
    bool stopped = false;
    bool stoppedAtOnce = false;
    bool defaultPrevented = false;
};

// Runs a handler; if it throws, logs that and returns.
void runGuarded(const std::function<void()>& handler);

class EventDispatcher {
public:
    void dispatchEvent(Event& event);
    void dispatchEvent(std::string_view type);
    bool hasEventListener(std::string_view type) const;

private:
    friend class Owner;

    using MemberKey = std::array<char, sizeof(void (Event::*)())>;
    struct Listener {
        std::string type;
        const Owner* owner;
        MemberKey member;
        int priority;
        std::weak_ptr<void> alive;
        std::function<void(Event&)> call;
    };

    void add(Listener listener);
    void remove(std::string_view type, const Owner* owner, const MemberKey& member);

    std::vector<std::shared_ptr<Listener>> listeners_;
};

class Owner {
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    virtual ~Owner() = default;

    // The handler is a member function of this object that takes the Event, or nothing.
    template <class Self, class... Args>
    void listen(EventDispatcher& source, std::string_view type, void (Self::*handler)(Args...),
                int priority = 0) {
        auto call = [self = static_cast<Self*>(this), handler]([[maybe_unused]] Event& event) {
            if constexpr (sizeof...(Args) == 0)
                (self->*handler)();
            else
                (self->*handler)(event);
        };
        source.add({std::string(type), this, keyOf(handler), priority, alive_, call});
    }

    template <class Self, class... Args>
    void unlisten(EventDispatcher& source, std::string_view type, void (Self::*handler)(Args...)) {
        source.remove(type, this, keyOf(handler));
    }

    // Expires when this object ends.
    std::weak_ptr<void> lifetime() const { return alive_; }

    // Ends its listeners, timers and scripts for good, ahead of its destruction.
    void retire() { alive_.reset(); }

private:
    template <class Member>
    static EventDispatcher::MemberKey keyOf(Member member) {
        EventDispatcher::MemberKey key{};
        static_assert(sizeof member == sizeof key);
        std::memcpy(key.data(), &member, sizeof member);
        return key;
    }

    std::shared_ptr<void> alive_ = std::make_shared<char>();
};

// A pointer that becomes null when the object ends. Use it to remember a clip across events.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* object) : object_(object), alive_(object ? object->lifetime() : std::weak_ptr<void>()) {}

    T* get() const { return alive_.expired() ? nullptr : object_; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!get())
            throw std::logic_error("use of an object that no longer exists");
        return *object_;
    }

private:
    T* object_ = nullptr;
    std::weak_ptr<void> alive_;
};

} // namespace zoo
