#pragma once
// The pen and brush of a picture, drawing pixel for pixel as the class library's canvas does:
// a line from A to B colours A but not B; a rectangle from (x1, y1) to (x2, y2) covers columns
// x1 … x2−1 and rows y1 … y2−1, its outermost pixels in the pen's colour. Pixels outside the
// picture are not drawn; a line may end far outside it.
#include <QColor>

#include <cstdint>

class QImage;

namespace platform {

class Canvas {
public:
    explicit Canvas(QImage& image) : image_(image) {}
    QColor pen = Qt::black;
    QColor brush = Qt::white;

    void MoveTo(std::int64_t x, std::int64_t y)
    {
        x_ = x;
        y_ = y;
    }
    // A line from the pen's place to (x, y), where the pen then stands.
    void LineTo(std::int64_t x, std::int64_t y);
    void Rectangle(int x1, int y1, int x2, int y2);

private:
    void Pixel(std::int64_t x, std::int64_t y, const QColor& colour);
    void Line(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1);

    QImage& image_;
    std::int64_t x_ = 0, y_ = 0;
};

} // namespace platform
