/*
 * Writes log lines through named loggers and reads them back from a capture, checking their
 * format, the values beside the message and the filtering by level. The minimum level belongs to
 * the whole process, so the fixture lowers it to Debug for each test and puts it back afterwards.
 * Captures can be nested, and each collects lines for as long as it exists.
 */
#include "platform/log/Logger.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/log/LogCapture.hpp"

namespace platform {
namespace {

using ::testing::MatchesRegex;

// Keeps the process-wide level of other tests as it was.
class LoggerTest : public ::testing::Test {
  protected:
    // The old level is read in the initialiser, before the body changes it, so the destructor has
    // the right value to restore.
    LoggerTest() : saved_(minimumLogLevel()) { setMinimumLogLevel(LogLevel::Debug); }
    ~LoggerTest() override { setMinimumLogLevel(saved_); }

    LogLevel saved_;
    LogCapture capture_;
};

TEST_F(LoggerTest, LineHoldsDateLevelNameAndMessage) {
    const Logger log("BaseModel");
    log.warn("slow reply");

    const auto lines = capture_.lines();
    ASSERT_EQ(lines.size(), 1u);
    // The time differs on each run, so just its shape is matched: date, time and three digits of
    // milliseconds.
    EXPECT_THAT(
        lines[0].line,
        MatchesRegex(
            "[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}[.][0-9]{3} WARN BaseModel slow reply"));
    EXPECT_EQ(lines[0].loggerName, "BaseModel");
    EXPECT_EQ(lines[0].level, LogLevel::Warn);
}

TEST_F(LoggerTest, ValueIsWrittenBesideTheMessage) {
    const Logger log("main");
    log.info("reply", nlohmann::json{{"ECode", 0}});
    log.debug("count", 3);
    // The byte 0xff cannot occur in UTF-8, and the JSON library throws on it by default when
    // writing a string. The line is expected to carry the replacement character instead, in quotes
    // as a JSON string.
    log.error("bad bytes", std::string("\xff"));

    const auto lines = capture_.lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].message, R"(reply {"ECode":0})");
    EXPECT_EQ(lines[1].message, "count 3");
    // Invalid UTF-8 in a value does not stop the line.
    EXPECT_EQ(lines[2].message, "bad bytes \"\xEF\xBF\xBD\"");
}

TEST_F(LoggerTest, EachLevelHasItsName) {
    const Logger log("x");
    log.debug("d");
    log.info("i");
    log.warn("w");
    log.error("e");
    log.fatal("f");

    std::vector<std::string> names;
    // The date takes 10 characters, the time with milliseconds 12, and a space follows each, so
    // the level name starts at 24 and runs to the next space.
    for (const auto& line : capture_.lines())
        names.push_back(line.line.substr(24, line.line.find(' ', 24) - 24));
    EXPECT_EQ(names, (std::vector<std::string>{"DEBUG", "INFO", "WARN", "ERROR", "FATAL"}));
}

TEST_F(LoggerTest, MinimumLevelDropsLowerLinesOfEveryLogger) {
    const Logger first("first");
    const Logger second("second");
    // The level is changed after both loggers were made, so they have to look it up when they log
    // and not keep a copy.
    setMinimumLogLevel(LogLevel::Warn);

    first.info("dropped");
    second.debug("dropped", 1);
    first.warn("kept");
    second.fatal("kept too");

    const auto lines = capture_.lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].message, "kept");
    EXPECT_EQ(lines[1].loggerName, "second");
    EXPECT_FALSE(first.enabled(LogLevel::Info));
    EXPECT_TRUE(first.enabled(LogLevel::Error));
}

TEST_F(LoggerTest, CaptureEndsWithItsScope) {
    const Logger log("x");
    {
        // A line goes to both captures while the inner one exists. Its end must leave the outer
        // one collecting, which therefore holds two lines.
        LogCapture inner;
        log.info("both");
        EXPECT_EQ(inner.lines().size(), 1u);
    }
    log.info("outer only");
    EXPECT_EQ(capture_.lines().size(), 2u);
    EXPECT_TRUE(capture_.contains("outer", LogLevel::Info));
    EXPECT_FALSE(capture_.contains("outer", LogLevel::Warn));
}

TEST(LogLevelTest, ParsesTheFiveNamesOnly) {
    for (const auto level :
         {LogLevel::Debug, LogLevel::Info, LogLevel::Warn, LogLevel::Error, LogLevel::Fatal}) {
        EXPECT_EQ(parseLogLevel(logLevelName(level)), level);
    }
    // Names must match exactly: lower case, longer forms and a trailing space are all refused,
    // with no value returned.
    for (const char* other : {"", "debug", "WARNING", "TRACE", "INFO "}) {
        EXPECT_EQ(parseLogLevel(other), std::nullopt) << other;
    }
}

}  // namespace
}  // namespace platform
