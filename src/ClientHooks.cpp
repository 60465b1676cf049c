#include "ClientHooks.hpp"

namespace {

// A slot's function with the mark of the life that filled it.
struct HeldSlot {
    std::function<void()> fn;
    std::shared_ptr<const int> mark;
    void operator()() const { fn(); }
};

}  // namespace

void holdTutorialSlot(platform::LifeScopes& lifetimes, std::function<void()>& slot,
                      std::function<void()> fn) {
    auto mark = std::make_shared<const int>(0);
    slot = HeldSlot{std::move(fn), mark};
    lifetimes.current().atEnd([&slot, mark] {
        const HeldSlot* held = slot.target<HeldSlot>();
        if (held && held->mark == mark) slot = nullptr;
    });
}
