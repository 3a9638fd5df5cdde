// config.ini through the program's own file reader and writer: any bytes saved with the
// writer read back byte for byte, every reader of the windows gives what the key rule says of
// those bytes, the mode-line rewrite writes what the rewrite rule gives, and a file written
// whole by the settings window reads back through every reader with the values it was given.
#include "optics/Errors.h"
#include "optics/Numbers.h"
#include "platform/Files.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsFormat.h"
#include "support/FuzzSupport.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using fuzzsupport::Check;
using settings::Constant;

// Any MathError the parse raises becomes no value, so a constant whose text is not a number counts
// as absent when compared with the readers' ok flags.
std::optional<double> Number(std::string_view text)
{
    try {
        return optics::ParseNumber(text);
    } catch (const optics::MathError&) {
        return std::nullopt;
    }
}

// The readers against the key rule applied to the same bytes.
void CheckReaders(std::string_view bytes)
{
    // The lines come from the given bytes, but the readers below take no argument and read
    // config.ini from the current folder, so every check here holds only when the caller has just
    // put exactly these bytes in that file.
    const auto lines = common::SplitLines(bytes);
    const auto find = [&](std::string_view key, std::size_t from = 0) {
        return settings::FindSettingsLine(lines, key, from);
    };
    const auto mode = find(settings::kModeKey);
    const auto remember = find(settings::kSwitchKey);
    const auto update = find(settings::kUpdateKey);
    const auto calculator = find(settings::kCalculatorKey);

    const auto modeLine = settings::ReadModeLine();
    Check(modeLine.ok() == mode.has_value());
    if (mode)
        Check(modeLine.value() == platform::FromCp1250(mode->text));
    const auto basic = settings::ReadStartsInBasicMode();
    // Basic mode depends on the mode line beginning "Rezim:1", while the primary mode looks only
    // at its last character, so "Rezim:21" is primary basic but does not start in basic mode.
    Check(basic.ok() == mode.has_value() && (!mode || basic.value() == mode->text.starts_with("Rezim:1")));
    const auto primary = settings::ReadPrimaryModeBasic();
    Check(primary.ok() == mode.has_value() && (!mode || primary.value() == mode->text.ends_with('1')));
    const auto rememberRead = settings::ReadRememberLastMode();
    // Remembering needs the whole line to be "Prepinac:1", but the tick needs only a final '1', so
    // "Prepinac:01" is ticked without being remembered.
    Check(rememberRead.ok() == remember.has_value() &&
          (!remember || rememberRead.value() == (remember->text == "Prepinac:1")));
    const auto ticked = settings::ReadRememberLastModeTicked();
    Check(ticked.ok() == remember.has_value() && (!remember || ticked.value() == remember->text.ends_with('1')));
    const auto atStart = settings::ReadCheckUpdatesAtStart();
    Check(atStart.ok() == update.has_value() && (!update || atStart.value() == (update->text == "Aktualizace:1")));
    const auto path = settings::ReadCalculatorPath();
    Check(path.ok() == calculator.has_value());
    if (calculator)
        Check(path.value() == platform::FromCp1250(calculator->text.substr(settings::kCalculatorKey.size())));

    const auto k1 = find("k1=");
    // k2 counts only on a line after the k1 line, and not at all without k1, while k3 is searched
    // from the top.
    const auto k2 = k1 ? find("k2=", k1->index + 1) : std::nullopt;
    const auto k3 = find("k3=");
    const auto telescope = settings::ReadTelescopeConstants();
    const auto v1 = k1 ? Number(k1->text.substr(3)) : std::nullopt;
    const auto v2 = k2 ? Number(k2->text.substr(3)) : std::nullopt;
    // The telescope constants read as ok only when both the k1 and the k2 texts parse as numbers.
    Check(telescope.ok == (v1 && v2));
    if (telescope.ok)
        Check(telescope.magnificationFactor == *v1 && telescope.limitingMagnitudeConstant == *v2);
    const auto point = settings::ReadPointExposureConstant();
    const auto v3 = k3 ? Number(k3->text.substr(3)) : std::nullopt;
    Check(point.ok() == v3.has_value() && (!v3 || point.value() == *v3));

    for (Constant c :
         {Constant::MagnificationFactor, Constant::LimitingMagnitudeConstant, Constant::PointExposureConstant}) {
        // The key is 'k' and the constant's numeric value; the whole line is found by that prefix
        // alone, while the constant's text comes from a line that also has the '=' and is taken
        // after its first three characters.
        const std::string key = "k" + std::to_string(static_cast<int>(c));
        const auto line = find(key);
        const auto shown = settings::ReadConstantLine(c);
        Check(shown.ok() == line.has_value() && (!line || shown.value() == platform::FromCp1250(line->text)));
        const auto valueLine = find(key + "=");
        const auto text = settings::ReadConstantText(c);
        Check(text.ok() == valueLine.has_value() &&
              (!valueLine || text.value() == platform::FromCp1250(valueLine->text.substr(3))));
    }
    // The update box reads the update line found after the k3 line, so without a k3 line it is
    // never ok.
    const auto updateAfter = k3 ? find(settings::kUpdateKey, k3->index + 1) : std::nullopt;
    const auto box = settings::ReadCheckUpdatesTicked();
    Check(box.ok() == updateAfter.has_value() &&
          (!updateAfter || box.value() == updateAfter->text.starts_with("Aktualizace:1")));
}

