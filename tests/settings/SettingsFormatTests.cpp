// The byte-level rules of config.ini: the key rule and the mode-line rewrite.
#include "settings/SettingsFormat.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using common::SplitLines;
using settings::FindSettingsLine;
using settings::ReplaceModeLineText;

// Each case splits its text into lines and asks FindSettingsLine for the first line at or after
// index from that begins with the key byte for byte: nothing is trimmed, case is not folded, and a
// line equal to the key still matches.
TEST(SettingsKeyRule, FirstLineBeginningWithTheExactKey)
{
    struct Case {
        const char* what;
        std::string text;
        std::string key;
        // from is an index into the split lines, not a byte offset; in "search past the end" it is
        // 2 on a two-line text, so nothing is found.
        std::size_t from;
        std::optional<std::size_t> index; // nullopt: not found
    };
    const Case cases[] = {
        {"key on line 2", "[CONFIG]\r\nRezim:1\r\n", "Rezim:", 0, 1},
        {"key after a blank", " Rezim:1\r\n", "Rezim:", 0, std::nullopt},
        {"key in another case", "rezim:1\r\nREZIM:1", "Rezim:", 0, std::nullopt},
        {"line shorter than the key", "Rezim\r\nRezi", "Rezim:", 0, std::nullopt},
        {"line equal to the key", "Rezim:", "Rezim:", 0, 0},
        {"first match wins", "k1=1\r\nk1=2", "k1=", 0, 0},
        {"two-character key", "k = 3\r\nk3=1000", "k3", 0, 1},
        {"search from a later line", "k2=1\r\nk1=2\r\nk2=3", "k2=", 2, 2},
        {"search past the end", "k1=2\r\nk2=3", "k2=", 2, std::nullopt},
        {"empty text", "", "Rezim:", 0, std::nullopt},
        {"section headers are lines like any other", "[CONFIG]", "[CONFIG]", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto lines = SplitLines(c.text);
        const auto found = FindSettingsLine(lines, c.key, c.from);
        ASSERT_EQ(found.has_value(), c.index.has_value());
        if (found) {
            EXPECT_EQ(found->index, *c.index);
            // The found text must be the whole line, so a match does not cut the line at the key.
            EXPECT_EQ(found->text, lines[*c.index]);
        }
    }
}

// This is the layout the settings window writes: CR LF line ends, a blank line between sections,
// and a lone ";" as the last line with no line end.
const std::string kStandard =
    "[CONFIG]\r\nRezim:1\r\nPrepinac:1\r\nKalkulacka:/usr/bin/gnome-calculator\r\n\r\n"
    "[KONSTANTY]\r\nk1=1,5873\r\nk2=2,7\r\nk3=1000\r\n\r\n[AKTUALIZACE]\r\nAktualizace:0\r\n;";

TEST(ModeLineRewrite, ReplacesOnlyTheModeLine)
{
    struct Case {
        const char* what;
        std::string text;
        std::string expected;
    };
    std::string standardAfter = kStandard;
    // 7 is the length of "Rezim:1", so only that line changes and every other byte of kStandard is
    // expected back unchanged.
    standardAfter.replace(standardAfter.find("Rezim:1"), 7, "Rezim:2");

    std::string longText = "[CONFIG]\r\nRezim:1\r\n";
    std::string longAfter = "[CONFIG]\r\nRezim:2\r\n";
    // A 300-character path followed by 40 more lines checks that the rewrite neither shortens a
    // long line nor stops after some number of lines.
    const std::string longPath = "Kalkulacka:/opt/" + std::string(300, 'x') + "\r\n";
    longText += longPath;
    longAfter += longPath;
    for (int i = 0; i < 40; ++i) {
        const std::string line = "line" + std::to_string(i) + "\r\n";
        longText += line;
        longAfter += line;
    }
    longText += ";";
    longAfter += ";";

    // Every kept line comes back with CR LF. The first lone ";" after the mode line ends the
    // output with no line end, and anything after it is dropped. When the mode line is the last
    // line, an empty line follows it.
    const Case cases[] = {
        {"the settings window's file", kStandard, standardAfter},
        {"mode line first", "Rezim:1\r\nPrepinac:1\r\n;", "Rezim:2\r\nPrepinac:1\r\n;"},
        {"mode line last: one empty line follows", "Prepinac:1\r\nRezim:1", "Prepinac:1\r\nRezim:2\r\n\r\n"},
        {"mode line last with its line end", "Prepinac:1\r\nRezim:1\r\n", "Prepinac:1\r\nRezim:2\r\n\r\n"},
        {"lines after the end marker are dropped", "Rezim:1\r\n;\r\nk1=2\r\n", "Rezim:2\r\n;"},
        {"no end marker: every line ends with CR LF", "Rezim:1\r\nk1=2", "Rezim:2\r\nk1=2\r\n"},
        {"an end marker before the mode line is an ordinary line", ";\r\nRezim:1\r\n;", ";\r\nRezim:2\r\n;"},
        {"only the first mode line", "Rezim:1\r\nRezim:1\r\n;", "Rezim:2\r\nRezim:1\r\n;"},
        {"LF-only lines come back with CR LF", "[CONFIG]\nRezim:1\nPrepinac:1\n;",
         "[CONFIG]\r\nRezim:2\r\nPrepinac:1\r\n;"},
        {"a line beginning with ; is no end marker", "Rezim:1\r\n; x\r\n;", "Rezim:2\r\n; x\r\n;"},
        {"a long file with a long line comes through whole", longText, longAfter},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The replacement is passed as a whole line, key included.
        const auto text = ReplaceModeLineText(c.text, "Rezim:2");
        ASSERT_TRUE(text.has_value());
        EXPECT_EQ(*text, c.expected);
    }
}

// With no line beginning exactly with "Rezim:" there is nothing to replace, so the result has no
// value, not the text unchanged.
TEST(ModeLineRewrite, NoModeLineIsAFailedRead)
{
    EXPECT_FALSE(ReplaceModeLineText("", "Rezim:2"));
    // The leading blank and the lower case each keep this line from counting as the mode line.
    EXPECT_FALSE(ReplaceModeLineText("[CONFIG]\r\n rezim:1\r\n;", "Rezim:2"));
}

} // namespace
