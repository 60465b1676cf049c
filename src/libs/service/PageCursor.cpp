/*
 * Builds the requests for the neighbouring pages from the ids of the first and last entry held,
 * and swaps those entries only for a reply that is a non-empty array.
 */
#include "libs/service/PageCursor.hpp"

#include "cls/utils/JsonRead.hpp"

namespace libs::service {

int64_t PageCursor::entryId(std::size_t index) const {
    return cls::utils::jsonInt(data_[index], idKey_);
}

PageCursor::Request PageCursor::before() const {
    if (data_.empty()) return newest();
    // Shown page 3 gives page 2 here, anchored at the first entry's id.
    return {entryId(0), kBefore, shown_.page - 1};
}

PageCursor::Request PageCursor::after() const {
    if (data_.empty()) return newest();
    return {entryId(data_.size() - 1), kAfter, shown_.page + 1};
}

bool PageCursor::received(const Request& request, const nlohmann::json& reply) {
    if (!reply.is_array() || reply.empty()) return false;
    shown_ = request;
    data_ = reply;
    return true;
}

}  // namespace libs::service
