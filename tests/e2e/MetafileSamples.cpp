// Writes the metafiles whose text is markup (MarkupMetafiles, naming files in ./data/), and
// line.emf and small-line.emf, lines of 4096 points over 2048 and 1000 pixels square whose
// drawing takes longer than any bound, into the folder given.
#include "viewer/MetafileWriter.h"

#include <fstream>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    const std::string folder = argv[1];
    const auto write = [&](const std::string& name, const std::string& bytes) {
        std::ofstream(folder + '/' + name, std::ios::binary) << bytes;
    };
    for (const auto& [name, bytes] : metafiletest::MarkupMetafiles("./data/"))
        write(name, bytes);
    write("line.emf", metafiletest::EmfWithAManyPointLine(4096));
    write("small-line.emf", metafiletest::EmfWithAManyPointLine(4096, 1000));
    return 0;
}
