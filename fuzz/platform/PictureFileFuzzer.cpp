// Any bytes as a picture file loaded by its name, as the viewer and the windows load them: the
// extension of the name decides (in any case; a name without a known extension is refused
// whether or not the file is there), the file is found without regard to the case of its
// name, and what comes back is the in-memory decoding of the file's bytes for that extension:
// a picture of the same size and format, or PictureError. A missing file of a known extension
// is a read failure.
#include "platform/Files.h"
#include "platform/Pictures.h"
#include "support/FuzzSupport.h"

#include <QImage>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

namespace {

using fuzzsupport::Check;

// The names asked for, with the extension each decodes as (nullptr: none the layer knows).
struct Name {
    const char* asked;
    const char* decodedAs;
};
constexpr Name kNames[] = {
    // clang-format off
    {"m31.bmp",           "bmp"},
    {"M31.BMP",           "bmp"},
    {"Ikona.Ico",         "ico"},
    {"mesic.jpg",         "jpg"},
    {"MESIC.JPG",         "jpg"},
    {"orion.jpeg",        "jpeg"},
    {"Orion.JPEG",        "jpeg"},
    {"kresba.emf",        "emf"},
    {"KRESBA.WMF",        "wmf"},
    {"pics\\M42.Bmp",     "bmp"},
    {"pics/m42.JPG",      "jpg"},
    {"mlhovina.bmp.jpg",  "jpg"},
    {".JPG",              "jpg"},
    {"obrazek.png",       nullptr},
    {"obrazek",           nullptr},
    {"a.bmp.txt",         nullptr},
    {"bmp",               nullptr},
    {"x.",                nullptr},
    {"pics.bmp\\obrazek", nullptr},
    // clang-format on
};

// The path on disk of a name: '/' for '\', and the letters in the other case when flipped.
std::string DiskName(const char* asked, bool flipped)
{
    std::string path(asked);
    for (char& c : path) {
        if (c == '\\')
            c = '/';
        else if (flipped && c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
        else if (flipped && c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return path;
}

// Whether JPEG bytes hold a frame header (any FF C0 to FF CF but the tables' C4, C8 and CC)
// that claims more than 4 million pixels. The decoder refuses such a claim from a file of less
// than 8 KiB, but decodes a longer file to its end in grey rows, which takes seconds under the
// sanitizers; the run skips it.
bool ClaimsAHugeJpeg(std::string_view bytes)
{
    for (std::size_t at = 0; at + 9 <= bytes.size(); ++at) {
        const auto marker = static_cast<unsigned char>(bytes[at + 1]);
        if (static_cast<unsigned char>(bytes[at]) != 0xFF || (marker & 0xF0) != 0xC0 || marker == 0xC4 ||
            marker == 0xC8 || marker == 0xCC)
            continue;
        const auto word = [&](std::size_t i) {
            return static_cast<unsigned>(static_cast<unsigned char>(bytes[i])) << 8 |
                   static_cast<unsigned char>(bytes[i + 1]);
        };
        if (std::uint64_t{word(at + 5)} * word(at + 7) > (4u << 20))
            return true;
    }
    return false;
}

// The outcome of a load: the picture, or which error it raised.
struct Outcome {
    std::optional<QImage> picture;
    bool pictureError = false;
    bool readError = false;
};

template <class Load>
Outcome Run(Load&& load)
{
    Outcome outcome;
    try {
        outcome.picture = load();
    } catch (const platform::PictureError&) {
        outcome.pictureError = true;
    } catch (const platform::InOutError&) {
        outcome.readError = true;
    }
    return outcome;
}

} // namespace

// The first byte picks the name, the second whether the file is there (bit 0) and whether its
// name on disk has the other case (bit 1); the rest is the file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzsupport::EnterScratchFolder();
    if (size < 2)
        return 0;
    const Name& name = kNames[data[0] % std::size(kNames)];
    const bool present = (data[1] & 1) == 0;
    const std::string bytes(reinterpret_cast<const char*>(data) + 2, size - 2);
    if (ClaimsAHugeJpeg(bytes))
        return 0;

    // Every input starts from an empty folder, so that no file of an earlier one is found.
    for (const auto& entry : std::filesystem::directory_iterator("."))
        std::filesystem::remove_all(entry.path());
    if (present) {
        const std::filesystem::path path = DiskName(name.asked, (data[1] & 2) != 0);
        if (path.has_parent_path())
            std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }

    const Outcome loaded = Run([&] { return platform::LoadPicture(name.asked); });
    if (!name.decodedAs) {
        Check(loaded.pictureError);
        return 0;
    }
    if (!present) {
        Check(loaded.readError);
        return 0;
    }
    const Outcome decoded = Run([&] { return platform::DecodePicture(bytes, name.decodedAs); });
    Check(!loaded.readError && loaded.pictureError == decoded.pictureError);
    // (Pixels are not compared: a reader may leave the rows that a cut-off file lacks as the
    // memory it was given held them.)
    if (loaded.picture) {
        Check(decoded.picture && !loaded.picture->isNull() && loaded.picture->size() == decoded.picture->size() &&
              loaded.picture->format() == decoded.picture->format());
    }
    return 0;
}
