/*
 * Sorts failures into named kinds by searching the message text, then uses those kinds to choose
 * between a handler and rethrowing. Try::run stores either the operation's result or, through
 * fail, the exception with its message. The two catch methods derive the kinds from that message
 * on each call.
 */
#include "libs/utils/try.hpp"

#include <vector>

namespace libs::utils {

namespace Exceptions {

namespace {

bool has(std::string_view message, std::string_view fragment) {
    return message.find(fragment) != std::string_view::npos;
}

// The fragment with some text before it and, when `textAfter`, some text after it.
bool hasInside(std::string_view message, std::string_view fragment, bool textAfter) {
    // Starting at 1 rules out a match at the very beginning: "local x" does not count, while "a
    // local x" matches at 2 and has text after it, since 2 + 5 < 9.
    for (std::size_t at = message.find(fragment, 1); at != std::string_view::npos;
         at = message.find(fragment, at + 1))
        if (!textAfter || at + fragment.size() < message.size()) return true;
    return false;
}

// "a", then any text, then "value".
bool hasValueOfSomeType(std::string_view message) {
    // The first "a" is enough, because a later one would only leave less text to search.
    const std::size_t a = message.find('a');
    return a != std::string_view::npos && message.find("value", a + 1) != std::string_view::npos;
}

struct Rule {
    std::function<bool(std::string_view)> matches;
    std::vector<const char*> kinds;
};

// The lambda keeps a view, not a copy, so the text must outlive the rule; the table passes string
// literals.
std::function<bool(std::string_view)> fragment(std::string_view text) {
    return [text](std::string_view message) { return has(message, text); };
}

const std::vector<Rule>& rules() {
    // Rules do not exclude one another. "attempt to call a nil value" gives FunctionError,
    // TypeError, ValueError and NilError, besides GenericError.
    static const std::vector<Rule> table{
        {fragment("attempt to concatenate"), {"ConcatenationError"}},
        {fragment("attempt to perform arithmetic"), {"ArithmeticError"}},
        {fragment("attempt to call"), {"FunctionError", "TypeError"}},
        {fragment("bad argument"), {"ParameterError"}},
        {[](std::string_view m) { return hasInside(m, "generator", false); }, {"GeneratorError"}},
        {hasValueOfSomeType, {"TypeError", "ValueError"}},
        {fragment("a function value"), {"FunctionError"}},
        {fragment("a nil value"), {"NilError"}},
        {fragment("a table value"), {"TableError"}},
        {fragment("a number value"), {"NumberError", "ArithmeticError"}},
        {fragment("a string value"), {"StringError"}},
        {[](std::string_view m) { return hasInside(m, "local", true); }, {"LocalError"}},
        {[](std::string_view m) { return hasInside(m, "global", true); }, {"GlobalError"}},
        {fragment("assertion"), {"AssertionError", "ValueError"}},
        {fragment("no function environment"), {"EnvironmentError"}},
        {fragment("attempt to compare"), {"ComparisonError"}},
    };
    return table;
}

}  // namespace

std::set<std::string> resolve(std::string_view message) {
    if (message.empty()) return {};
    std::set<std::string> kinds{GenericError};
    for (const auto& rule : rules())
        if (rule.matches(message)) kinds.insert(rule.kinds.begin(), rule.kinds.end());
    return kinds;
}

}  // namespace Exceptions

void Try::fail(std::exception_ptr failure, std::string message) {
    failure_ = std::move(failure);
    // An empty message would resolve to no kinds at all, and catchKind would then rethrow even for
    // GenericError.
    message_ = message.empty() ? "unknown failure" : std::move(message);
}

Try::Values Try::catchKind(const std::string& kind, const Handler& handler) const {
    if (!failed()) return values_;
    const auto kinds = Exceptions::resolve(message_);
    // Rethrows the stored exception itself, so its original type reaches the caller.
    if (!kinds.count(kind)) std::rethrow_exception(failure_);
    return handler(kind, kinds, message_);
}

Try::Values Try::catchAny(const Handler& handler) const {
    if (!failed()) return values_;
    return handler(Exceptions::GenericError, Exceptions::resolve(message_), message_);
}

}  // namespace libs::utils
