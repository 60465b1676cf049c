#include <gtest/gtest.h>

#include <stdexcept>

#include "libs/utils/try.hpp"

namespace {

using libs::utils::Try;
using Kinds = std::set<std::string>;
namespace Exceptions = libs::utils::Exceptions;

TEST(ExceptionsTest, FragmentsResolveToTheirKinds) {
    EXPECT_EQ(Exceptions::resolve(""), Kinds{});
    EXPECT_EQ(Exceptions::resolve("boom"), Kinds{"GenericError"});
    EXPECT_EQ(Exceptions::resolve("attempt to call a nil value (global 'x')"),
              (Kinds{"GenericError", "FunctionError", "TypeError", "ValueError", "NilError", "GlobalError"}));
    EXPECT_EQ(Exceptions::resolve("attempt to perform arithmetic on a string value"),
              (Kinds{"GenericError", "ArithmeticError", "TypeError", "ValueError", "StringError"}));
    EXPECT_EQ(Exceptions::resolve("generator"), Kinds{"GenericError"});  // needs text before it
    EXPECT_EQ(Exceptions::resolve("bad generator"), (Kinds{"GenericError", "GeneratorError"}));
    EXPECT_EQ(Exceptions::resolve("x local"), Kinds{"GenericError"});  // needs text on both sides
    EXPECT_EQ(Exceptions::resolve("x local y"), (Kinds{"GenericError", "LocalError"}));
}

TEST(TryTest, HandlersRunForTheirKindOthersRethrowSuccessGivesTheValues) {
    const auto ok = Try::run([] { return nlohmann::json(7); });
    EXPECT_FALSE(ok.failed());
    EXPECT_EQ(ok(), 7);
    EXPECT_EQ(ok.catchKind("GenericError", [](auto&&...) { return nlohmann::json("handled"); }), 7);

    const auto failed = Try::run([] { throw std::runtime_error("attempt to compare two values"); });
    ASSERT_TRUE(failed.failed());
    std::string seenKind;
    const auto handled = failed.catchKind(
        "ComparisonError", [&](const std::string& kind, const Kinds& kinds, const std::string& message) {
            seenKind = kind;
            EXPECT_TRUE(kinds.count("GenericError"));
            EXPECT_EQ(message, "attempt to compare two values");
            return nlohmann::json("handled");
        });
    EXPECT_EQ(handled, "handled");
    EXPECT_EQ(seenKind, "ComparisonError");
    EXPECT_THROW(failed.catchKind("NilError", [](auto&&...) { return nlohmann::json(); }),
                 std::runtime_error);
    EXPECT_EQ(failed.catchAny([](const std::string& kind, auto&&...) { return nlohmann::json(kind); }),
              "GenericError");

    const auto odd = Try::run([] { throw 3; });
    EXPECT_EQ(odd.message(), "unknown failure");
}

}  // namespace
