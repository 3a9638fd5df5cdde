/*
 * Builds JPEG byte strings for tests. libjpeg encodes a two-coloured picture, either baseline or
 * with a progressive scan script made here. A small marker walker, Segments, lets the patching
 * functions find the frame header or a scan in such a file and rewrite, repeat or cut it.
 * FlatProgressiveJpeg writes every byte itself instead, using PutSegment for marker segments and
 * BitWriter for the entropy-coded bits. Each patcher returns a changed copy and throws
 * std::invalid_argument when the part it needs is absent.
 */
#include "support/JpegFiles.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include <jpeglib.h>

namespace testsupport {
namespace {

unsigned Byte(const std::string& bytes, std::size_t at)
{
    // at() throws std::out_of_range past the end, and the cast through unsigned char keeps bytes
    // above 0x7F from turning negative.
    return static_cast<unsigned char>(bytes.at(at));
}

// A marker segment of a file: where its marker begins and where it ends, for a scan after its
// entropy-coded data.
struct Segment {
    std::size_t begin;
    std::size_t end;
    unsigned marker;
};

std::vector<Segment> Segments(const std::string& jpeg)
{
    std::vector<Segment> segments;
    std::size_t at = 2; // after the start of image
    // The walk stops at the end-of-image marker, at a position whose byte is not 0xFF, or when
    // fewer than four bytes remain for a marker and its length.
    while (at + 4 <= jpeg.size() && Byte(jpeg, at) == 0xFF) {
        const unsigned marker = Byte(jpeg, at + 1);
        if (marker == 0xD9)
            break;
        // The big-endian length counts its own two bytes but not the marker, hence the extra 2: a
        // segment at 20 with length 0x0043 ends at 20 + 2 + 67 = 89.
        std::size_t end = at + 2 + (Byte(jpeg, at + 2) << 8 | Byte(jpeg, at + 3));
        if (marker == 0xDA) {
            // The coded data runs to the next marker that is no stuffed 0xFF and no restart.
            while (end + 1 < jpeg.size() && !(Byte(jpeg, end) == 0xFF && Byte(jpeg, end + 1) != 0 &&
                                              (Byte(jpeg, end + 1) < 0xD0 || Byte(jpeg, end + 1) > 0xD7)))
                ++end;
        }
        segments.push_back({at, end, marker});
        // The next segment starts where this one ends; a length that runs past the file ends the
        // loop through the size test.
        at = end;
    }
    return segments;
}

// The bands of coefficients 1 to 63 in `count` parts.
std::vector<std::pair<int, int>> Bands(int count)
{
    // Splits 63 coefficients as evenly as integer division allows: count 2 gives 1..31 and 32..63,
    // and count 3 gives 1..21, 22..42 and 43..63.
    std::vector<std::pair<int, int>> bands;
    for (int i = 0; i < count; ++i)
        bands.emplace_back(1 + 63 * i / count, 63 * (i + 1) / count);
    return bands;
}

// Scans of the first coefficient of every component, then of the others of each component in
// bands, each in two halves of its bits: `scans` of them in all.
std::vector<jpeg_scan_info> ScanScript(int components, int scans)
{
    const int acScans = scans - 2;
    // Each component needs at least one band in each of the two AC passes and at most 63
    // single-coefficient bands per pass; for 3 components that allows 8 to 380 scans.
    if (acScans < 2 * components || acScans > 2 * 63 * components)
        throw std::invalid_argument("no such scan script");
    std::vector<jpeg_scan_info> script;
    // Scans of the first coefficient cover every component at once; the first pass sends all bits
    // but the lowest (Al 1), and the second refines that bit (Ah 1, Al 0).
    const auto dc = [&](int high, int low) {
        jpeg_scan_info scan{};
        scan.comps_in_scan = components;
        for (int c = 0; c < components; ++c)
            scan.component_index[c] = c;
        scan.Ss = scan.Se = 0;
        scan.Ah = high;
        scan.Al = low;
        script.push_back(scan);
    };
    const auto ac = [&](int count, int high, int low) {
        for (int c = 0; c < components; ++c) {
            // The count is dealt out so that the first count % components components get one more
            // scan: 7 scans over 3 components gives 3, 2 and 2.
            const int share = count / components + (c < count % components ? 1 : 0);
            for (const auto& [first, last] : Bands(share)) {
                jpeg_scan_info scan{};
                // In a progressive file a scan of the other coefficients holds a single component,
                // so bands are made per component.
                scan.comps_in_scan = 1;
                scan.component_index[0] = c;
                scan.Ss = first;
                scan.Se = last;
                scan.Ah = high;
                scan.Al = low;
                script.push_back(scan);
            }
        }
    };
    // Each refinement must come after the first pass over the same coefficients, so both first
    // passes precede both refinements. An odd AC count puts the extra scan in the first pass: 9
    // scans for 3 components leave 7, split 4 then 3.
    dc(0, 1);
    ac((acScans + 1) / 2, 0, 1);
    dc(1, 0);
    ac(acScans / 2, 1, 0);
    return script;
}

void PutSegment(std::string& file, unsigned marker, const std::string& body)
{
    // The length field counts its own two bytes plus the body, big-endian, so a body can be at
    // most 65533 bytes.
    const std::size_t length = body.size() + 2;
    file += {'\xFF', static_cast<char>(marker), static_cast<char>(length >> 8), static_cast<char>(length & 0xFF)};
    file += body;
}

// Entropy-coded bits, most significant first, with a 0 stuffed after every 0xFF byte.
class BitWriter {
public:
    void Put(unsigned value, int count)
    {
        for (int i = count - 1; i >= 0; --i) {
            // Bits go in from bit count-1 down to bit 0, so Put(5, 3) appends 1, 0, 1.
            byte_ = byte_ << 1 | (value >> i & 1);
            if (++filled_ == 8) {
                bytes_.push_back(static_cast<char>(byte_));
                if (byte_ == 0xFF)
                    bytes_.push_back('\0');
                byte_ = 0;
                filled_ = 0;
            }
        }
    }
    // The last byte is padded with 1 bits.
    std::string Finish()
    {
        while (filled_ != 0)
            Put(1, 1);
        return std::move(bytes_);
    }

private:
    std::string bytes_;
    unsigned byte_ = 0;
    int filled_ = 0;
};

} // namespace

std::string EncodeJpeg(int width, int height, QColor left, QColor right, int components, int scans)
{
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    // libjpeg's standard error manager exits the process on a fatal error, so bad arguments end
    // the run instead of throwing.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // libjpeg allocates and grows buffer while compressing, and size holds its length after
    // finishing; the buffer is released with free below.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = components;
    // Any components value other than 3 or 1 is treated as CMYK.
    info.in_color_space = components == 3 ? JCS_RGB : components == 1 ? JCS_GRAYSCALE : JCS_CMYK;
    jpeg_set_defaults(&info);
    // TRUE limits the quantisation tables to baseline-compatible values.
    jpeg_set_quality(&info, 95, TRUE);
    std::vector<jpeg_scan_info> script;
    if (scans > 0) {
        script = ScanScript(components, scans);
        // libjpeg keeps this pointer rather than a copy, so script must live until compression
        // finishes, which it does as a local of this function.
        info.scan_info = script.data();
        info.num_scans = static_cast<int>(script.size());
    }
    jpeg_start_compress(&info, TRUE);
    std::vector<unsigned char> row(static_cast<std::size_t>(width * components));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Columns below width / 2 take left: width 5 gives columns 0 and 1 left and 2 to 4
            // right.
            const QColor c = x < width / 2 ? left : right;
            unsigned char* p = &row[static_cast<std::size_t>(x * components)];
            if (components == 3) {
                p[0] = static_cast<unsigned char>(c.red());
                p[1] = static_cast<unsigned char>(c.green());
                p[2] = static_cast<unsigned char>(c.blue());
            } else if (components == 1) {
                p[0] = static_cast<unsigned char>(c.red());
            } else {
                // k is the largest channel, and each ink value is that channel scaled by 255 / k.
                // For example, (200, 100, 0) gives 255, 127, 0 and 200, and black gives all zeros.
                const int k = std::max({c.red(), c.green(), c.blue()});
                // Inverted inks: 255 is no ink.
                p[0] = static_cast<unsigned char>(k ? 255 * c.red() / k : 0);
                p[1] = static_cast<unsigned char>(k ? 255 * c.green() / k : 0);
                p[2] = static_cast<unsigned char>(k ? 255 * c.blue() / k : 0);
                p[3] = static_cast<unsigned char>(k);
            }
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // The bytes are copied into the string before the libjpeg buffer is freed.
    std::string bytes(reinterpret_cast<char*>(buffer), size);
    std::free(buffer);
    return bytes;
}

std::string WithFrameSize(std::string jpeg, int width, int height)
{
    for (const Segment& s : Segments(jpeg)) {
        // Start-of-frame markers are 0xC0 to 0xCF apart from 0xC4, 0xC8 and 0xCC, which are other
        // segments. After the marker and length come the precision at offset 4, then height and
        // width big-endian at offsets 5 to 8.
        if ((s.marker & 0xF0) == 0xC0 && s.marker != 0xC4 && s.marker != 0xC8 && s.marker != 0xCC) {
            jpeg[s.begin + 5] = static_cast<char>(height >> 8);
            jpeg[s.begin + 6] = static_cast<char>(height & 0xFF);
            jpeg[s.begin + 7] = static_cast<char>(width >> 8);
            jpeg[s.begin + 8] = static_cast<char>(width & 0xFF);
            // Only the first frame header is patched.
            return jpeg;
        }
    }
    throw std::invalid_argument("no frame header");
}

std::string WithLastScanRepeated(const std::string& jpeg, int times)
{
    const std::vector<Segment> segments = Segments(jpeg);
    // Searching from the back finds the last start-of-scan.
    const auto last =
        std::find_if(segments.rbegin(), segments.rend(), [](const Segment& s) { return s.marker == 0xDA; });
    if (last == segments.rend())
        throw std::invalid_argument("no scan");
    // The copies (scan header and coded data) go directly after the scan, before whatever follows
    // it, so times 2 leaves that scan three times in a row.
    std::string repeated = jpeg.substr(0, last->end);
    for (int i = 0; i < times; ++i)
        repeated += jpeg.substr(last->begin, last->end - last->begin);
    return repeated + jpeg.substr(last->end);
}

std::string CutInScan(const std::string& jpeg, int scan)
{
    int seen = 0;
    for (const Segment& s : Segments(jpeg)) {
        // seen counts scans from 0 and only a match returns, so scan 1 is the second
        // start-of-scan.
        if (s.marker == 0xDA && seen++ == scan) {
            // data is where the coded data begins, past the scan header. The cut falls halfway
            // through it, rounded down, so 1001 coded bytes keep 500.
            const std::size_t data = s.begin + 2 + (Byte(jpeg, s.begin + 2) << 8 | Byte(jpeg, s.begin + 3));
            return jpeg.substr(0, data + (s.end - data) / 2);
        }
    }
    throw std::invalid_argument("no such scan");
}

std::string WithComment(const std::string& jpeg, std::size_t length)
{
    std::string comment;
    PutSegment(comment, 0xFE, std::string(length, 'x'));
    // The comment goes right after the two start-of-image bytes, ahead of every other segment.
    return jpeg.substr(0, 2) + comment + jpeg.substr(2);
}

std::string FlatProgressiveJpeg(int width, int height, const std::vector<Scan>& scans)
{
    std::string file = "\xFF\xD8";
    // One quantisation table, id 0, with 8-bit entries that are all 1.
    PutSegment(file, 0xDB, std::string(1, '\0') + std::string(64, '\1'));
    // Progressive frame header: 8-bit samples and one component with id 1, sampling 1x1, using
    // table 0.
    PutSegment(file, 0xC2,
               {8, static_cast<char>(height >> 8), static_cast<char>(height & 0xFF), static_cast<char>(width >> 8),
                static_cast<char>(width & 0xFF), 1, 1, 0x11, 0});
    // One code of one bit in each table: a first coefficient of 0, and a run of 16384 blocks
    // and 14 more bits of ending bands.
    std::string codeLengths(16, '\0');
    codeLengths[0] = 1;
    // The 16 length counts give exactly one code of length 1, the bit 0, followed by its one
    // symbol: 0x00 for the DC table and 0xE0 for the AC table.
    PutSegment(file, 0xC4, std::string(1, '\x00') + codeLengths + std::string(1, '\x00'));
    PutSegment(file, 0xC4, std::string(1, '\x10') + codeLengths + std::string(1, '\xE0'));
    // Blocks are 8x8, with each side rounded up: 20 x 10 gives 3 * 2 = 6 blocks.
    const long blocks = static_cast<long>((width + 7) / 8) * ((height + 7) / 8);
    for (const Scan& scan : scans) {
        // Scan header: one component with id 1 using tables 0 and 0, then the first and last
        // coefficients, and Ah and Al packed into one byte.
        PutSegment(file, 0xDA,
                   {1, 1, 0x00, static_cast<char>(scan.first), static_cast<char>(scan.last),
                    static_cast<char>(scan.high << 4 | scan.low)});
        BitWriter bits;
        // A first pass codes a zero difference as the single code bit 0, and a refinement sends a
        // raw 0 bit, so either costs one bit per block.
        if (scan.first == 0) {
            for (long b = 0; b < blocks; ++b)
                bits.Put(0, 1);
        } else {
            // Each run is the code bit 0 plus 14 bits of 0x3FFF, 15 bits in all, so 40000 blocks
            // take two runs.
            for (long b = 0; b < blocks; b += 32767) {
                bits.Put(0, 1);
                bits.Put(0x3FFF, 14);
            }
        }
        // Each scan's bits are padded to a whole byte before the next segment begins.
        file += bits.Finish();
    }
    return file + "\xFF\xD9";
}

} // namespace testsupport
