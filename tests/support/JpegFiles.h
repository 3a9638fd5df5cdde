#pragma once
// JPEG files for the picture tests and benchmarks: encoded by libjpeg, then patched, or written
// by hand scan by scan.
#include <QColor>

#include <cstddef>
#include <string>
#include <vector>

namespace testsupport {

// A JPEG of width x height whose left half has colour left and right half colour right.
// components: 3 (RGB), 1 (grey, from the red value) or 4 (Adobe CMYK, inks inverted).
// scans: 0 for a baseline file, else a progressive one of that many valid scans (2 to 128:
// the first coefficient, then the others alone or in bands, each in two halves of its bits).
std::string EncodeJpeg(int width, int height, QColor left, QColor right, int components = 3, int scans = 0);

// The same file with its frame header claiming width x height.
std::string WithFrameSize(std::string jpeg, int width, int height);

// The same file with its last scan sent `times` times more before its end.
std::string WithLastScanRepeated(const std::string& jpeg, int times);

// The file cut in the middle of the coded data of its scan number `scan` (from 0).
std::string CutInScan(const std::string& jpeg, int scan);

// The same file with a comment of `length` bytes after its start.
std::string WithComment(const std::string& jpeg, std::size_t length);

// A scan of a progressive file: the coefficients first ... last, the bit it refines (0 for a
// first scan) and the bit it goes down to.
struct Scan {
    int first;
    int last;
    int high;
    int low;
};

// A grey progressive picture of width x height in which every coefficient is 0, written as
// tightly as the format allows: a scan of the first coefficient spends one bit on each block
// (and so does each of its refinements), every other scan one end-of-band run for each 32767
// blocks.
std::string FlatProgressiveJpeg(int width, int height, const std::vector<Scan>& scans);

// The grey level of a block whose coefficients are all 0.
constexpr int kFlatGrey = 128;

} // namespace testsupport
