#include "platform/Pictures.h"

#include "platform/Files.h"

namespace platform {

QImage LoadPicture(std::string_view path)
{
    QImage image(QString::fromStdString(ResolvePath(path)));
    if (image.isNull())
        throw PictureError("Neplatný formát obrázku");
    return image;
}

} // namespace platform
