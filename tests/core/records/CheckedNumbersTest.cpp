// Server numbers that become ints: only whole numbers inside the range count; everything else is missing.

#include <gtest/gtest.h>

#include <optional>

#include "cls/utils/JsonRead.hpp"
#include "libs/service/ServiceValue.hpp"

namespace {

using libs::service::kNoReplyCode;
using libs::service::ServiceValue;
using libs::service::shapeReply;
using libs::service::ValueKind;
using nlohmann::json;

// Several values sit just past a limit: 2147483648 is one above the int range and -2147483649 one
// below it. The two uint64 values would turn negative in a plain cast to int64; the larger would
// become -1, which looks like a valid int.
const json kHostile[] = {
    nullptr,
    "x",
    1e308,
    -1e308,
    2147483648.0,
    json(int64_t{2147483648}),
    json(int64_t{-2147483649}),
    json(uint64_t{9223372036854775808u}),
    json(uint64_t{18446744073709551615u}),
    9223372036854775808.0,
    1.5,
    "2.5",
    "1e10",
    json::array(),
    json::object(),
    "",
};

TEST(CheckedNumbers, HostileValuesCountAsMissing) {
    for (const json& value : kHostile) {
        EXPECT_EQ(cls::utils::toInt(value), std::nullopt) << value.dump();
        // The fallback 7 is none of the hostile values, so getting it back proves that the field
        // was treated as missing.
        EXPECT_EQ(cls::utils::jsonInt32({{"Lv", value}}, "Lv", 7), 7) << value.dump();
    }
}

// Whole doubles, whole numbers in text and booleans pass too: 3.0 gives 3, "-4" gives -4 and true
// gives 1. Both ends of the int range are included.
TEST(CheckedNumbers, WholeNumbersInRangePass) {
    const struct {
        json value;
        int expected;
    } cases[] = {
        {0, 0},
        {-1, -1},
        {2147483647, 2147483647},
        {json(int64_t{-2147483648}), -2147483647 - 1},
        {json(uint64_t{12}), 12},
        {3.0, 3},
        {"12", 12},
        {"-4", -4},
        {true, 1},
    };
    for (const auto& c : cases) EXPECT_EQ(cls::utils::toInt(c.value), c.expected) << c.value.dump();
}

TEST(CheckedNumbers, SixtyFourBitReadsRefuseFractionsAndWhatNoInt64Holds) {
    EXPECT_EQ(cls::utils::jsonInt({{"Gold", int64_t{4294967296}}}, "Gold"), 4294967296);
    EXPECT_EQ(cls::utils::jsonInt({{"Gold", 1.5}}, "Gold", -1), -1);
    EXPECT_EQ(cls::utils::jsonInt({{"Gold", 1e19}}, "Gold", -1), -1);
    EXPECT_EQ(cls::utils::jsonInt({{"Gold", uint64_t{9223372036854775808u}}}, "Gold", -1), -1);
    // This double is 2 to the power 63, one more than the largest int64. That largest value rounds
    // up to the same double, so a range check that compares with "not greater" in doubles would
    // let it in.
    EXPECT_EQ(cls::utils::jsonInt({{"Gold", 9223372036854775808.0}}, "Gold", -1), -1);
}

TEST(CheckedNumbers, ACodeNoIntHoldsIsAnErrorNeverSuccess) {
    // Cut to 32 bits, 4294967296 would become 0, and so would 0.5 when truncated. Code 0 must come
    // from a real 0.
    for (const json& code : {json(1e10), json(int64_t{4294967296}), json(uint64_t{18446744073709551615u}),
                             json(0.5), json(-1e308)}) {
        EXPECT_EQ(ServiceValue(code).code(), kNoReplyCode) << code.dump();
        const ServiceValue shaped = shapeReply(ValueKind::ReplyOrCode, json{{"ECode", code}});
        ASSERT_TRUE(shaped.isCode()) << code.dump();
        EXPECT_EQ(shaped.code(), kNoReplyCode) << code.dump();
        EXPECT_EQ(shapeReply(ValueKind::CodeOnly, json{{"ECode", code}}).code(), kNoReplyCode) << code.dump();
    }
    EXPECT_EQ(ServiceValue(json(-3)).code(), -3);
    EXPECT_EQ(shapeReply(ValueKind::CodeOnly, json{{"ECode", 0}}).code(), 0);
}

}  // namespace
