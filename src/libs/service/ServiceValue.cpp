/*
 * Turns a decoded or absent reply into the value a callback receives, by the kind its request
 * chose.
 */
#include "libs/service/ServiceValue.hpp"

#include "cls/utils/JsonRead.hpp"

namespace libs::service {

const nlohmann::json& ServiceValue::value() const {
    static const nlohmann::json absent;
    return value_ ? *value_ : absent;
}

int ServiceValue::code() const {
    // 0 also comes back for an absent value or a record, so 0 alone does not show that a record
    // arrived.
    return isCode() ? cls::utils::asInt(*value_, kNoReplyCode) : 0;
}

ServiceValue shapeReply(ValueKind kind, const std::optional<nlohmann::json>& reply, const Shaper& shaper) {
    const int code = reply ? cls::utils::jsonInt32(*reply, "ECode", kNoReplyCode) : kNoReplyCode;
    switch (kind) {
        case ValueKind::AsItCame:
            // Returned whatever the code is, so a refusal passes through whole.
            return ServiceValue(reply);
        case ValueKind::Nothing:
            return ServiceValue();
        case ValueKind::CodeOnly:
            return ServiceValue(nlohmann::json(code));
        case ValueKind::ReplyOrCode:
        case ValueKind::UserOrCode:
        case ValueKind::ShapedOrCode:
            break;
    }
    // An absent reply has code -9999 and leaves here, which is why the lines below can dereference
    // `reply`.
    if (code != 0) return ServiceValue(nlohmann::json(code));
    if (kind == ValueKind::ReplyOrCode) return ServiceValue(reply);
    if (kind == ValueKind::UserOrCode) return ServiceValue(cls::utils::jsonObject(*reply, "User"));
    return ServiceValue(shaper ? shaper(*reply) : *reply);
}

}  // namespace libs::service
