// Writes the three battle data tables of the stand-in set.
#include "tables.h"

#include <cstdint>
#include <fstream>
#include <vector>

namespace {

void WriteZeros(const std::filesystem::path& file, std::size_t bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::vector<char> zeros(bytes, 0);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(zeros.data(), static_cast<std::streamsize>(zeros.size()));
}

}  // namespace

void WriteTableFiles(const std::filesystem::path& outDir) {
    const auto dat = outDir / "dat";
    WriteZeros(dat / "arkel" / "ortu.dat", 160000);
    WriteZeros(dat / "arkel" / "ortue.dat", 600000);
    WriteZeros(dat / "mirun" / "mirun.dat", 160000);
    WriteZeros(dat / "mirun" / "mirune.dat", 600000);
    WriteZeros(dat / "se" / "nage.dat", 2400000);
}
