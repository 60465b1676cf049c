#pragma once

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform {

enum class KeyPhase { Down, Up };

struct KeyEvent {
    std::string keyName;  // "back" for the hardware back key
    KeyPhase phase = KeyPhase::Down;
};

enum class SystemEventType { Start, Suspend, Resume, Exit };

// Application-wide events that are not touches: keys, the life cycle, tapped local notifications and memory
// warnings. A key listener returning true consumes the key.
class SystemEvents {
  public:
    using KeyListener = std::function<bool(const KeyEvent&)>;
    using SystemListener = std::function<void(SystemEventType)>;
    using NotificationListener = std::function<void(const nlohmann::json& custom)>;
    using MemoryListener = std::function<void()>;

    int onKey(KeyListener listener);
    int onSystem(SystemListener listener);
    int onNotification(NotificationListener listener);
    int onMemoryWarning(MemoryListener listener);
    void remove(int id);
    void clear();

    bool key(const KeyEvent& event);
    void system(SystemEventType type);
    void notification(const nlohmann::json& custom);
    void memoryWarning();

  private:
    template <class L>
    struct Entry {
        int id;
        L fn;
    };
    template <class L>
    int add(std::vector<Entry<L>>& list, L fn);

    std::vector<Entry<KeyListener>> keys_;
    std::vector<Entry<SystemListener>> systems_;
    std::vector<Entry<NotificationListener>> notifications_;
    std::vector<Entry<MemoryListener>> memory_;
    int nextId_ = 1;
};

}  // namespace platform
