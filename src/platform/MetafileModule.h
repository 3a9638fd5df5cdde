#pragma once
// The metafile module, a shared module in the program folder beside the executables: the
// converting libraries (libemf2svg, libwmf) and Qt SVG, loaded only by the bounded child
// process that draws a metafile picture (Metafiles.cpp), so that the programs never link them
// and never map them. Its one entry draws a metafile whose header the program has read.
#include <cstddef>
#include <cstdint>

namespace platform {

// The module's file name and its entry, a DrawMetafile.
inline constexpr char kMetafileModule[] = "metafiles.so";
inline constexpr char kDrawMetafileEntry[] = "morvane_draw_metafile";

// A metafile to draw, as the program read it from its header.
struct MetafileJob {
    bool enhanced;     // an enhanced metafile (emf), else a Windows one (wmf)
    const char* bytes; // the file as the converter takes it
    std::size_t size;
    int width; // the picture in pixels
    int height;
    // Enhanced: the frame (left, top, right, bottom) in hundredths of a millimetre, the
    // hundredths of a millimetre per device unit across and down, and the device point of the
    // SVG's own origin.
    double frame[4];
    double unit[2];
    std::int32_t origin[2];
    // Windows: the window in the converter's units (left, top, right, bottom), drawn onto the
    // whole picture.
    float window[4];
};

// Draws the job into pixels: width x height values of 32 bits, row by row, premultiplied ARGB
// on a transparent ground for an enhanced metafile, ARGB for a Windows one. 1 when the picture
// was drawn, else 0. The SVG of an enhanced metafile is drawn without any file, address or
// inline picture that it names.
using DrawMetafile = int(const MetafileJob* job, unsigned char* pixels);

} // namespace platform
