/*
 * Each reader builds its own SettingsText, which reads config.ini whole and splits it into lines.
 * It then looks a key up by the key rule and hands its work to Reading. Reading turns a file, key
 * or number failure into a failed SettingsRead rather than letting it escape. The writers take
 * another path: SettingsFileText builds all 13 lines from a SettingsFile, while ReplaceModeLine
 * reads the raw bytes and splices in a new mode line through ReplaceModeLineText.
 */
#include "settings/SettingsFile.h"

#include "optics/Errors.h"
#include "optics/Numbers.h"
#include "platform/Files.h"

#include <QStringList>

namespace settings {
namespace {

// The line-end characters, left out of the values the writer puts into single lines.
QString OneLine(QString text)
{
    // Both characters go, so "a\r\nb" becomes "ab" and a value can never start a line of its own.
    text.remove(QChar('\r'));
    text.remove(QChar('\n'));
    return text;
}

// A key that no line of the file holds: the reading ran into the end of the file.
platform::InOutError EndOfFile()
{
    // Raised by Find when a key is missing and by ReplaceModeLine when there is no mode line.
    return platform::InOutError(100, "Čtení za koncem souboru");
}

platform::InOutError WriteFailed()
{
    // Raised when WriteFileBytes reports failure, by both writers.
    return platform::InOutError(5, "Soubor config.ini se nepodařilo zapsat");
}

// config.ini read once, split into lines. The lines point into the bytes, so the object is
// neither copied nor moved.
class SettingsText {
public:
    SettingsText() : bytes_(platform::ReadFileBytesOrThrow(kSettingsFileName)), lines_(common::SplitLines(bytes_)) {}
    SettingsText(const SettingsText&) = delete;
    SettingsText& operator=(const SettingsText&) = delete;

