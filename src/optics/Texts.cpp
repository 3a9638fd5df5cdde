#include "optics/Texts.h"

#include <array>

#include "optics/Numbers.h"

namespace optics {

Sexagesimal SplitSexagesimal(double v)
{
    Sexagesimal parts;
    parts.whole = Trunc(v);
    const double r = Store(Ext(v) - Ext(parts.whole));
    parts.minutes = Trunc(Ext(r) * 60);
    const double mf = Store(Ext(r) * 60 - Ext(parts.minutes));
    parts.seconds = Round(Ext(mf) * 60);
    return parts;
}

namespace {

std::string Number(std::int64_t n)
{
    return FormatNumber(static_cast<double>(n));
}

std::string HourForm(const Sexagesimal& parts)
{
    std::string text(kExposureCaption);
    text += ' ';
    text += Number(parts.whole);
    text += " hod ";
    text += Number(parts.minutes);
    text += " min ";
    text += Number(parts.seconds);
    text += " sec";
    return text;
}

} // namespace

std::string FormatAngleDms(double degrees)
{
    const Sexagesimal parts = SplitSexagesimal(degrees);
    std::string text = Number(parts.whole);
    text += "° ";
    text += Number(parts.minutes);
    text += "' ";
    text += Number(parts.seconds);
    text += "''";
    return text;
}

ExposureText FormatExposureText(double hours, ExposureFlavour flavour)
{
    const Sexagesimal parts = SplitSexagesimal(hours);
    ExposureText result;
    if (flavour == ExposureFlavour::Basic)
        result.recommendation.emplace();
    const Ext seconds = Ext(hours) * 3600;
    if (parts.seconds > 1) {
        result.time = HourForm(parts);
        result.time += ' ';
    } else {
        const double shown = Store(Ext(Round(Ext(10000000) * hours * 3600)) / 10000000);
        result.time = std::string(kExposureCaption) + ' ' + FormatNumber(shown) + " sec";
        if (const auto speed = RecommendedShutterSpeed(seconds))
            result.recommendation = std::string(*speed);
    }
    if (seconds >= Ext(1.5L))
        result.recommendation = std::string(kBulbRecommendation);
    return result;
}

std::string FormatExposureTextFixed(double hours)
{
    return HourForm(SplitSexagesimal(hours));
}

std::optional<std::string_view> RecommendedShutterSpeed(Ext seconds)
{
    struct Band {
        long double above;
        long double upTo;
        std::string_view text;
    };
    static constexpr std::array<Band, 11> kBands = {{
        {0.0L, 0.00075L, "Doporučená expozice: 1/2000 sec"},
        {0.00075L, 0.0015L, "Doporučená expozice: 1/1000 sec"},
        {0.0015L, 0.003L, "Doporučená expozice: 1/500 sec"},
        {0.003L, 0.006L, "Doporučená expozice: 1/250 sec"},
        {0.006L, 0.0123333L, "Doporučená expozice: 1/125 sec"},
        {0.0123333L, 0.025L, "Doporučená expozice: 1/60 sec"},
        {0.025L, 0.05L, "Doporučená expozice: 1/30 sec"},
        {0.05L, 0.09583333L, "Doporučená expozice: 1/15 sec"},
        {0.09583333L, 0.1875L, "Doporučená expozice: 1/8 sec"},
        {0.1875L, 0.375L, "Doporučená expozice: 1/4 sec"},
        {0.375L, 0.75L, "Doporučená expozice: 1/2 sec"},
    }};
    const long double t = seconds.value();
    for (const Band& band : kBands)
        if (t > band.above && t <= band.upTo)
            return band.text;
    if (t > 0.75L && t < 1.5L)
        return "Doporučená expozice: 1 sec";
    if (t >= 1.5L)
        return kBulbRecommendation;
    return std::nullopt;
}

namespace {

// The three fields are all read before anything is computed.
template <class Text>
Declination ReadDeclinationTexts(Text degrees, Text minutes, Text seconds)
{
    const double d = ParseNumber(degrees);
    const double m = ParseNumber(minutes);
    const double s = ParseNumber(seconds);
    return ReadDeclination(d, m, s);
}

} // namespace

Declination ReadDeclination(std::string_view degrees, std::string_view minutes, std::string_view seconds)
{
    return ReadDeclinationTexts(degrees, minutes, seconds);
}

Declination ReadDeclination(std::u16string_view degrees, std::u16string_view minutes, std::u16string_view seconds)
{
    return ReadDeclinationTexts(degrees, minutes, seconds);
}

Declination ReadDeclination(double degrees, double minutes, double seconds)
{
    const double m60 = Store(Ext(minutes) / 60);
    const double s3600 = Store(Ext(seconds) / 3600);
    Declination result;
    result.degrees = Store(Ext(degrees) + m60 + s3600);
    result.cosine = Cos(Ext(kPi) * result.degrees / 180);
    if (result.degrees == 90.0 || result.degrees == -90.0)
        result.verdict = DeclinationVerdict::Pole;
    else if (result.degrees > -90.0 && result.degrees < 90.0)
        result.verdict = DeclinationVerdict::Usable;
    else
        result.verdict = DeclinationVerdict::OutOfRange;
    return result;
}

} // namespace optics
