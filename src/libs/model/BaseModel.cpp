/*
 * Carries a command from a model to the server and its reply back to the completion. A call goes
 * through send, which fixes whom the request is for, then post, which builds and posts it;
 * received then drops the reply, offers a retry, stores its records only, or delivers it. The same
 * Sender travels through every retry, so a reply is judged against the screen, account and model
 * of the first send.
 */
#include "libs/model/BaseModel.hpp"

#include "cls/utils/JsonRead.hpp"
#include "config.hpp"
#include "platform/store/BoundedJson.hpp"
#include "ui/MasterData.hpp"

namespace libs::model {

RequestLayer::RequestLayer(config::Application& application, ui::MasterData& masterData, ClientHooks& hooks,
                           HttpPoster poster, platform::LifeScopes* lifetimes)
    : application_(application),
      masterData_(masterData),
      hooks_(hooks),
      poster_(std::move(poster)),
      lifetimes_(lifetimes) {}

// The two parts are joined as they stand; no separator is added.
std::string RequestLayer::urlFor(const std::string& command) const {
    return application_.server.url + (isMessageCommand(command) ? application_.server.msgFileName
                                                                : application_.server.gatewayFileName);
}

void RequestLayer::send(BaseModel& model, const std::string& command, const CommandValues& values,
                        Completion done) {
    // A lasting owner, or a layer without lifetimes, gets an empty watch, so no screen's end holds
    // back its reply.
    const bool forScreen = lifetimes_ && model.replyOwner() == ReplyOwner::CurrentScreen;
    Sender sender{forScreen ? lifetimes_->current().innermostAlive() : platform::LifeWatch{},
                  masterData_.accountSession(), model.alive_};
    post(model, command, values, std::move(done), sender);
}

// A retry enters here, not through send, to keep its original sender. The cookie is read anew on
// each pass.
void RequestLayer::post(BaseModel& model, const std::string& command, const CommandValues& values,
                        Completion done, const Sender& sender) {
    const std::string url = urlFor(command);
    const std::string body = buildBody(command, values);
    Headers headers;
    if (!masterData_.Cookie.empty()) headers.emplace_back("Cookie", "vkt=" + masterData_.Cookie);
    if (isSecretCommand(command))
        log_.debug(command);
    else
        log_.debug(command + " " + url + " " + body);
    // Raised before posting, so a poster that answers within the call still finds the request
    // counted.
    ++model.inFlight_;
    poster_(url, body, headers, kTimeoutMs,
            [this, &model, command, values, done = std::move(done), sender](const PostReply& reply) {
                // This must come first: model is captured by reference and dangles once the model
                // is destroyed.
                if (sender.modelAlive.expired()) return;
                received(model, command, values, done, reply, sender);
            });
}

void RequestLayer::received(BaseModel& model, const std::string& command, const CommandValues& values,
                            Completion done, const PostReply& reply, const Sender& sender) {
    --model.inFlight_;
    callHook(hooks_.hideActivityIndicator);
    model.data.reset();
    // Checked before anything is stored, or the old account's records would overwrite those of the
    // next one.
    if (sender.account != masterData_.accountSession()) {
        log_.info(command + " answered after its account logged out: dropped");
        return;
    }
    if (reply.transportFailed) {
        log_.error(command + " failed", reply.error);
        if (!hooks_.serverConnect || sender.life.ended()) return;
        hooks_.serverConnect(false, [this, &model, command, values, done, sender] {
            // The dialog may be answered much later, so model and account are checked again before
            // model is used.
            if (!sender.modelAlive.expired() && sender.account == masterData_.accountSession())
                post(model, command, values, done, sender);
        });
        return;
    }
    // Any answer counts as connected, whatever its status; the status is only logged.
    callHook(hooks_.serverConnect, true, nullptr);
    log_.info(command + " " + std::to_string(reply.status));
    std::optional<nlohmann::json> decoded;
    if (!reply.body.empty()) {
        nlohmann::json parsed = platform::parseBoundedJson(reply.body);
        // Invalid JSON leaves decoded empty, so completions see it just like an empty body.
        if (!parsed.is_discarded()) decoded = std::move(parsed);
    }
    if (!isSecretCommand(command)) log_.debug(command + " reply", reply.body);
    if (sender.life.ended()) {
        storeRecordsOf(command, decoded);
        return;
    }
    model.data = decoded;
    // The event has its own copy of the reply, so it stays intact if the completion changes
    // model.data.
    const CustomEvent event{"CET_COMPLETE", &model, decoded};
    if (lifetimes_)
        lifetimes_->runUnder(sender.life, [&] { done(event); });
    else
        done(event);
}

void RequestLayer::storeRecordsOf(const std::string& command, const std::optional<nlohmann::json>& reply) {
    log_.info(command + " answered after its screen was left: only its records are stored");
    if (!reply) return;
    // Without a User object nothing is stored, not even a hero list in the same reply.
    const nlohmann::json* user = cls::utils::jsonField(*reply, "User");
    if (!user || !user->is_object()) return;
    masterData_.update(*user);
    // A hero list beside a user record is the player's own (a list of visitors comes alone).
    masterData_.updateHeroesFrom(*reply);
}

void BaseModel::call(const std::string& command, const CommandValues& values, Completion done) {
    layer_.send(*this, command, values, std::move(done));
}

}  // namespace libs::model
