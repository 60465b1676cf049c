/*
 * Keeps four lists of listeners, one per kind of event, and calls them in the order they were
 * added. One id counter serves the four lists, so remove needs only the id. Dispatch walks a copy
 * of the list, which lets a listener add or remove listeners while it is being called.
 */
#include "platform/input/SystemEvents.hpp"

#include <algorithm>

namespace platform {

template <class L>
int SystemEvents::add(std::vector<Entry<L>>& list, L fn) {
    list.push_back({nextId_, std::move(fn)});
    return nextId_++;
}

int SystemEvents::onKey(KeyListener listener) {
    return add(keys_, std::move(listener));
}
int SystemEvents::onSystem(SystemListener listener) {
    return add(systems_, std::move(listener));
}
int SystemEvents::onNotification(NotificationListener listener) {
    return add(notifications_, std::move(listener));
}
int SystemEvents::onMemoryWarning(MemoryListener listener) {
    return add(memory_, std::move(listener));
}

// An unknown id, or one already removed, changes nothing.
void SystemEvents::remove(int id) {
    const auto byId = [id](const auto& e) { return e.id == id; };
    std::erase_if(keys_, byId);
    std::erase_if(systems_, byId);
    std::erase_if(notifications_, byId);
    std::erase_if(memory_, byId);
}

// The id counter runs on, so an id from before the clear cannot match a later listener.
void SystemEvents::clear() {
    keys_.clear();
    systems_.clear();
    notifications_.clear();
    memory_.clear();
}

bool SystemEvents::key(const KeyEvent& event) {
    // A listener removed during this event is still called from the copy; one added now first
    // hears the next event.
    const auto snapshot = keys_;
    for (const auto& e : snapshot)
        if (e.fn(event)) return true;
    return false;
}

void SystemEvents::system(SystemEventType type) {
    const auto snapshot = systems_;
    for (const auto& e : snapshot) e.fn(type);
}

void SystemEvents::notification(const nlohmann::json& custom) {
    const auto snapshot = notifications_;
    for (const auto& e : snapshot) e.fn(custom);
}

void SystemEvents::memoryWarning() {
    const auto snapshot = memory_;
    for (const auto& e : snapshot) e.fn();
}

}  // namespace platform
