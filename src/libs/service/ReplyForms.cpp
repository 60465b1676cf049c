/*
 * Supplies two adapters for services: one builds a function that cuts a reply down to named
 * fields, the other wraps a callback.
 */
#include "libs/service/ReplyForms.hpp"

namespace libs::service {

Shaper pickFields(std::vector<ReplyField> fields) {
    return [fields = std::move(fields)](const nlohmann::json& reply) {
        // This check must come first: `reply` is const, and operator[] on a const json with a
        // missing key is undefined.
        if (!hasFields(reply, fields)) return nlohmann::json(kNoReplyCode);
        nlohmann::json shaped = nlohmann::json::object();
        for (const ReplyField& field : fields) {
            const std::string key(field.key);
            shaped[key] = reply[key];
        }
        return shaped;
    };
}

ServiceCallback nullAsNothing(ServiceCallback callback) {
    return [callback = std::move(callback)](const ServiceValue& value) {
        // Calling an empty std::function would throw.
        if (!callback) return;
        if (!value.isAbsent() && value.value().is_null())
            callback(ServiceValue());
        else
            callback(value);
    };
}

}  // namespace libs::service
