// Run by the build: draws the about box's night sky once and writes its pixels into the C++
// source given, so that the program shows the picture without drawing or decoding it.
//
//   night_sky_file OUTPUT.cpp
#include "app/NightSky.h"

#include <QGuiApplication>
#include <QSaveFile>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: night_sky_file OUTPUT.cpp\n");
        return 2;
    }
    // The picture needs fonts, not a screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QImage sky = morvane::NightSkyPicture(morvane::kNightSkyWidth, morvane::kNightSkyHeight);

    QByteArray source = "// Written by the build (night_sky_file): the pixels of the about box's night sky, row by row.\n"
                        "#include <cstdint>\n\n"
                        "namespace morvane {\n\n"
                        "extern const std::uint32_t kNightSkyPixels[] = {";
    int written = 0;
    for (int y = 0; y < sky.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(sky.constScanLine(y));
        for (int x = 0; x < sky.width(); ++x, ++written) {
            source += written % 10 == 0 ? "\n   " : "";
            source += " 0x" + QByteArray::number(row[x], 16) + ',';
        }
    }
    source += "\n};\n\n} // namespace morvane\n";

    QSaveFile out(QString::fromLocal8Bit(argv[1]));
    if (!out.open(QIODevice::WriteOnly) || out.write(source) != source.size() || !out.commit()) {
        std::fprintf(stderr, "night_sky_file: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
