#pragma once
// Pictures loaded by their file's extension: bmp and ico through Qt, jpg and jpeg through
// libjpeg at full scale (also emf and wmf where Qt reads them).
#include <QImage>

#include <stdexcept>
#include <string_view>

namespace platform {

class PictureError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Raises PictureError for an unknown extension, a missing file or a file that is no valid picture.
QImage LoadPicture(std::string_view path);

} // namespace platform
