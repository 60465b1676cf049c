#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "libs/model/GameModel.hpp"
#include "libs/service/Service.hpp"

namespace libs::service {

// A field a success reply must carry, and the JSON kind it must have.
struct ReplyField {
    enum class Type { Object, Array, Number, Text };
    std::string_view key;
    Type type;
};

// The user record most action replies carry.
inline constexpr ReplyField kUserField{"User", ReplyField::Type::Object};

// True when the reply is an object holding every field with its kind.
bool hasFields(const nlohmann::json& reply, const std::vector<ReplyField>& fields);

// How a service turns one command's reply into its callback's value.
struct Delivery {
    // What happens to a reply that did not decode.
    enum class OnAbsent {
        AsKind,       // what the kind gives (the no-reply code for the code kinds, absent otherwise)
        Skip,         // the callback is not called
        NoReplyCode,  // the callback gets kNoReplyCode
    };
    ValueKind kind = ValueKind::AsItCame;
    Shaper shaper;
    OnAbsent onAbsent = OnAbsent::AsKind;

    // The reply on ECode 0 when it carries the fields, else the code (kNoReplyCode for missing fields).
    static Delivery replyOrCode(std::vector<ReplyField> required = {});
    // The reply's `User` on ECode 0 when it is a record, else the code (kNoReplyCode for no record).
    static Delivery userOrCode();
    // A value shaped from a success reply; a shaper that finds the reply unusable returns kNoReplyCode.
    static Delivery shapedOrCode(Shaper shaper);
    static Delivery asItCame() { return {}; }
    static Delivery codeOnly() { return {ValueKind::CodeOnly}; }
    static Delivery nothing() { return {ValueKind::Nothing}; }

    Delivery skipWhenAbsent() &&;
    Delivery codeWhenAbsent() &&;
};

// The service form of the game's screen families: every request keeps its own callback and delivery.
class GameService : public Service {
  protected:
    static void send(libs::model::BaseModel& model, const libs::model::Command& command, Delivery delivery,
                     ServiceCallback callback);
};

}  // namespace libs::service
