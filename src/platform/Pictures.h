#pragma once
// Pictures loaded by their file's extension (without regard to case): bmp and ico through
// Qt, jpg and jpeg through libjpeg at full scale, emf and wmf at the metafile's own size
// (Metafiles.h).
#include <QImage>

#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

// The file is no picture this layer can show: an unknown extension, or content that is no
// valid picture of the extension's format.
class PictureError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Raises PictureError for an unknown extension (whether or not the file exists) and for a
// file that is no valid picture; raises InOutError (Files.h) when a file of a known
// extension cannot be opened or read.
QImage LoadPicture(std::string_view path);

// A picture file read but not decoded yet: LoadPicture is ReadPictureFile, then DecodePicture.
struct PictureFile {
    std::string bytes;
    std::string extension; // in lower case
};
// The reading step of LoadPicture, with its errors: PictureError for an unknown extension
// (the file is not read), InOutError when the file cannot be opened or read.
PictureFile ReadPictureFile(std::string_view path);

// The decoding step of LoadPicture: bytes of a file with the given extension (without the
// full stop, any case). Raises PictureError as LoadPicture does.
QImage DecodePicture(const std::string& bytes, std::string_view extension);

} // namespace platform
