#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "ClientHooks.hpp"
#include "libs/model/HttpPoster.hpp"
#include "libs/model/StaticDatabase.hpp"
#include "libs/model/Wire.hpp"
#include "platform/log/Logger.hpp"
#include "platform/loop/Lifetime.hpp"

namespace config {
struct Application;
}
namespace ui {
class MasterData;
}

namespace libs::model {

class BaseModel;

// Whose code handles the replies of a model's requests: the screen whose life is current when one is sent, or
// an owner that outlives every screen (the maps, the store, the account), whose requests run under no
// screen's life and reach their completion however the screens came and went.
enum class ReplyOwner { CurrentScreen, Lasting };

// The completion of one command: the decoded reply, absent when the body was empty or not JSON.
struct CustomEvent {
    std::string name = "CET_COMPLETE";
    BaseModel* target = nullptr;
    std::optional<nlohmann::json> data;
};

using Completion = std::function<void(const CustomEvent&)>;

// The client's one channel to the servers: builds each command's body, posts it to the current server base
// with the login cookie, and hands the decoded reply to the completion of the request that sent it. A
// transport failure goes to the server-connection dialog, whose retry sends the same command again to the
// same completion.
//
// A request carries the life of the screen it was sent from (the innermost one still alive when it was sent;
// none for a model of a lasting owner) and the account it was sent for. A reply whose screen has gone runs no
// completion: the user record and the hero list it carries are stored all the same, since the server has
// spent what it spent; a reply for an account that has logged out is dropped whole.
class RequestLayer {
  public:
    static constexpr int64_t kTimeoutMs = 5000;

    // Without `lifetimes` every request is delivered while its model and account live.
    RequestLayer(config::Application& application, ui::MasterData& masterData, ClientHooks& hooks,
                 HttpPoster poster, platform::LifeScopes* lifetimes = nullptr);

    void send(BaseModel& model, const std::string& command, const CommandValues& values, Completion done);
    // The target of a command under the current server base.
    std::string urlFor(const std::string& command) const;

  private:
    // Who a request is for: the screen's life, the account, the model.
    struct Sender {
        platform::LifeWatch life;
        int account = 0;
        std::weak_ptr<bool> modelAlive;
    };
    void post(BaseModel& model, const std::string& command, const CommandValues& values, Completion done,
              const Sender& sender);
    void received(BaseModel& model, const std::string& command, const CommandValues& values, Completion done,
                  const PostReply& reply, const Sender& sender);
    // The records of a reply that reached no screen.
    void storeRecordsOf(const std::string& command, const std::optional<nlohmann::json>& reply);

    config::Application& application_;
    ui::MasterData& masterData_;
    ClientHooks& hooks_;
    HttpPoster poster_;
    platform::LifeScopes* lifetimes_;
    platform::Logger log_{"BaseModel"};
};

// A model instance: sends commands through the request layer and reads the static database.
class BaseModel {
  public:
    BaseModel(RequestLayer& layer, StaticDatabase& db, ReplyOwner owner = ReplyOwner::CurrentScreen)
        : layer_(layer), db_(db), owner_(owner) {}
    virtual ~BaseModel() = default;
    BaseModel(const BaseModel&) = delete;
    BaseModel& operator=(const BaseModel&) = delete;

    void call(const std::string& command, const CommandValues& values, Completion done);
    StaticDatabase& getDb(const std::string& name) { return db_.getDb(name); }

    // The last decoded reply; cleared when a reply or failure arrives.
    std::optional<nlohmann::json> data;
    int inFlight() const { return inFlight_; }
    ReplyOwner replyOwner() const { return owner_; }

  private:
    friend class RequestLayer;
    RequestLayer& layer_;
    StaticDatabase& db_;
    ReplyOwner owner_;
    int inFlight_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace libs::model
