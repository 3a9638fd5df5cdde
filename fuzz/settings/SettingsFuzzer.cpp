// Any bytes as config.ini: the line rule, the key rule and the mode-line rewrite never crash,
// and what they give back is consistent with the text.
#include "settings/SettingsFormat.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Aborting makes the fuzzer report the input as a failure.
void Check(bool condition)
{
    if (!condition)
        std::abort();
}

void CheckLines(std::string_view text, const std::vector<std::string_view>& lines)
{
    std::size_t bytes = 0;
    for (std::string_view line : lines) {
        // Every line is a view into the text itself, without any CR or LF.
        Check(line.find_first_of("\r\n") == std::string_view::npos);
        Check(line.data() >= text.data() && line.data() + line.size() <= text.data() + text.size());
        bytes += line.size();
    }
    Check(bytes <= text.size());
    // A non-empty text gives at least one line, even "\n".
    Check(lines.empty() == text.empty());
    Check(common::FirstLine(text) == (lines.empty() ? std::string_view() : lines.front()));
}

void CheckFind(const std::vector<std::string_view>& lines, std::string_view key)
{
    // Start points step by 1 + size / 8: with 20 lines, from takes 0, 3, …, 18.
    for (std::size_t from = 0; from <= lines.size(); from += 1 + lines.size() / 8) {
        const auto found = settings::FindSettingsLine(lines, key, from);
        const std::size_t end = found ? found->index : lines.size();
        // Every line skipped before the hit, or to the end when there is none, must not begin with
        // the key.
        for (std::size_t i = from; i < end; ++i)
            Check(!lines[i].starts_with(key));
        if (found) {
            Check(found->index >= from && found->index < lines.size());
            Check(found->text == lines[found->index]);
            Check(found->text.starts_with(key));
        }
    }
}

void CheckRewrite(std::string_view text, const std::vector<std::string_view>& lines)
{
    constexpr std::string_view modeLine = "Rezim:2";
    // A rewrite exists exactly when there is a mode line to replace.
    const auto old = settings::FindSettingsLine(lines, settings::kModeKey);
    const auto rewritten = settings::ReplaceModeLineText(text, modeLine);
    Check(old.has_value() == rewritten.has_value());
    if (!rewritten)
        return;
    const auto after = common::SplitLines(*rewritten);
    Check(after.size() > old->index);
    for (std::size_t i = 0; i < old->index; ++i)
        Check(after[i] == lines[i]);
    Check(after[old->index] == modeLine);
    // Growth is bounded by the new line plus two bytes for each line end.
    Check(rewritten->size() <= text.size() + modeLine.size() + 2 * (lines.size() + 1));
    // The rewrite of a rewritten text changes nothing more.
    Check(settings::ReplaceModeLineText(*rewritten, modeLine) == rewritten);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto lines = common::SplitLines(text);
    CheckLines(text, lines);

    // The empty key starts every line, so it must be found right at each start point below the
    // line count.
    for (std::string_view key :
         {settings::kModeKey, settings::kSwitchKey, settings::kCalculatorKey, settings::kUpdateKey,
          settings::kEndMarker, std::string_view("k1="), std::string_view("k3"), std::string_view()})
        CheckFind(lines, key);
    if (!lines.empty())
        CheckFind(lines, lines.front().substr(0, 12)); // a key the text itself holds

    CheckRewrite(text, lines);
    return 0;
}
