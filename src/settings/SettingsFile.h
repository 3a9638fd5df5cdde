#pragma once
// config.ini: the readers of the program's windows, each one operation that finds its key by
// the key rule and returns the value its window uses, and the writer of the whole file.
//
// Failures. Every reader returns a SettingsRead: the value, or the failure as it happened
// (config.ini missing or unreadable, its key missing, a constant that is no number). A window
// that reports a failed read with its own box tests ok() and shows SettingsErrorMessage(). A
// window that leaves the failure to the platform's error box takes value(), which raises the
// failure (platform::InOutError for a file or a key) so that the handler ends with that box.
// The writers raise platform::InOutError when they fail; the old file then stays as it was.
#include "settings/SettingsFormat.h"

#include <QString>

#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace settings {

// The settings file, in the current folder (its name matched without regard to case).
inline constexpr std::string_view kSettingsFileName = "config.ini";

// "Chyba při zpracování inicializačního souboru config.ini"
QString SettingsErrorMessage();

// The result of a reader: its value, or the failure that stopped it.
template <class T>
class SettingsRead {
public:
    SettingsRead(T value) : value_(std::move(value)) {}
    static SettingsRead Failed(std::exception_ptr error) { return SettingsRead(std::move(error)); }

    bool ok() const noexcept { return value_.has_value(); }
    // The value; raises the failure when the read failed.
    const T& value() const
    {
        if (!value_)
            std::rethrow_exception(error_);
        return *value_;
    }
    T value_or(T fallback) const { return value_ ? *value_ : std::move(fallback); }
    std::exception_ptr error() const noexcept { return error_; }

private:
    explicit SettingsRead(std::exception_ptr error) : error_(std::move(error)) {}
    std::optional<T> value_;
    std::exception_ptr error_;
};

// The line of config.ini for a key by the key rule, as text. Fails like every reader.
SettingsRead<QString> FindSettingsLine(std::string_view key);

// The three constants of the basic-mode window.
enum class Constant {
    MagnificationFactor = 1,       // k1: largest useful magnification per mm of aperture
    LimitingMagnitudeConstant = 2, // k2: constant of the theoretical limiting magnitude
    PointExposureConstant = 3,     // k3: constant of the longest point-like exposure
};

// ---- The readers, one per use ----

// Update check at start: the whole "Aktualizace:" line equals "Aktualizace:1".
SettingsRead<bool> ReadCheckUpdatesAtStart();

// The whole "Rezim:" line: the basic-mode window's check at every show (value unused), and
// the old mode line of the settings window's save.
SettingsRead<QString> ReadModeLine();

// Start-mode check: the "Rezim:" line's first 7 characters equal "Rezim:1" (Rezim:10 too).
SettingsRead<bool> ReadStartsInBasicMode();

// Mode switch: the whole "Prepinac:" line equals "Prepinac:1" (the mode line is to be rewritten).
SettingsRead<bool> ReadRememberLastMode();

// Telescope group: k1 from "k1=", then k2 from "k2=" searched from the line after the "k1="
// line, each the rest of its line parsed as a number. A constant that was not read is 0;
// ok is false when either was not read (the group shows the message).
struct TelescopeConstants {
    double magnificationFactor = 0;       // k1
    double limitingMagnitudeConstant = 0; // k2
    bool ok = false;
};
TelescopeConstants ReadTelescopeConstants();

// Point-exposure group: k3, the rest of the "k3=" line parsed as a number.
SettingsRead<double> ReadPointExposureConstant();

// Constants texts of the status bar: the whole first line beginning with "k1", "k2" or "k3"
// (two characters), searched from the top.
SettingsRead<QString> ReadConstantLine(Constant constant);

// Settings window show: the "Rezim:" line ends in "1" (primary mode basic).
SettingsRead<bool> ReadPrimaryModeBasic();
// Settings window show: the "Prepinac:" line ends in "1" (remember box ticked).
SettingsRead<bool> ReadRememberLastModeTicked();
// Settings window show and the calculator buttons: everything after "Kalkulacka:".
SettingsRead<QString> ReadCalculatorPath();
// Settings window show: everything after "k1=", "k2=" or "k3=", searched from the top.
SettingsRead<QString> ReadConstantText(Constant constant);
// Settings window show: the first "Aktualizace:" line after the "k3=" line begins with
// "Aktualizace:1" (update box ticked).
SettingsRead<bool> ReadCheckUpdatesTicked();

// ---- Writing ----

enum class PrimaryMode { Basic, Extended };

// "Rezim:1" for the basic mode, "Rezim:2" for the extended one.
QString ModeLine(PrimaryMode mode);

// SettingsFile: the values of the 13 lines the settings window writes.
struct SettingsFile {
    QString modeLine = QStringLiteral("Rezim:1"); // line 2 whole: ModeLine(...) or the old line kept
    bool rememberLastMode = false;                // "Prepinac:1" / "Prepinac:0"
    QString calculatorPath;                       // after "Kalkulacka:", as typed
    QString magnificationFactor;                  // after "k1=", as typed
    QString limitingMagnitudeConstant;            // after "k2="
    QString pointExposureConstant;                // after "k3="
    bool checkUpdatesAtStart = false;             // "Aktualizace:1" / "Aktualizace:0"
};

// The whole file as Windows-1250 bytes: the 13 lines in order, each but the last with CR LF,
// the ";" line without one. A value is written as given; line breaks in it are left out, since
// they would split its line.
std::string SettingsFileText(const SettingsFile& file);

// Writes config.ini whole: a new file beside it, then moved into place, so that a failure
// half-way leaves the old file as it was. Raises platform::InOutError when it fails.
void WriteSettingsFile(const SettingsFile& file);

// The mode-line rewrite of a mode switch (after ReadRememberLastMode said so): config.ini with
// its "Rezim:" line replaced by modeLine, by ReplaceModeLineText. Raises platform::InOutError
// when the file cannot be read, has no "Rezim:" line or cannot be written; the file then stays
// as it was.
void ReplaceModeLine(const QString& modeLine);

} // namespace settings
