#pragma once
// Metafile pictures at their own size: an enhanced metafile (emf) by its frame, at 96 pixels
// per inch, converted by libemf2svg; a Windows metafile (wmf) by its placeable header, converted
// by libwmf. libemf2svg writes SVG, which Qt SVG draws on a transparent ground; libwmf draws
// the pixels itself with its raster device, on its white ground.
//
// The libraries read outside input and fault on some damaged files, so they run in a child
// process of their own, bounded in time and memory; a child that fails is a rejected picture.
#include <QImage>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace platform {

enum class MetafileKind { Enhanced, Windows };

// The longest a conversion may take; a small sky picture takes milliseconds.
constexpr std::chrono::milliseconds kMetafileConversionTime{5000};

// The picture, or nothing when the bytes are no metafile of that kind that can be drawn, when
// the drawn picture would take more than maxImageBytes (four bytes a pixel), or when drawing it
// takes longer than timeLimit.
std::optional<QImage> DecodeMetafile(const std::string& bytes, MetafileKind kind, std::uint64_t maxImageBytes,
                                     std::chrono::milliseconds timeLimit = kMetafileConversionTime);

} // namespace platform
