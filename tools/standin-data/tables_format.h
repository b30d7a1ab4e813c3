// In-memory images of the three battle data tables and the helpers the
// per-character builders use to fill them. Every table is a run of
// little-endian int32 values with no header.
#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <vector>

namespace standin {

// Box table: [4 planes x1, y1, x2, y2][500 poses][20 slots].
// Slots 0..9 body (hurt) boxes, 10 push box, 11..19 attack boxes.
// x is measured from the sprite's centre line, y down from its top, in the
// pixels of the drawn sprite box (twice the sheet cell).
constexpr int kPoses = 500;
constexpr int kBoxSlots = 20;
constexpr int kPushSlot = 10;
constexpr int kFirstAttackSlot = 11;
constexpr int kAttackSlots = 9;
constexpr int kBodySlots = 10;

// Animation table: [3 planes dx, dy, pose][500 rows][100 ticks].
constexpr int kAnimRows = 500;
constexpr int kTicks = 100;
constexpr int32_t kEndMarker = -1;

// Throw table: [3 planes xo, yo, cell][2000 rows][100 ticks].
constexpr int kThrowRows = 2000;

struct Box {
    int32_t x1, y1, x2, y2;
};

// Where an unused slot is parked: zero area, far outside the stage in both
// facings, so it touches nothing (the game tests no value for emptiness).
constexpr Box kParked{-10000, -10000, -10000, -10000};

class BoxTable {
public:
    BoxTable();
    void Set(int pose, int slot, const Box& box);
    Box Get(int pose, int slot) const;
    void Write(const std::filesystem::path& file) const;

private:
    std::vector<int32_t> values_;  // plane * 10000 + pose * 20 + slot
};

// One tick of an animation row.
struct Tick {
    int32_t pose;
    int32_t dx = 0;
    int32_t dy = 0;
};

// A run of `count` ticks showing one pose with one pair of offsets.
struct Run {
    int32_t pose;
    int count;
    int32_t dx = 0;
    int32_t dy = 0;
};

class AnimTable {
public:
    AnimTable();
    // Writes the runs from tick 0 of `row` on. The rows of a plane are one
    // run of entries, so a sequence longer than 100 ticks continues into the
    // following rows (a move longer than 100 frames reads them that way).
    // Returns the number of ticks written.
    int Put(int row, std::initializer_list<Run> runs);
    int Put(int row, const std::vector<Run>& runs);
    // Fills ticks [from, to) of `row` with one tick.
    void Fill(int row, int from, int to, const Tick& tick);
    Tick Get(int row, int tick) const;
    void Write(const std::filesystem::path& file) const;

private:
    void SetEntry(int entry, const Tick& tick);
    std::vector<int32_t> values_;  // plane * 50000 + row * 100 + tick
};

class ThrowTable {
public:
    ThrowTable();
    void Set(int row, int tick, int32_t xo, int32_t yo, int32_t cell);
    void Write(const std::filesystem::path& file) const;

private:
    std::vector<int32_t> values_;  // plane * 200000 + row * 100 + tick
};

// Row shapes the builders use. Each writes ticks 0..99 of a row completely.
// A looping state row: the runs, then the end marker through tick 99, so a
// state entered past the loop's end restarts at once.
void LoopRow(AnimTable& anims, int row, const std::vector<Run>& runs);
// A row read with no end test (or with no end at all): the runs, then the
// last tick repeated through tick 99 of the last of `rows` rows.
void HeldRow(AnimTable& anims, int row, const std::vector<Run>& runs, int rows = 1);
// A row read at any tick with no end test that should still cycle: the runs
// repeated from tick 0 through tick 99.
void CycleRow(AnimTable& anims, int row, const std::vector<Run>& runs);
// A jump start row: the runs, one end marker (it starts the loop row), then
// `after` through tick 99 so a start entered past the marker still shows a pose.
void JumpStartRow(AnimTable& anims, int row, const std::vector<Run>& runs, int32_t after);
// A row that ends a move at its first negative pose: the runs, then the end
// marker through tick 99. Returns the tick of the first marker.
int EndedRow(AnimTable& anims, int row, const std::vector<Run>& runs);

// The per-character and throw builders.
void BuildArkelTables(BoxTable& boxes, AnimTable& anims);
void BuildMirunTables(BoxTable& boxes, AnimTable& anims);
void BuildThrowTable(ThrowTable& throws);

}  // namespace standin
