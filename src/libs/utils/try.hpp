#pragma once

#include <exception>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>

#include <nlohmann/json.hpp>

namespace libs::utils {

// Failure kinds: names derived from fragments of a failure message.
namespace Exceptions {

inline constexpr const char* GenericError = "GenericError";

// Empty without a message; otherwise "GenericError" and the kinds whose fragments the message holds.
std::set<std::string> resolve(std::string_view message);

}  // namespace Exceptions

// A guarded call: the operation runs and any failure it throws is kept, to be handled by kind.
class Try {
  public:
    using Values = nlohmann::json;
    using Handler = std::function<Values(const std::string& kind, const std::set<std::string>& kinds,
                                         const std::string& message)>;

    template <class Operation>
    static Try run(Operation&& operation) {
        Try result;
        try {
            if constexpr (std::is_void_v<std::invoke_result_t<Operation>>) {
                operation();
            } else {
                result.values_ = operation();
            }
        } catch (const std::exception& failure) {
            result.fail(std::current_exception(), failure.what());
        } catch (...) {
            result.fail(std::current_exception(), "unknown failure");
        }
        return result;
    }

    // The operation's results; null after a failure.
    const Values& values() const { return values_; }
    const Values& operator()() const { return values_; }
    bool failed() const { return failure_ != nullptr; }
    const std::string& message() const { return message_; }

    // A failure of the kind goes to the handler, whose result is returned; a failure of any other kind is
    // thrown again; without a failure, the operation's results.
    Values catchKind(const std::string& kind, const Handler& handler) const;
    // Any failure goes to the handler (as "GenericError").
    Values catchAny(const Handler& handler) const;

  private:
    Try() = default;
    void fail(std::exception_ptr failure, std::string message);

    Values values_;
    std::exception_ptr failure_;
    std::string message_;
};

}  // namespace libs::utils