    // The key's line by the key rule from line `from` on; raises EndOfFile when there is none.
    SettingsLine Find(std::string_view key, std::size_t from = 0) const
    {
        // Starting at `from` lets a second key be searched only below an earlier one.
        if (auto line = settings::FindSettingsLine(lines_, key, from))
            return *line;
        throw EndOfFile();
    }

private:
    // Declared before lines_ so that it is filled first; lines_ views these bytes.
    std::string bytes_;
    std::vector<std::string_view> lines_;
};

// Runs a reader, keeping a failure of the file, of its key or of a number as the result.
template <class F>
auto Reading(F&& read) -> SettingsRead<decltype(read())>
{
    using T = decltype(read());
    // Only these two failure types are kept; any other exception passes on to the caller.
    // current_exception keeps the original object, so value() rethrows the same type.
    try {
        return SettingsRead<T>(read());
    } catch (const platform::InOutError&) {
        return SettingsRead<T>::Failed(std::current_exception());
    } catch (const optics::MathError&) {
        return SettingsRead<T>::Failed(std::current_exception());
    }
}

// Everything after the key on its line, searched from the top.
SettingsRead<QString> TextAfter(std::string_view key)
{
    // The found line begins with the key, so cutting key.size() characters is in range; for
    // example, "Kalkulacka:/usr/bin/kcalc" gives "/usr/bin/kcalc".
    return Reading([&] { return platform::FromCp1250(SettingsText().Find(key).text.substr(key.size())); });
}

bool EndsInOne(std::string_view line)
{
    // An empty line gives false.
    return line.ends_with('1');
}

// "k1" ... "k3": the key of the constants texts.
std::string LineKey(Constant constant)
{
    // Constant's values run from 1 to 3, giving "k1" to "k3".
    return "k" + std::to_string(static_cast<int>(constant));
}

// "k1=" ... "k3=": the key the value follows.
std::string ValueKey(Constant constant)
{
    return LineKey(constant) + "=";
}

} // namespace

QString SettingsErrorMessage()
{
    return QStringLiteral("Chyba při zpracování inicializačního souboru config.ini");
}

SettingsRead<QString> FindSettingsLine(std::string_view key)
{
    // The key stays in the returned text.
    return Reading([&] { return platform::FromCp1250(SettingsText().Find(key).text); });
}

SettingsRead<bool> ReadCheckUpdatesAtStart()
{
    // An exact match: "Aktualizace:1 " with a trailing space counts as false.
    return Reading([] { return SettingsText().Find(kUpdateKey).text == "Aktualizace:1"; });
}

SettingsRead<QString> ReadModeLine()
{
    return FindSettingsLine(kModeKey);
}

SettingsRead<bool> ReadStartsInBasicMode()
{
    // A prefix test, so "Rezim:10" counts as basic as well.
    return Reading([] { return SettingsText().Find(kModeKey).text.starts_with("Rezim:1"); });
}

SettingsRead<bool> ReadRememberLastMode()
{
    return Reading([] { return SettingsText().Find(kSwitchKey).text == "Prepinac:1"; });
}

TelescopeConstants ReadTelescopeConstants()
{
    TelescopeConstants constants;
    try {
        // A single read of the file serves both constants, so they come from the same text.
        const SettingsText text;
        const std::string k1 = ValueKey(Constant::MagnificationFactor);
        const SettingsLine first = text.Find(k1);
        constants.magnificationFactor = optics::ParseNumber(first.text.substr(k1.size()));
        const std::string k2 = ValueKey(Constant::LimitingMagnitudeConstant);
        // Searching from the line after k1 means a "k2=" line above the "k1=" line is never used.
        const SettingsLine second = text.Find(k2, first.index + 1);
        constants.limitingMagnitudeConstant = optics::ParseNumber(second.text.substr(k2.size()));
        // Set last, so any throw above leaves ok false; a k1 already parsed keeps its value.
        constants.ok = true;
    } catch (const platform::InOutError&) {
    } catch (const optics::MathError&) {}
    return constants;
}

SettingsRead<double> ReadPointExposureConstant()
{
    return Reading([] {
        const std::string key = ValueKey(Constant::PointExposureConstant);
        return optics::ParseNumber(SettingsText().Find(key).text.substr(key.size()));
    });
}

SettingsRead<QString> ReadConstantLine(Constant constant)
{
    return FindSettingsLine(LineKey(constant));
}

SettingsRead<bool> ReadPrimaryModeBasic()
{
    // Unlike ReadStartsInBasicMode, this tests only the end: "Rezim:21" is true here but false
    // there.
    return Reading([] { return EndsInOne(SettingsText().Find(kModeKey).text); });
}

SettingsRead<bool> ReadRememberLastModeTicked()
{
    return Reading([] { return EndsInOne(SettingsText().Find(kSwitchKey).text); });
}

SettingsRead<QString> ReadCalculatorPath()
{
    return TextAfter(kCalculatorKey);
}

SettingsRead<QString> ReadConstantText(Constant constant)
{
    return TextAfter(ValueKey(constant));
}

SettingsRead<bool> ReadCheckUpdatesTicked()
{
    return Reading([] {
        const SettingsText text;
        // If k3 is missing, the read fails even when an update line exists.
        const SettingsLine k3 = text.Find(ValueKey(Constant::PointExposureConstant));
        // An "Aktualizace:" line above the "k3=" line is not counted.
        return text.Find(kUpdateKey, k3.index + 1).text.starts_with("Aktualizace:1");
    });
}

QString ModeLine(PrimaryMode mode)
{
    // Any mode other than Basic writes "Rezim:2".
    return mode == PrimaryMode::Basic ? QStringLiteral("Rezim:1") : QStringLiteral("Rezim:2");
}

std::string SettingsFileText(const SettingsFile& file)
{
    // The keys are ASCII views with no terminator, so they are converted by their explicit length.
    const auto key = [](std::string_view k) { return QString::fromLatin1(k.data(), static_cast<qsizetype>(k.size())); };
    // The mode line is written whole with no key in front, since modeLine already holds "Rezim:".
    const QStringList lines{
        QStringLiteral("[CONFIG]"),
        OneLine(file.modeLine),
        key(kSwitchKey) + (file.rememberLastMode ? QStringLiteral("1") : QStringLiteral("0")),
        key(kCalculatorKey) + OneLine(file.calculatorPath),
        QString(),
        QStringLiteral("[KONSTANTY]"),
        key(ValueKey(Constant::MagnificationFactor)) + OneLine(file.magnificationFactor),
        key(ValueKey(Constant::LimitingMagnitudeConstant)) + OneLine(file.limitingMagnitudeConstant),
        key(ValueKey(Constant::PointExposureConstant)) + OneLine(file.pointExposureConstant),
        QString(),
        QStringLiteral("[AKTUALIZACE]"),
        key(kUpdateKey) + (file.checkUpdatesAtStart ? QStringLiteral("1") : QStringLiteral("0")),
        key(kEndMarker),
    };
    // join puts CR LF only between lines, which is why the final ";" line has none.
    return platform::ToCp1250(lines.join(key(kLineEnd)));
}

void WriteSettingsFile(const SettingsFile& file)
{
    if (!platform::WriteFileBytes(kSettingsFileName, SettingsFileText(file)))
        throw WriteFailed();
}

void ReplaceModeLine(const QString& modeLine)
{
    // The bytes are read directly rather than through SettingsText; a read failure is raised here,
    // before anything is written.
    const std::string old = platform::ReadFileBytesOrThrow(kSettingsFileName);
    // The new line is stripped of line breaks and encoded before it is spliced in, matching the
    // file's bytes.
    const auto text = ReplaceModeLineText(old, platform::ToCp1250(OneLine(modeLine)));
    // With no mode line, nothing is written and the file stays as it was.
    if (!text)
        throw EndOfFile();
    if (!platform::WriteFileBytes(kSettingsFileName, *text))
        throw WriteFailed();
}

} // namespace settings
