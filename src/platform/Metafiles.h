#pragma once
// Metafile pictures at their own size: an enhanced metafile (emf) by its frame, at 96 pixels
// per inch, converted by libemf2svg into SVG, which Qt SVG draws on a transparent ground; a
// Windows metafile (wmf) by its placeable header, drawn by libwmf's raster device on its white
// ground.
//
// The libraries read outside input and fault on some damaged files, and the SVG holds the
// file's text, so conversion and drawing run in a child process of their own, bounded in time
// and memory, which hands back the pixels only; a child that fails is a rejected picture. The
// child loads the libraries from the metafile module (MetafileModule.h), which the program
// itself never loads.
#include <QImage>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace platform {

enum class MetafileKind { Enhanced, Windows };
struct MetafileJob; // MetafileModule.h

// The longest that converting and drawing a picture may take; a small sky picture takes
// milliseconds.
constexpr std::chrono::milliseconds kMetafileConversionTime{5000};

// The first step of DecodeMetafile, in the program: the job that the metafile's header gives,
// or nothing for a header of no metafile of that kind or of a picture larger than
// maxImageBytes. The job's bytes are those handed to the converter: the file's in bytes, or for
// an enhanced metafile converted, the file with the frame as its bounds and no description
// (the converter reads a description wherever the header puts it, also beyond the file).
std::optional<MetafileJob> ReadMetafileHeader(const std::string& bytes, MetafileKind kind, std::uint64_t maxImageBytes,
                                              std::string& converted);

// The picture, or nothing when the bytes are no metafile of that kind that can be drawn, when
// the drawn picture would take more than maxImageBytes (four bytes a pixel), when drawing it
// takes longer than timeLimit or more memory than the bound, or when the metafile module is
// missing or cannot be loaded.
std::optional<QImage> DecodeMetafile(const std::string& bytes, MetafileKind kind, std::uint64_t maxImageBytes,
                                     std::chrono::milliseconds timeLimit = kMetafileConversionTime);

} // namespace platform
