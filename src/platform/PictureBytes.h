#pragma once
// The memory of a decoded picture, by which every picture reader bounds what it decodes.
#include <cstdint>

namespace platform {

// The bytes that a decoded picture of width x height pixels takes, four a pixel.
constexpr std::uint64_t PictureBytes(std::uint64_t width, std::uint64_t height)
{
    return width * height * 4;
}

} // namespace platform
