#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "libs/model/TownModel.hpp"
#include "libs/service/GameService.hpp"

namespace libs::service {

// The mail window: system news and item mail, letters received and sent, and writing letters. The lists
// come a page at a time (anchor 0 and direction 0 for the newest page) as bare lists of mail entries, as they
// came.
class NewsService : public GameService {
  public:
    // Mail kinds.
    static constexpr int kSystem = 0;
    static constexpr int kItem = 1;
    static constexpr int kReceived = 2;
    static constexpr int kSent = 3;
    // Between a letter's title and its body.
    static constexpr const char* kLetterSeparator = "::s::";

    explicit NewsService(const libs::model::ModelContext& context) : model_(context) {}

    void getNews(int kind, int64_t anchorId, int direction, ServiceCallback callback);
    void deleteNews(int kind, const std::vector<int64_t>& ids, ServiceCallback callback);
    // Takes the item attached to a mail: reply or code, a success reply carrying `User`.
    void takeItem(int64_t mailId, ServiceCallback callback);
    void getLetter(int kind, int64_t anchorId, int direction, ServiceCallback callback);
    void deleteLetter(int kind, const std::vector<int64_t>& ids, ServiceCallback callback);
    // The callback gets the reply's code only.
    void SendMsgName(const std::string& name, const std::string& text, ServiceCallback callback);
    void SendMsg(const std::string& first, const std::string& second, ServiceCallback callback);
    void getNewsCount(int kind, ServiceCallback callback);
    void getLetterCount(int kind, ServiceCallback callback);
    // True while a request of this service waits for its reply.
    bool getActive() const { return waiting_ > 0; }

    static std::string letterText(const std::string& title, const std::string& body) {
        return title + kLetterSeparator + body;
    }
    // A letter's `Msg` as title and body; all of it is the title when it has no separator.
    static std::pair<std::string, std::string> splitLetter(const std::string& msg);

  private:
    void sendTracked(const libs::model::Command& command, Delivery delivery, ServiceCallback callback);

    libs::model::TownModel model_;
    int waiting_ = 0;
};

}  // namespace libs::service