// A value of the settings window from a piece of the input, as the window's edit would hold it.
QString Value(std::string_view piece)
{
    // Decodes the piece as CP1250 into the text an edit field would hold.
    return platform::FromCp1250(piece);
}

// What a value reads back as: its line ends left out.
QString Stored(QString value)
{
    // Line ends are dropped and the rest goes through CP1250 and back, so the expected value
    // matches what the written file can hold.
    value.remove(QChar('\r'));
    value.remove(QChar('\n'));
    return platform::FromCp1250(platform::ToCp1250(value));
}

// For bytes "\x03a\x1Fb" the flags are 3 and the pieces are "a", "b", "", "", "", since a missing
// separator leaves every later piece empty.
void CheckWholeFile(std::string_view bytes)
{
    // Five pieces at the input's bytes 0x1F, and two flags from the first byte.
    std::vector<std::string_view> pieces;
    std::string_view rest = bytes.empty() ? bytes : bytes.substr(1);
    for (int i = 0; i < 4; ++i) {
        const std::size_t cut = rest.find('\x1F');
        pieces.push_back(rest.substr(0, cut));
        rest = cut == std::string_view::npos ? std::string_view() : rest.substr(cut + 1);
    }
    pieces.push_back(rest);
    const unsigned flags = bytes.empty() ? 0 : static_cast<unsigned char>(bytes[0]);

    settings::SettingsFile file;
    // The mode value is stored with its "Rezim:" key in front, as the readers expect the whole
    // line.
    file.modeLine = QStringLiteral("Rezim:") + Value(pieces[0]);
    file.rememberLastMode = flags & 1;
    file.calculatorPath = Value(pieces[1]);
    file.magnificationFactor = Value(pieces[2]);
    file.limitingMagnitudeConstant = Value(pieces[3]);
    file.pointExposureConstant = Value(pieces[4]);
    file.checkUpdatesAtStart = flags & 2;
    settings::WriteSettingsFile(file);

    // The file on disk must be byte for byte the text that SettingsFileText gives for the same
    // values.
    const std::optional<std::string> written = platform::ReadFileBytes(settings::kSettingsFileName);
    Check(written && *written == settings::SettingsFileText(file));
    // Whatever the values hold, the file has thirteen lines and ends with "\r\n;", which only
    // holds if their line ends are left out.
    Check(common::SplitLines(*written).size() == 13 && written->ends_with("\r\n;"));
    // Every key was written, so each reader must succeed and give the stored form of its value.
    Check(settings::ReadModeLine().value() == Stored(file.modeLine));
    Check(settings::ReadRememberLastMode().value() == file.rememberLastMode);
    Check(settings::ReadCalculatorPath().value() == Stored(file.calculatorPath));
    Check(settings::ReadConstantText(Constant::MagnificationFactor).value() == Stored(file.magnificationFactor));
    Check(settings::ReadConstantText(Constant::LimitingMagnitudeConstant).value() ==
          Stored(file.limitingMagnitudeConstant));
    Check(settings::ReadConstantText(Constant::PointExposureConstant).value() == Stored(file.pointExposureConstant));
    Check(settings::ReadCheckUpdatesAtStart().value() == file.checkUpdatesAtStart);
    Check(settings::ReadCheckUpdatesTicked().value() == file.checkUpdatesAtStart);
    // The key rule applied to the written bytes must then agree with every reader as well.
    CheckReaders(*written);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Each input works in a scratch folder, so config.ini is a file of this run alone.
    fuzzsupport::EnterScratchFolder();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    // Any bytes through the writer and the reader.
    Check(platform::WriteFileBytes(settings::kSettingsFileName, bytes));
    // The name asked for is in capitals and must still give the very bytes written, so the file
    // lookup disregards the case of the name.
    Check(platform::ReadFileBytes("CONFIG.INI") == std::optional<std::string>(std::string(bytes)));
    CheckReaders(bytes);

    // The mode switch's rewrite.
    const auto rewritten = settings::ReplaceModeLineText(bytes, "Rezim:2");
    try {
        settings::ReplaceModeLine(QStringLiteral("Rezim:2"));
        Check(rewritten && platform::ReadFileBytes(settings::kSettingsFileName) == rewritten);
    } catch (const platform::InOutError&) {
        Check(!rewritten &&
              platform::ReadFileBytes(settings::kSettingsFileName) == std::optional<std::string>(std::string(bytes)));
    }

    // The whole-file check runs last because it overwrites config.ini.
    CheckWholeFile(bytes);
    return 0;
}
