#pragma once

#include <functional>
#include <optional>

#include <nlohmann/json.hpp>

namespace libs::service {

// Code given for a reply that did not decode or carries no ECode, so the screen that waits on it can recover.
constexpr int kNoReplyCode = -9999;

// What a service hands to a screen's callback. A number is an error code (or, for the replies handed on as
// they came, a bare numeric reply); absent means the reply did not decode or the kind hands nothing over.
class ServiceValue {
  public:
    ServiceValue() = default;
    explicit ServiceValue(std::optional<nlohmann::json> value) : value_(std::move(value)) {}

    bool isAbsent() const { return !value_.has_value(); }
    bool isCode() const { return value_ && value_->is_number(); }
    // The code; a number no int holds, or a fraction, is no code the client knows: kNoReplyCode, never 0.
    int code() const;
    // The value itself; null when absent.
    const nlohmann::json& value() const;

  private:
    std::optional<nlohmann::json> value_;
};

using ServiceCallback = std::function<void(const ServiceValue&)>;

// The ways a service turns a reply into its callback's value.
enum class ValueKind {
    ReplyOrCode,   // the reply on ECode 0, else the code
    UserOrCode,    // the reply's User on ECode 0, else the code
    ShapedOrCode,  // a record shaped from the reply on ECode 0, else the code
    AsItCame,      // the decoded reply unchanged, absent included
    CodeOnly,      // the reply's ECode
    Nothing,       // no value
};

using Shaper = std::function<nlohmann::json(const nlohmann::json& reply)>;

ServiceValue shapeReply(ValueKind kind, const std::optional<nlohmann::json>& reply,
                        const Shaper& shaper = {});

}  // namespace libs::service
