// What `client --script` accepts, line by line, and the error it gives for the first bad line.
#include <gtest/gtest.h>

#include "platform/input/InputScript.hpp"

namespace {

using platform::ScriptStep;

// One script line with the step it should become. `numbers` holds the arguments in the order
// written and `text` the name; whichever the step does not use stays empty.
struct GoodLine {
    const char* line;
    ScriptStep::Kind kind;
    std::vector<double> numbers;
    std::string text;
};

class GoodScriptLine : public ::testing::TestWithParam<GoodLine> {};

TEST_P(GoodScriptLine, ParsesIntoOneStep) {
    // The comment and the blank line in front must be skipped without adding a step, which the
    // size check below confirms.
    const auto result = platform::parseInputScript(std::string("# a comment\n\n") + GetParam().line + "\n");
    // These two checks are assertions so that a failed parse ends the test before steps[0] is read
    // from an empty list.
    ASSERT_EQ(result.error, "");
    ASSERT_EQ(result.steps.size(), 1u);
    EXPECT_EQ(result.steps[0].kind, GetParam().kind);
    EXPECT_EQ(result.steps[0].numbers, GetParam().numbers);
    EXPECT_EQ(result.steps[0].text, GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, GoodScriptLine,
    ::testing::Values(
        GoodLine{"wait 250", ScriptStep::Kind::Wait, {250}, ""},
        GoodLine{"tap 480.5 320", ScriptStep::Kind::Tap, {480.5, 320}, ""},
        GoodLine{"drag 10 20 300 40 500", ScriptStep::Kind::Drag, {10, 20, 300, 40, 500}, ""},
        GoodLine{"pinch 480 320 100 200 300", ScriptStep::Kind::Pinch, {480, 320, 100, 200, 300}, ""},
        GoodLine{"key back", ScriptStep::Kind::Key, {}, "back"},
        GoodLine{"screenshot town", ScriptStep::Kind::Screenshot, {}, "town"},
        GoodLine{"mark town-shown", ScriptStep::Kind::Mark, {}, "town-shown"},
        GoodLine{"quit", ScriptStep::Kind::Quit, {}, ""}));

// Unlike in GoodLine, `source` is a whole script, so a case can put its bad line further down and
// check the number reported.
struct BadLine {
    const char* source;
    const char* error;
};

class BadScriptLine : public ::testing::TestWithParam<BadLine> {};

TEST_P(BadScriptLine, NamesTheLineAndWhatIsWrong) {
    const auto result = platform::parseInputScript(GetParam().source);
    EXPECT_EQ(result.error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(Errors, BadScriptLine,
                         ::testing::Values(BadLine{"jump 1 2", "line 1: unknown step \"jump\""},
                                           BadLine{"wait 10\n\ntap 5", "line 3: tap needs 2 numbers"},
                                           BadLine{"# first\nwait soon", "line 2: wait needs 1 numbers"},
                                           BadLine{"screenshot", "line 1: screenshot needs a name"},
                                           BadLine{"wait 1\nkey", "line 2: key needs a name"}));

}  // namespace
