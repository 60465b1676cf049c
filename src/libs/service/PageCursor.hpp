#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

namespace libs::service {

// The page a paged list shows (friends, requests, mail): the anchor id and direction it was asked with, its
// entries and its number. Anchor 0 with direction 0 asks for the newest page; the first entry's id with
// direction 0 for the page before (newer entries), the last entry's id with direction 1 for the page after
// (older ones). A reply without entries means there is no such page, and the page shown stays.
class PageCursor {
  public:
    static constexpr int kBefore = 0;
    static constexpr int kAfter = 1;

    struct Request {
        int64_t anchorId = 0;
        int direction = kBefore;
        int page = 1;
    };

    // `idKey` names the entries' id field ("Id" for mail, "FriendId" for friends).
    explicit PageCursor(std::string idKey) : idKey_(std::move(idKey)) {}

    static Request newest() { return {}; }
    Request before() const;
    Request after() const;
    // Takes the reply to a request; true when it became the page shown.
    bool received(const Request& request, const nlohmann::json& reply);
    void reset() { *this = PageCursor(idKey_); }

    int64_t id() const { return shown_.anchorId; }
    int status() const { return shown_.direction; }
    int page() const { return shown_.page; }
    const nlohmann::json& data() const { return data_; }

  private:
    int64_t entryId(std::size_t index) const;

    std::string idKey_;
    Request shown_;
    nlohmann::json data_ = nlohmann::json::array();
};

}  // namespace libs::service
