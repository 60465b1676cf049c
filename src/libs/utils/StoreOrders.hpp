#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "libs/utils/StoreProofs.hpp"
#include "platform/log/Logger.hpp"
#include "platform/store/Files.hpp"

namespace libs::utils {

// The purchases the client asked of the purchase service, each under a tag of its own that the store hands
// back with the purchase's transaction, with whom it credits and which account paid. They are written to the
// device, so the binding outlives the screen that asked, the process and the account, until the purchase is
// credited or cancelled; a device that cannot keep them holds them while the process lives. A purchase
// refused for good stays, marked so. The file is owner-only and replaced atomically.
class StoreOrders {
  public:
    static constexpr const char* kFileName = "store-orders.json";

    struct Order {
        std::string tag;
        std::string productId;
        StoreProofs::Recipient recipient = StoreProofs::Recipient::Oneself;
        int64_t friendId = 0;
        std::string name;
        std::string owner;  // StoreProofs::ownerOf; empty: whoever plays
        bool refused = false;
    };

    explicit StoreOrders(platform::Files files);

    // Keeps a new order under a fresh tag, which it returns with.
    Order add(Order order);
    // Keeps the order under its tag, replacing the one kept there.
    void keep(const Order& order);
    std::optional<Order> find(const std::string& tag) const;
    void remove(const std::string& tag);
    const std::vector<Order>& all() const { return orders_; }

  private:
    void save() const;

    platform::Files files_;
    std::vector<Order> orders_;
    int nextTag_ = 1;
    platform::Logger log_{"StoreOrders"};
};

}  // namespace libs::utils
