// Any bytes as data/pics.dat: the list, the entries and the viewer's arithmetic on them at
// every zoom. The list holds the entry lines before the line ";" in order; an entry splits
// into three fields that make up its line; a width reads as a whole number or fails with the
// module's error; the view field and the frame are the rounded products and quotients within
// half a unit, and never a division by zero.
#include "common/TextLines.h"
#include "optics/Errors.h"
#include "optics/Formulas.h"
#include "optics/Numbers.h"
#include "support/FuzzSupport.h"
#include "viewer/PictureList.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string_view>

namespace {

using fuzzsupport::Check;

constexpr double kZoomDivisors[] = {1.0, 1.333, 2.0, 4.0, 10.0};
constexpr int kAreaWidth = 635;
constexpr int kAreaHeight = 500;
constexpr int kCentreX = 325;
constexpr int kCentreY = 353;

// Within half a unit of the exact value (and a rounding step of the long double on the way).
bool Near(long double rounded, long double exact)
{
    return std::fabs(rounded - exact) <= 0.5L + std::fabs(exact) * 1e-15L;
}

void CheckList(std::string_view text, const viewer::PictureList& list)
{
    // The entry lines are the lines with a "$" before the first line ";", in order.
    std::size_t next = 0;
    bool ended = false;
    for (std::string_view line : common::SplitLines(text)) {
        if (line == ";") {
            ended = true;
            break;
        }
        if (line.find('$') == std::string_view::npos)
            continue;
        Check(next < list.entries.size() && list.entries[next].data() == line.data() && list.entries[next] == line);
        ++next;
    }
    Check(next == list.entries.size() && ended == list.complete);
}

// The viewer's reading of an entry at a zoom and its frame of a field in arcseconds.
void CheckScale(std::int32_t w, double zoom, std::int32_t fieldWidth, std::int32_t fieldHeight)
{
    std::int32_t across = 0;
    std::int32_t down = 0;
    try {
        across = optics::ViewSpanAcross(w, zoom);
        Check(Near(across, static_cast<long double>(w) * zoom));
        down = optics::ViewSpanDown(w, zoom, kAreaWidth, kAreaHeight);
        Check(Near(down, static_cast<long double>(w) * zoom * kAreaHeight / kAreaWidth));
    } catch (const optics::MathError&) {
        return; // beyond 32 bits: the entry is not loaded
    }
    if (across <= 0 || down <= 0)
        return; // no scale, no frame
    const std::int64_t width = optics::FramePixels(fieldWidth, kAreaWidth, across);
    const std::int64_t height = optics::FramePixels(fieldHeight, kAreaHeight, down);
    Check(Near(width, static_cast<long double>(fieldWidth) * kAreaWidth / across));
    Check(Near(height, static_cast<long double>(fieldHeight) * kAreaHeight / down));
    const std::int64_t left = optics::CentredStart(kCentreX, width);
    const std::int64_t top = optics::CentredStart(kCentreY, height);
    Check(Near(kCentreX - left, width / 2.0L) && Near(kCentreY - top, height / 2.0L));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const viewer::PictureList list = viewer::SplitPictureList(text);
    CheckList(text, list);

    // Frame fields from the input's first bytes, as the setups give them.
    std::int32_t fields[2] = {7425, 4950};
    if (size >= sizeof fields)
        std::memcpy(fields, data, sizeof fields);

    std::size_t looked = 0;
    for (std::string_view line : list.entries) {
        if (++looked > 8)
            break;
        const std::string_view caption = viewer::EntryCaption(line);
        Check(caption.find('$') == std::string_view::npos && line.substr(0, caption.size()) == caption);
        const std::optional<viewer::PictureListEntry> entry = viewer::SplitEntry(line);
        Check(entry.has_value() == (line.find('$', caption.size() + 1) != std::string_view::npos));
        if (!entry)
            continue;
        Check(entry->caption == caption && entry->fileName.find('$') == std::string_view::npos);
        Check(caption.size() + 1 + entry->fileName.size() + 1 + entry->width.size() == line.size());
        std::int32_t w = 0;
        try {
            w = optics::ParseInteger(entry->width);
        } catch (const optics::MathError&) {
            continue; // not a whole number: nothing is loaded
        }
        for (double zoom : kZoomDivisors)
            CheckScale(w, zoom, fields[0], fields[1]);
    }
    return 0;
}
