#pragma once

#include <functional>

// `Mycommander`: entry points of the building actions. Each runs the function it is given.
namespace libs::utils::Mycommander {

using Action = std::function<void()>;

template <class Target>
void build(const Target&, const Action& action) {
    if (action) action();
}
inline void run(const Action& action) {
    if (action) action();
}
inline void Logging(const Action& action) {
    run(action);
}
inline void Quarry(const Action& action) {
    run(action);
}
inline void Mine(const Action& action) {
    run(action);
}
inline void CollectTax(const Action& action) {
    run(action);
}
inline void ArrangeWarehouse(const Action& action) {
    run(action);
}
inline void Donate(const Action& action) {
    run(action);
}

}  // namespace libs::utils::Mycommander
