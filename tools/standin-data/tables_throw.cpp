// The throw table ("dat\se\nage.dat"): how the thrown fighter's picture
// moves while it is thrown. A row is read at the thrower's current frame,
// so every tick 0..99 holds a cell; the picture is drawn mirrored about the
// thrower when it faces left.
#include <vector>

#include "tables_format.h"

namespace standin {
namespace {

struct ThrowRow {
    int row;
    int centre;     // thrower's centre line within its sprite box
    int height;     // thrower's sprite box height (its feet)
    int size;       // side of the drawn throw picture
    int firstCell;  // first of the five throw-sheet cells this row shows
    const char* what;
};

const std::vector<ThrowRow> kRows = {
    {0, 144, 320, 288, 0, "kind 1: arkel throws arkel (ddt1)"},
    {1, 144, 320, 400, 5, "kind 2: arkel throws mirun (ddt2)"},
    {20, 240, 448, 400, 10, "kind 50: mirun throws arkel (jyaman)"},
    {21, 240, 448, 400, 15, "kind 51: mirun throws mirun (jyaman2)"},
};

// The victim's centre relative to the thrower's, facing right: in front at
// the grab, swung over the thrower's head, landing 50 behind at frame 15
// where the throw puts the victim down.
int VictimCentre(int tick) {
    if (tick <= 2) return 60;
    if (tick >= 15) return -50;
    return 60 - 110 * (tick - 2) / 13;
}

int Lift(int tick) {
    if (tick <= 2 || tick >= 15) return 0;
    return 4 * 160 * (tick - 2) * (15 - tick) / 169;
}

int CellStep(int tick) {
    if (tick < 3) return 0;   // grabbed
    if (tick < 8) return 1;   // lifted
    if (tick < 12) return 2;  // over the head
    if (tick < 15) return 3;  // coming down
    return 4;                 // slammed
}

}  // namespace

void BuildThrowTable(ThrowTable& throws) {
    for (const ThrowRow& r : kRows) {
        for (int tick = 0; tick < kTicks; ++tick) {
            const int xo = r.centre + VictimCentre(tick) - r.size / 2;
            const int yo = r.height - r.size - Lift(tick);
            throws.Set(r.row, tick, xo, yo, r.firstCell + CellStep(tick));
        }
    }
}

}  // namespace standin
