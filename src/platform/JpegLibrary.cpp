/*
 * Loads libjpeg on the first call and fills the JpegLibrary function table from it. The result is
 * either one shared, complete table or nullptr, and that result holds for the rest of the run.
 */
#include "platform/JpegLibrary.h"

#include "platform/SharedLibrary.h"

namespace platform {

const JpegLibrary* Jpeg()
{
    // A function-local static set by a lambda is initialised once, even when several threads call
    // at the same time. A failed load is therefore never retried.
    static const JpegLibrary* const jpeg = []() -> const JpegLibrary* {
        static JpegLibrary found;
        // The library of the ABI that jpeglib.h describes (JPEG_LIB_VERSION 62).
        const bool whole =
            TakeFunctions(OpenLibrary({"libjpeg.so.62"}), std::pair{"jpeg_std_error", &found.std_error},
                          std::pair{"jpeg_CreateDecompress", &found.CreateDecompress},
                          std::pair{"jpeg_destroy_decompress", &found.destroy_decompress},
                          std::pair{"jpeg_mem_src", &found.mem_src}, std::pair{"jpeg_read_header", &found.read_header},
                          std::pair{"jpeg_start_decompress", &found.start_decompress},
                          std::pair{"jpeg_read_scanlines", &found.read_scanlines},
                          std::pair{"jpeg_finish_decompress", &found.finish_decompress});
        // Only a table that TakeFunctions reports as whole is handed out, so callers never get a
        // partly filled table.
        return whole ? &found : nullptr;
    }();
    return jpeg;
}

} // namespace platform
