// Angle and exposure texts, the shutter-speed recommendation and the declination reader.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "optics/Extended.h"

namespace optics {

// Whole units, whole sixtieths and rounded 3600ths, without carry:
// w = trunc(v); r = v − w (stored); m = trunc(r·60); mf = r·60 − m (stored); s = round(mf·60).
// 0.99999 gives 0, 59, 60; for a negative v all three parts are negative or zero.
struct Sexagesimal {
    std::int64_t whole = 0;
    std::int64_t minutes = 0;
    std::int64_t seconds = 0;
};
Sexagesimal SplitSexagesimal(double v);

// An angle in degrees as w + "° " + m + "' " + s + "''" (1.5 gives "1° 30' 0''").
std::string FormatAngleDms(double degrees);
// The join of two-sided field results: left + " x " + right.
inline constexpr std::string_view kAngleJoin = " x ";

// Which recommendation a time text comes with: the basic-mode window empties it
// first, the exposure dialog leaves the text its handler wrote.
enum class ExposureFlavour { Basic, Dialog };

struct ExposureText {
    std::string time;                          // "Expoziční čas: …"
    std::optional<std::string> recommendation; // none: leave the label as it is
};

// The exposure T in hours (stored) as a time text with a recommendation:
// the hour form "Expoziční čas: w hod m min s sec " when the rounded seconds part is
// 2 or more, otherwise seconds to seven decimals "Expoziční čas: x sec" with
// RecommendedShutterSpeed; from T·3600 ≥ 1.5 on the recommendation is the B text.
ExposureText FormatExposureText(double hours, ExposureFlavour flavour);
// The basic-mode window's point exposure: always "Expoziční čas: w hod m min s sec".
std::string FormatExposureTextFixed(double hours);

// The shutter speed for t seconds (extended precision), or none for t ≤ 0.
std::optional<std::string_view> RecommendedShutterSpeed(Ext seconds);

inline constexpr std::string_view kExposureCaption = "Expoziční čas:";
inline constexpr std::string_view kRecommendationCaption = "Doporučená expozice:";
// The point exposure at a pole: a star there never trails.
inline constexpr std::string_view kEndlessExposureText = "Expoziční čas: NEKONEČNĚ DLOUHÁ EXPOZICE";
inline constexpr std::string_view kBulbRecommendation = "Doporučená expozice: B (popř. T)";

// Declination from degrees, minutes and seconds, each keeping its own sign:
// δ = d + m/60 + s/3600 (m/60, s/3600 and δ stored), cos δ = cos(π·δ/180) in
// extended precision. Exactly ±90 is the pole, anything else outside (−90, 90)
// is out of range.
enum class DeclinationVerdict { Usable, Pole, OutOfRange };
struct Declination {
    DeclinationVerdict verdict = DeclinationVerdict::Usable;
    double degrees = 0.0;
    Ext cosine = Ext(1.0L);
};
// The three field texts are read with ParseNumber; a ConversionError of any of them
// fails the whole reading.
Declination ReadDeclination(std::string_view degrees, std::string_view minutes, std::string_view seconds);
Declination ReadDeclination(std::u16string_view degrees, std::u16string_view minutes, std::u16string_view seconds);
Declination ReadDeclination(double degrees, double minutes, double seconds);

// The message the caller shows for the out-of-range verdict.
inline constexpr std::string_view kDeclinationRangeMessage = "Deklinace musí být mezi -90° a 90°!";

} // namespace optics
