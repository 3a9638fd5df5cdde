#pragma once
// The about box's picture: a night sky with stars over a dark horizon and the program's name.
#include <QImage>

#include <cstdint>

namespace morvane {

constexpr int kNightSkyWidth = 350;
constexpr int kNightSkyHeight = 220;

// Draws the sky; the same picture every time.
QImage NightSkyPicture(int width, int height);

// The sky of kNightSkyWidth x kNightSkyHeight as the build drew it, in QImage::Format_RGB32
// (in the program only).
extern const std::uint32_t kNightSkyPixels[];

} // namespace morvane
