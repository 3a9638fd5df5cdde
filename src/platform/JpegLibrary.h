#pragma once
// libjpeg, loaded when the first JPEG is decoded instead of with the program: a start that shows
// no JPEG maps neither the library nor its relocations.
//
// The functions the pictures call stand here under libjpeg's names without their "jpeg_"; when
// the library or one of them cannot be found there is no library at all, and every JPEG is
// refused as a file that is no valid picture.
#include <cstddef>
#include <cstdio>

#include <jpeglib.h>

namespace platform {

struct JpegLibrary {
    jpeg_error_mgr* (*std_error)(jpeg_error_mgr* errors);
    void (*CreateDecompress)(j_decompress_ptr info, int version, std::size_t size);
    void (*destroy_decompress)(j_decompress_ptr info);
    void (*mem_src)(j_decompress_ptr info, const unsigned char* bytes, unsigned long size);
    int (*read_header)(j_decompress_ptr info, boolean requireImage);
    boolean (*start_decompress)(j_decompress_ptr info);
    JDIMENSION (*read_scanlines)(j_decompress_ptr info, JSAMPARRAY rows, JDIMENSION count);
    boolean (*finish_decompress)(j_decompress_ptr info);
};

// Loaded once, by whichever thread decodes the first JPEG; nullptr when it cannot be loaded.
const JpegLibrary* Jpeg();

} // namespace platform
