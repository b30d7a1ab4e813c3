// Storage and little-endian output of the three battle data tables.
#include "tables_format.h"

#include <fstream>
#include <stdexcept>

namespace standin {
namespace {

void WriteInt32s(const std::filesystem::path& file, const std::vector<int32_t>& values) {
    // Creates any missing folders first, so writing into a new dat subfolder succeeds.
    std::filesystem::create_directories(file.parent_path());
    std::vector<unsigned char> bytes(values.size() * 4);
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Shifting the unsigned copy keeps negative values well defined and writes their
        // two's-complement bytes low byte first on any host: -1 becomes FF FF FF FF, 0x01020304
        // becomes 04 03 02 01.
        const uint32_t v = static_cast<uint32_t>(values[i]);
        bytes[i * 4 + 0] = static_cast<unsigned char>(v & 0xFF);
        bytes[i * 4 + 1] = static_cast<unsigned char>((v >> 8) & 0xFF);
        bytes[i * 4 + 2] = static_cast<unsigned char>((v >> 16) & 0xFF);
        bytes[i * 4 + 3] = static_cast<unsigned char>((v >> 24) & 0xFF);
    }
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A failed open leaves the stream failed and the write does nothing, so this one test covers
    // both a missing file and a short write.
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

// All index checks throw std::out_of_range with the given label instead of writing outside the
// table.
void Require(bool ok, const char* what) {
    if (!ok) throw std::out_of_range(what);
}

}  // namespace

// 4 * 500 * 20 = 40000 values; every slot starts parked, so unused body and attack slots touch
// nothing.
BoxTable::BoxTable() : values_(4 * kPoses * kBoxSlots) {
    for (int pose = 0; pose < kPoses; ++pose)
        for (int slot = 0; slot < kBoxSlots; ++slot) Set(pose, slot, kParked);
}

void BoxTable::Set(int pose, int slot, const Box& box) {
    Require(pose >= 0 && pose < kPoses && slot >= 0 && slot < kBoxSlots, "box slot");
    // Each coordinate has its own plane: pose 3, slot 10 gives base 70, so x1 goes to 70 and y1 to
    // 10070.
    const int base = pose * kBoxSlots + slot;
    constexpr int plane = kPoses * kBoxSlots;
    values_[0 * plane + base] = box.x1;
    values_[1 * plane + base] = box.y1;
    values_[2 * plane + base] = box.x2;
    values_[3 * plane + base] = box.y2;
}

Box BoxTable::Get(int pose, int slot) const {
    Require(pose >= 0 && pose < kPoses && slot >= 0 && slot < kBoxSlots, "box slot");
    const int base = pose * kBoxSlots + slot;
    constexpr int plane = kPoses * kBoxSlots;
    return {values_[base], values_[plane + base], values_[2 * plane + base], values_[3 * plane + base]};
}

void BoxTable::Write(const std::filesystem::path& file) const { WriteInt32s(file, values_); }

// 3 * 500 * 100 = 150000 values, zero-filled, so unset rows read as pose 0 with no offsets.
AnimTable::AnimTable() : values_(3 * kAnimRows * kTicks) {}

void AnimTable::SetEntry(int entry, const Tick& tick) {
    // Only the flat index is checked, so an entry past tick 99 of a row lands in the next row,
    // which Put relies on.
    Require(entry >= 0 && entry < kAnimRows * kTicks, "animation entry");
    constexpr int plane = kAnimRows * kTicks;
    values_[0 * plane + entry] = tick.dx;
    values_[1 * plane + entry] = tick.dy;
    values_[2 * plane + entry] = tick.pose;
}

int AnimTable::Put(int row, const std::vector<Run>& runs) {
    // Writing continues past tick 99 into the following rows: 206 ticks from row 155 fill rows 155
    // and 156 and ticks 0..5 of row 157.
    int entry = row * kTicks;
    int written = 0;
    for (const Run& run : runs) {
        // Tick's fields are ordered pose, dx, dy. A run with count 0 or less writes nothing.
        for (int i = 0; i < run.count; ++i, ++written) SetEntry(entry++, {run.pose, run.dx, run.dy});
    }
    return written;
}

int AnimTable::Put(int row, std::initializer_list<Run> runs) {
    return Put(row, std::vector<Run>(runs));
}

void AnimTable::Fill(int row, int from, int to, const Tick& tick) {
    // Only the tick range is checked here; SetEntry checks the row. from == to writes nothing.
    Require(from >= 0 && to <= kTicks && from <= to, "animation tick range");
    for (int t = from; t < to; ++t) SetEntry(row * kTicks + t, tick);
}

Tick AnimTable::Get(int row, int tick) const {
    const int entry = row * kTicks + tick;
    Require(entry >= 0 && entry < kAnimRows * kTicks, "animation entry");
    constexpr int plane = kAnimRows * kTicks;
    // Pose comes from plane 2, dx from plane 0 and dy from plane 1.
    return {values_[2 * plane + entry], values_[entry], values_[plane + entry]};
}

void LoopRow(AnimTable& anims, int row, const std::vector<Run>& runs) {
    const int length = anims.Put(row, runs);
    // Length below 100 leaves at least one end marker in the row.
    Require(length > 0 && length < kTicks, "loop row length");
    anims.Fill(row, length, kTicks, {kEndMarker});
}

void HeldRow(AnimTable& anims, int row, const std::vector<Run>& runs, int rows) {
    const int length = anims.Put(row, runs);
    Require(length > 0 && length <= rows * kTicks, "held row length");
    const Tick last = anims.Get(row, length - 1);
    for (int t = length; t < rows * kTicks; ++t) {
        // With rows = 3 and 206 ticks, t runs 206..299, giving row 157 and ticks 6..99.
        const int r = row + t / kTicks;
        anims.Fill(r, t % kTicks, t % kTicks + 1, last);
    }
}

void CycleRow(AnimTable& anims, int row, const std::vector<Run>& runs) {
    const int length = anims.Put(row, runs);
    Require(length > 0 && length <= kTicks, "cycle row length");
    // Every source tick is already written: tick 60 of a 48-tick row copies tick 12.
    for (int t = length; t < kTicks; ++t) anims.Fill(row, t, t + 1, anims.Get(row, t % length));
}

void JumpStartRow(AnimTable& anims, int row, const std::vector<Run>& runs, int32_t after) {
    const int length = anims.Put(row, runs);
    // Length below 99 leaves room for the marker at `length` and at least one `after` tick.
    Require(length > 0 && length < kTicks - 1, "jump start row length");
    anims.Fill(row, length, length + 1, {kEndMarker});
    anims.Fill(row, length + 1, kTicks, {after});
}

int EndedRow(AnimTable& anims, int row, const std::vector<Run>& runs) {
    const int length = anims.Put(row, runs);
    // With runs of 4, 4 and 4 the first marker, and the return value, is tick 12.
    Require(length >= 3 && length < kTicks, "move row length");
    anims.Fill(row, length, kTicks, {kEndMarker});
    return length;
}

void AnimTable::Write(const std::filesystem::path& file) const { WriteInt32s(file, values_); }

// 3 * 2000 * 100 = 600000 zeroed values.
ThrowTable::ThrowTable() : values_(3 * kThrowRows * kTicks) {}

void ThrowTable::Set(int row, int tick, int32_t xo, int32_t yo, int32_t cell) {
    Require(row >= 0 && row < kThrowRows && tick >= 0 && tick < kTicks, "throw entry");
    constexpr int plane = kThrowRows * kTicks;
    const int entry = row * kTicks + tick;
    values_[0 * plane + entry] = xo;
    values_[1 * plane + entry] = yo;
    values_[2 * plane + entry] = cell;
}

void ThrowTable::Write(const std::filesystem::path& file) const { WriteInt32s(file, values_); }

}  // namespace standin
