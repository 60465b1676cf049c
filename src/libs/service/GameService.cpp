/*
 * Turns a command and its Delivery into a request, and the reply into the value a callback
 * receives. The Delivery factories choose a value kind and, where the reply needs checking or
 * reducing, a shaper; the two modifiers then change what an undecodable reply leads to. send
 * follows one of two routes: it passes kind and shaper on to the request, or asks for the raw
 * reply and applies them itself once it knows there is one. hasFields is the check used by the
 * shapers built here.
 */
#include "libs/service/GameService.hpp"

#include "cls/utils/JsonRead.hpp"
#include "platform/log/Logger.hpp"

namespace libs::service {

namespace {

const platform::Logger& log() {
    static const platform::Logger logger("GameService");
    return logger;
}

// A JSON null matches none of the four kinds, so a field that is present but null fails like a
// missing one. Number accepts integers and fractions alike.
bool hasType(const nlohmann::json& value, ReplyField::Type type) {
    switch (type) {
        case ReplyField::Type::Object:
            return value.is_object();
        case ReplyField::Type::Array:
            return value.is_array();
        case ReplyField::Type::Number:
            return value.is_number();
        case ReplyField::Type::Text:
            return value.is_string();
    }
    return false;
}

}  // namespace

bool hasFields(const nlohmann::json& reply, const std::vector<ReplyField>& fields) {
    for (const ReplyField& field : fields) {
        // The first missing or mistyped field ends the check, so the log names that one even when
        // several are wrong.
        const nlohmann::json* value = cls::utils::jsonField(reply, field.key);
        if (!value || !hasType(*value, field.type)) {
            log().warn("reply without its field " + std::string(field.key));
            return false;
        }
    }
    return true;
}

Delivery Delivery::replyOrCode(std::vector<ReplyField> required) {
    // With nothing to check, the kind alone is enough and no shaper is stored.
    if (required.empty()) return {ValueKind::ReplyOrCode};
    // The shaper runs after this function has returned, so it takes ownership of the list. The
    // keys inside are still string_views: their text must outlive the request, as string literals
    // do.
    return shapedOrCode([required = std::move(required)](const nlohmann::json& reply) {
        return hasFields(reply, required) ? reply : nlohmann::json(kNoReplyCode);
    });
}

Delivery Delivery::userOrCode() {
    return shapedOrCode([](const nlohmann::json& reply) {
        // The check has to come first, because operator[] on a const JSON object must not be used
        // with a key that is absent.
        return hasFields(reply, {kUserField}) ? reply["User"]
                                                                       : nlohmann::json(kNoReplyCode);
    });
}

Delivery Delivery::shapedOrCode(Shaper shaper) {
    return {ValueKind::ShapedOrCode, std::move(shaper)};
}

// Works on a temporary or a moved Delivery, so it chains directly after a factory and moves the
// shaper along instead of copying it.
Delivery Delivery::skipWhenAbsent() && {
    onAbsent = OnAbsent::Skip;
    return std::move(*this);
}

Delivery Delivery::codeWhenAbsent() && {
    onAbsent = OnAbsent::NoReplyCode;
    return std::move(*this);
}

void GameService::send(libs::model::BaseModel& model, const libs::model::Command& command, Delivery delivery,
                       ServiceCallback callback) {
    // No special treatment of an absent reply was asked for, so the request does the shaping.
    if (delivery.onAbsent == Delivery::OnAbsent::AsKind) {
        request(model, command.name, command.values, delivery.kind, std::move(callback),
                std::move(delivery.shaper));
        return;
    }
    // The reply is taken as it came, so an absent one can be told apart from an error code.
    request(model, command.name, command.values, ValueKind::AsItCame,
            [name = command.name, delivery = std::move(delivery),
             callback = std::move(callback)](const ServiceValue& reply) {
                // Without a callback there is nothing to deliver, and the warning below is left
                // out as well.
                if (!callback) return;
                // Absence is settled before shaping, so the shaper sees decoded replies only.
                if (reply.isAbsent()) {
                    log().warn(name + ": the reply did not decode");
                    // Skip gets no further than the log line.
                    if (delivery.onAbsent == Delivery::OnAbsent::NoReplyCode)
                        callback(ServiceValue(nlohmann::json(kNoReplyCode)));
                    return;
                }
                callback(shapeReply(delivery.kind, reply.value(), delivery.shaper));
            });
}

}  // namespace libs::service
