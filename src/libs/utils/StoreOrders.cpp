/*
 * Keeps store orders in memory and mirrors them to a JSON file in the documents directory. The
 * constructor loads the file; add, keep and remove change the list and then have save rewrite the
 * whole file, so the orders outlast a restart. An order is known by its tag, which add makes and
 * the caller uses from then on.
 */
#include "libs/utils/StoreOrders.hpp"

#include <algorithm>
#include <chrono>

#include "cls/utils/JsonRead.hpp"

namespace libs::utils {

using nlohmann::json;

namespace {

constexpr const char* kUnreadableName = "store-orders.unreadable.json";

// The keys must match those fromJson reads. The recipient is stored as its number, so changing the
// enum's values would change the meaning of files already written.
json toJson(const StoreOrders::Order& order) {
    return {{"tag", order.tag},
            {"productId", order.productId},
            {"recipient", static_cast<int>(order.recipient)},
            {"friendId", order.friendId},
            {"name", order.name},
            {"owner", order.owner},
            {"refused", order.refused}};
}

std::optional<StoreOrders::Order> fromJson(const json& entry) {
    using cls::utils::jsonText;
    StoreOrders::Order order{.tag = jsonText(entry, "tag"),
                             .productId = jsonText(entry, "productId"),
                             .friendId = cls::utils::jsonInt(entry, "friendId"),
                             .name = jsonText(entry, "name"),
                             .owner = jsonText(entry, "owner"),
                             .refused = entry.value("refused", false) == true};
    const int recipient = cls::utils::jsonInt32(entry, "recipient", -1);
    // A missing recipient falls back to -1 and is refused like any number outside the enum. The
    // check takes Named as the highest value, so a recipient added after it needs a new bound.
    if (order.tag.empty() || recipient < 0 || recipient > static_cast<int>(StoreProofs::Recipient::Named))
        return std::nullopt;
    order.recipient = static_cast<StoreProofs::Recipient>(recipient);
    return order;
}

}  // namespace

StoreOrders::StoreOrders(platform::Files files) : files_(std::move(files)) {
    const auto text = files_.read(platform::DirectoryKind::Documents, kFileName);
    if (!text) return;
    // Parses without exceptions: broken text gives a discarded value, which is no array, so the
    // test below catches it along with JSON of another type.
    const json entries = json::parse(*text, nullptr, false);
    if (!entries.is_array()) {
        log_.warn("the kept store orders do not parse; they are set aside");
        // The next save replaces the original file, so its text is copied first. A copy from an
        // earlier run is left as it is.
        if (!files_.exists(platform::DirectoryKind::Documents, kUnreadableName))
            files_.write(platform::DirectoryKind::Documents, kUnreadableName, *text);
        return;
    }
    // Entries that fromJson refuses are left out, and so are gone from the file after the next
    // save.
    for (const json& entry : entries)
        if (auto order = fromJson(entry)) orders_.push_back(std::move(*order));
}

// Replaces whatever tag the order came with; the returned copy carries the new one. The clock sets
// runs apart, and the counter sets apart orders made at the same clock reading.
StoreOrders::Order StoreOrders::add(Order order) {
    // Tags stay unique across runs.
    order.tag = "order-" + std::to_string(std::chrono::system_clock::now().time_since_epoch().count()) + "-" +
                std::to_string(nextTag_++);
    orders_.push_back(order);
    save();
    return order;
}

// Overwrites the order with the same tag in its place, or appends it if the tag is unknown; unlike
// add, it keeps the tag given.
void StoreOrders::keep(const Order& order) {
    const auto it = std::find_if(orders_.begin(), orders_.end(),
                                 [&](const Order& kept) { return kept.tag == order.tag; });
    if (it == orders_.end())
        orders_.push_back(order);
    else
        *it = order;
    save();
}

std::optional<StoreOrders::Order> StoreOrders::find(const std::string& tag) const {
    const auto it =
        std::find_if(orders_.begin(), orders_.end(), [&](const Order& kept) { return kept.tag == tag; });
    if (it == orders_.end()) return std::nullopt;
    return *it;
}

void StoreOrders::remove(const std::string& tag) {
    // An unknown tag erases nothing, and then the file is not written.
    if (std::erase_if(orders_, [&](const Order& kept) { return kept.tag == tag; }) > 0) save();
}

void StoreOrders::save() const {
    const bool written = [&] {
        // With no orders left the file is removed, and the constructor then starts with an empty
        // list.
        if (orders_.empty()) return files_.remove(platform::DirectoryKind::Documents, kFileName);
        json entries = json::array();
        for (const Order& order : orders_) entries.push_back(toJson(order));
        return files_.write(platform::DirectoryKind::Documents, kFileName, entries.dump());
    }();
    // A failed write leaves the list untouched, so the next save tries again with all orders.
    if (!written) log_.error("the store orders could not be kept; they are held while the client runs");
}

}  // namespace libs::utils
