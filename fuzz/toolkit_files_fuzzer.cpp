// Feeds each input to the toolkit's BMP, colour table, mesh and compressed-buffer readers.
#include <vtkObject.h>

#include <string_view>
#include <vector>

#include "core/mesh_file.h"
#include "pymdll/files.h"
#include "support/temp_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const support::TempFolder folder;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string path = folder.Write("input", bytes);
    vtkObject::GlobalWarningDisplayOff();

    PymImage image;
    pymReadBmpFile(path.c_str(), &image);
    ReleaseSamples(image);

    std::vector<PymColorTriple> colours(256);
    int count = 0;
    ReadXMLFile(path.c_str(), colours.data(), &count);

    // Not through PYMMeshRead, which does not tell how many faces there are to free.
    for (const bool compressed : {false, true})
        for (const bool text : {false, true}) PYM::ParseMesh(bytes, compressed, text);

    if (size > 0) {
        std::vector<uint8_t> inflated(data[0] + 1);
        pymUnzip(data + 1, static_cast<uint32_t>(size - 1), inflated.data(),
                 static_cast<uint32_t>(inflated.size()));
    }
    return 0;
}
