// Text lines as both programs read their text files.
#include "common/TextLines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using common::SplitLines;

std::vector<std::string> Lines(std::string_view text)
{
    const auto views = SplitLines(text);
    return {views.begin(), views.end()};
}

TEST(TextLines, EndAtCrLfLoneCrOrLoneLf)
{
    struct Case {
        std::string text;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\nb", {"a", "b"}},
        {"a\r\n", {"a"}}, // a final line end starts no further line
        {"a\r\n\r\n", {"a", ""}},
        {"\r\n", {""}},
        {"a\nb\rc", {"a", "b", "c"}}, // LF-only and CR-only line ends
        {"a\r\rb", {"a", "", "b"}},
        {"a\n\rb", {"a", "", "b"}},   // LF CR is two line ends
        {"a \r\n b ", {"a ", " b "}}, // blanks belong to the line
        {std::string("a\0b\r\nc", 6), {std::string("a\0b", 3), "c"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.text));
        EXPECT_EQ(Lines(c.text), c.lines);
    }
}

TEST(TextLines, FirstLineStopsAtCrOrLf)
{
    EXPECT_EQ(common::FirstLine(""), "");
    EXPECT_EQ(common::FirstLine("#a$b$"), "#a$b$");
    EXPECT_EQ(common::FirstLine("#a$\r\n#b$"), "#a$");
    EXPECT_EQ(common::FirstLine("#a$\n#b$"), "#a$");
    EXPECT_EQ(common::FirstLine("#a$\r#b$"), "#a$");
    EXPECT_EQ(common::FirstLine("\r\n#b$"), "");
}

} // namespace
