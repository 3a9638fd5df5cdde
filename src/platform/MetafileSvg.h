#pragma once
// The SVG of an enhanced metafile, in the metafile module (MetafileModule.h): libemf2svg's
// conversion, and the drawing alone. The converter copies the file's text and face names into
// the SVG without escaping them, so the SVG may hold any markup that the file brings.
#include <QByteArray>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The converter's SVG of the file; nothing when it cannot convert it.
std::optional<std::string> EmfToSvg(const char* file, std::size_t size);

// The SVG once more with only the elements that the converter writes for a drawing (no
// picture of its own or named: image is left out) and only the attributes that name nothing
// outside the document (a reference that is a fragment of it, a url() of one); nothing when it
// is no well-formed XML or declares a document type, and with it entities.
std::optional<QByteArray> DrawingOnly(std::string_view svg);

} // namespace platform
