// Writes the three battle data tables of the stand-in set.
#include "tables.h"

#include "tables_format.h"

// Each character's box and animation tables start from fresh constructors, so any slot or tick a
// builder leaves unset stays parked (boxes) or zero (animations) in the written files.
void WriteTableFiles(const std::filesystem::path& outDir) {
    using namespace standin;
    const auto dat = outDir / "dat";

    BoxTable arkelBoxes, mirunBoxes;
    AnimTable arkelAnims, mirunAnims;
    BuildArkelTables(arkelBoxes, arkelAnims);
    BuildMirunTables(mirunBoxes, mirunAnims);
    arkelBoxes.Write(dat / "arkel" / "ortu.dat");
    arkelAnims.Write(dat / "arkel" / "ortue.dat");
    mirunBoxes.Write(dat / "mirun" / "mirun.dat");
    mirunAnims.Write(dat / "mirun" / "mirune.dat");

    // The throw table is built apart from the characters and written once, to the shared "se"
    // folder.
    ThrowTable throws;
    BuildThrowTable(throws);
    throws.Write(dat / "se" / "nage.dat");
}
