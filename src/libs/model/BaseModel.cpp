#include "libs/model/BaseModel.hpp"

#include "config.hpp"
#include "platform/store/BoundedJson.hpp"
#include "ui/MasterData.hpp"

namespace libs::model {

RequestLayer::RequestLayer(config::Application& application, ui::MasterData& masterData, ClientHooks& hooks,
                           HttpPoster poster)
    : application_(application), masterData_(masterData), hooks_(hooks), poster_(std::move(poster)) {}

std::string RequestLayer::urlFor(const std::string& command) const {
    return application_.server.url + (isMessageCommand(command) ? application_.server.msgFileName
                                                                : application_.server.gatewayFileName);
}

void RequestLayer::send(BaseModel& model, const std::string& command, const CommandValues& values,
                        Completion done) {
    const std::string url = urlFor(command);
    const std::string body = buildBody(command, values);
    Headers headers;
    if (!masterData_.Cookie.empty()) headers.emplace_back("Cookie", "vkt=" + masterData_.Cookie);
    if (isSecretCommand(command))
        log_.debug(command);
    else
        log_.debug(command + " " + url + " " + body);
    ++model.inFlight_;
    std::weak_ptr<bool> alive = model.alive_;
    poster_(url, body, headers, kTimeoutMs,
            [this, &model, command, values, done = std::move(done), alive](const PostReply& reply) {
                if (alive.expired()) return;
                received(model, command, values, done, reply, alive);
            });
}

void RequestLayer::received(BaseModel& model, const std::string& command, const CommandValues& values,
                            Completion done, const PostReply& reply, const std::weak_ptr<bool>& modelAlive) {
    --model.inFlight_;
    callHook(hooks_.hideActivityIndicator);
    model.data.reset();
    if (reply.transportFailed) {
        log_.error(command + " failed", reply.error);
        if (!hooks_.serverConnect) return;
        hooks_.serverConnect(false, [this, &model, command, values, done, modelAlive] {
            if (!modelAlive.expired()) send(model, command, values, done);
        });
        return;
    }
    callHook(hooks_.serverConnect, true, nullptr);
    log_.info(command + " " + std::to_string(reply.status));
    std::optional<nlohmann::json> decoded;
    if (!reply.body.empty()) {
        nlohmann::json parsed = platform::parseBoundedJson(reply.body);
        if (!parsed.is_discarded()) decoded = std::move(parsed);
    }
    if (!isSecretCommand(command)) log_.debug(command + " reply", reply.body);
    model.data = decoded;
    done(CustomEvent{"CET_COMPLETE", &model, decoded});
}

void BaseModel::call(const std::string& command, const CommandValues& values, Completion done) {
    layer_.send(*this, command, values, std::move(done));
}

}  // namespace libs::model
