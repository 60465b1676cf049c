#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cls/utils/Debug.hpp"
#include "cls/utils/Formatter.hpp"
#include "cls/utils/StringEx.hpp"
#include "libs/utils/Base64.hpp"
#include "libs/utils/BaseFunction.hpp"
#include "libs/utils/Guid.hpp"
#include "platform/crypto/Base64.hpp"

namespace {

using nlohmann::json;
using Pieces = std::vector<std::string>;
namespace StringEx = cls::utils::StringEx;

TEST(SplitTest, SeparatorsAtTheEdgesAddNoPieceAdjacentOnesKeepTheEmptyOne) {
    struct Case {
        std::string text, separator;
        Pieces pieces;
    };
    const std::vector<Case> cases{
        {"a/b/c", "/", {"a", "b", "c"}},
        {"/a/b", "/", {"a", "b"}},
        {"a/b/", "/", {"a", "b"}},
        {"a//b", "/", {"a", "", "b"}},
        {"//a", "/", {"", "a"}},
        {"/", "/", {}},
        {"", ",", {}},
        {"abc", ",", {"abc"}},
        {"x::s::y::s::", "::s::", {"x", "y"}},
        {"1.5,2", ",", {"1.5", "2"}},
        {"a/b", "", {"a/b"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(libs::utils::split(c.text, c.separator), c.pieces) << '"' << c.text << '"';
}

TEST(HeroSortTest, ClassDescendingThenLevelDescendingThenIdAscending) {
    json heroes = json::array({{{"Id", 9}, {"ClassId", 11}, {"Lv", 30}},
                               {{"Id", 4}, {"ClassId", 12}, {"Lv", 1}},
                               {{"Id", 7}, {"ClassId", 11}, {"Lv", 30}},
                               {{"Id", 2}, {"ClassId", 11}, {"Lv", 31}},
                               {{"Id", 1}, {"ClassId", "12"}, {"Lv", 5}}});
    libs::utils::HeroSort(heroes);
    std::vector<int> ids;
    for (const auto& hero : heroes) ids.push_back(hero["Id"]);
    EXPECT_EQ(ids, (std::vector<int>{1, 4, 2, 7, 9}));
}

TEST(TimeFormatTest, DefaultLayoutAndFormatLetters) {
    EXPECT_EQ(libs::utils::TimeFormat(20130405060708), "2013.04.05 06:07:08");
    EXPECT_EQ(libs::utils::TimeFormat("20130405060708"), "2013.04.05 06:07:08");
    EXPECT_EQ(libs::utils::TimeFormat(20130405060708, "y-m-d h:n:s"), "2013-04-05 06:07:08");
    EXPECT_EQ(libs::utils::TimeFormat(20130405060708, "m/d"), "04/05");
    EXPECT_EQ(libs::utils::TimeFormat("2013"), "2013.. ::");  // short values never read past the end
}

TEST(FormatterTest, UnpaddedPartsInEachForm) {
    using namespace cls::utils::Formatter;
    EXPECT_EQ(time(std::nullopt, 3725), "1시 2분 5초");
    EXPECT_EQ(time(TYPE1, 3725), "1시 2분 5초");
    EXPECT_EQ(time(TYPE2, 3725), "1:2:5");
    EXPECT_EQ(time(TYPE3, 3725), "2:5");
    EXPECT_EQ(time(TYPE3, 7325), "2:5");  // minutes wrap at the hour
    EXPECT_EQ(time("{1}", 59), "");
    EXPECT_EQ(time(TYPE2, 59), "0:0:59");
    EXPECT_EQ(time(TYPE2, 3600), "1:0:0");
}

TEST(StringExTest, FormEscapingRoundTrips) {
    EXPECT_EQ(StringEx::escape("a b&c=d+e%f\n"), "a+b%26c%3Dd%2Be%25f%0A");
    EXPECT_EQ(StringEx::escape("한/글?"), "한/글?");  // other bytes stay
    EXPECT_EQ(StringEx::unescape("a+b%26c%3dd%2Be%25f%0A%zz%4"), "a b&c=d+e%f\n%zz%4");
    const std::string raw = "x = 1 & y = 100% + \x7f";
    EXPECT_EQ(StringEx::unescape(StringEx::escape(raw)), raw);
}

TEST(StringExTest, ByteAndUtf8Conversions) {
    EXPECT_EQ(StringEx::utf8_encode("A\xE9\xFF"), "A\xC3\xA9\xC3\xBF");
    EXPECT_EQ(StringEx::toUtf8("\xE9"), "\xC3\xA9");
    EXPECT_EQ(StringEx::toUTF8Char(0x41), "A");
    EXPECT_EQ(StringEx::toUTF8Char(0xE9), "\xC3\xA9");
    EXPECT_EQ(StringEx::toUTF8Char(0xD55C), "한");
    EXPECT_EQ(StringEx::toUTF8Char(0x10000), "");
    // Each character of the notice carries one byte of its UTF-8 text.
    EXPECT_EQ(StringEx::utf8_decode(StringEx::utf8_encode("한글")), "한글");
    EXPECT_EQ(StringEx::utf8_decode("A\x80\xFE"
                                    "B"),
              "A\x80\xFE"
              "B");  // stray bytes stand for themselves
    EXPECT_EQ(StringEx::utf8_decode("A\xED\x95\x9C"
                                    "B"),
              "AB");                                 // codes of 255 and above are dropped
    EXPECT_EQ(StringEx::utf8_decode("A\xC3"), "A");  // cut short by the end
}

TEST(StringExTest, FillZeroAndTrim) {
    EXPECT_EQ(StringEx::fillZero(7, 2), "07");
    EXPECT_EQ(StringEx::fillZero(123, 2), "123");
    EXPECT_EQ(StringEx::fillZero("12", 2), "12");
    EXPECT_EQ(StringEx::fillZero("", 3), "000");
    EXPECT_EQ(StringEx::trim(" \t a b \r\n"), "a b");
    EXPECT_EQ(StringEx::trim("   "), "");
}

TEST(Base64Test, LongTextsEncodeAsOnePassAndBadTextsDecodeEmpty) {
    std::string text;
    for (int i = 0; i < 1000; ++i) text += static_cast<char>(i * 37);
    const std::string encoded = libs::utils::Base64::encode(text);
    EXPECT_EQ(encoded, platform::crypto::base64Encode(text));
    EXPECT_EQ(libs::utils::Base64::decode(encoded), text);
    EXPECT_EQ(libs::utils::Base64::decode("not base64!"), "");
}

TEST(GuidTest, ThirtySixCharactersInFiveGroupsWithoutZeroAndNeverRepeated) {
    platform::Random random(42);
    libs::utils::Guid guid(random);
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        const auto id = guid.generate();
        ASSERT_TRUE(id);
        ASSERT_EQ(id->size(), 36u);
        EXPECT_EQ(libs::utils::split(*id, "-").size(), 5u);
        for (const std::size_t dash : {8, 13, 18, 23}) EXPECT_EQ((*id)[dash], '-');
        EXPECT_EQ(id->find_first_not_of("ABCDEF123456789-"), std::string::npos) << *id;
        EXPECT_TRUE(seen.insert(*id).second);
    }
}

TEST(DebugDumpTest, RecordsIndentNestedEntriesAndFramesWithTitles) {
    const json value = {{"a", 1}, {"b", {{"c", true}}}, {"d", json::array({"x"})}};
    EXPECT_EQ(cls::utils::Debug::lines(value),
              (std::vector<std::string>{"a:1", "b_object", "   c:true", "d_array", "   0:x"}));
    EXPECT_EQ(cls::utils::Debug::lines("plain"), (std::vector<std::string>{"plain"}));

    json deep = 1;
    for (int i = 0; i < 60; ++i) deep = json{{"k", deep}};
    EXPECT_EQ(cls::utils::Debug::lines(deep).size(),
              static_cast<std::size_t>(cls::utils::Debug::kMaxDepth + 1));

    std::ostringstream out;
    libs::utils::print_r("T", json{{"a", 1}}, out);
    EXPECT_EQ(out.str(), std::string(20, '-') + "[T]" + std::string(19, '-') + "\n \na:1\n" +
                             std::string(70, '-') + "\n");
}

}  // namespace
