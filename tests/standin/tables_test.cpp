// The stand-in battle tables: exact sizes, rows the game reads that point at
// drawn poses and end where the game needs them, boxes that make a playable
// fight (hurt boxes over the drawn figure, push boxes everywhere, attack
// boxes that reach on the striking moves) and throw rows valid at every tick.
#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::vector<unsigned char> ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<int32_t> ReadInt32s(const fs::path& file) {
    const std::vector<unsigned char> bytes = ReadBytes(file);
    std::vector<int32_t> values(bytes.size() / 4);
    for (size_t i = 0; i < values.size(); ++i)
        values[i] = static_cast<int32_t>(uint32_t(bytes[4 * i]) | uint32_t(bytes[4 * i + 1]) << 8 |
                                         uint32_t(bytes[4 * i + 2]) << 16 | uint32_t(bytes[4 * i + 3]) << 24);
    return values;
}

// A mask picture decoded to grey levels (white = opaque).
struct Grey {
    int width = 0, height = 0;
    std::vector<unsigned char> pixels;
};

Grey DecodeMask(const fs::path& file) {
    std::vector<unsigned char> bytes = ReadBytes(file);
    for (unsigned char& b : bytes) b = static_cast<unsigned char>(255 - b);  // .awp inversion
    Grey grey;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return grey;
    image.format = PNG_FORMAT_GRAY;
    grey.pixels.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, grey.pixels.data(), 0, nullptr)) return {};
    grey.width = static_cast<int>(image.width);
    grey.height = static_cast<int>(image.height);
    return grey;
}

struct Box {
    int x1, y1, x2, y2;
    bool Real() const { return x1 < x2 && y1 < y2; }
    bool Parked() const { return x1 <= -5000 && y1 <= -5000 && x2 <= -5000 && y2 <= -5000; }
};

bool Touch(const Box& a, const Box& b) {
    return a.y1 < b.y2 && b.y1 < a.y2 && a.x1 < b.x2 && b.x1 < a.x2;
}

struct Tick {
    int pose, dx, dy;
};

// Sheet cells by pose (what the battle loads for each character).
struct SheetRange {
    int first, count;
    const char* mask;
    int columns, cellWidth, cellHeight;
};

struct Character {
    const char* name;
    const char* boxFile;
    const char* animFile;
    int centre, width, height;  // sprite box
    std::vector<SheetRange> sheets;
};

const Character kCharacters[2] = {
    {"arkel", "dat/arkel/ortu.dat", "dat/arkel/ortue.dat", 144, 288, 320,
     {{0, 87, "awp/arkel/arkelmasu.awp", 10, 144, 160},
      {87, 90, "awp/arkel/arkel2masu.awp", 10, 144, 160},
      {177, 90, "awp/arkel/arkel3masu.awp", 10, 144, 160},
      {267, 90, "awp/arkel/arkel4masu.awp", 10, 144, 160}}},
    {"mirun", "dat/mirun/mirun.dat", "dat/mirun/mirune.dat", 240, 480, 448,
     {{0, 100, "awp/mirun/mirunmasu.awp", 10, 240, 224},
      {100, 90, "awp/mirun/mirun2masu.awp", 10, 240, 224},
      {200, 40, "awp/mirun/mirun3masu.awp", 10, 240, 224},
      {450, 1, "awp/mirun/lsmasu.awp", 1, 285, 224},
      {451, 9, "awp/mirun/mn_s_jpmasu.awp", 3, 400, 400},
      {460, 9, "awp/mirun/mn_hs_jpmasu.awp", 3, 400, 400},
      {469, 9, "awp/mirun/h1masu.awp", 3, 400, 400},
      {478, 9, "awp/mirun/h2masu.awp", 3, 400, 400},
      {487, 10, "awp/mirun/tukimasu.awp", 10, 200, 200}}},
};
constexpr int kArkel = 0, kMirun = 1;

const SheetRange* SheetOf(int character, int pose) {
    for (const SheetRange& s : kCharacters[character].sheets)
        if (pose >= s.first && pose < s.first + s.count) return &s;
    return nullptr;
}

class StandinTables : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        char pattern[] = "/tmp/standin-tables-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        const std::string cmd = std::string("\"") + STANDIN_TOOL + "\" \"" + dir_.string() + "\" >/dev/null";
        ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
        for (int c = 0; c < 2; ++c) {
            boxes_[c] = ReadInt32s(dir_ / kCharacters[c].boxFile);
            anims_[c] = ReadInt32s(dir_ / kCharacters[c].animFile);
            for (const SheetRange& s : kCharacters[c].sheets) masks_[s.mask] = DecodeMask(dir_ / s.mask);
        }
        throws_ = ReadInt32s(dir_ / "dat/se/nage.dat");
    }
    static void TearDownTestSuite() {
        std::error_code ec;
        if (!dir_.empty()) fs::remove_all(dir_, ec);
    }

    // Box slot of a pose: planes of 500 poses x 20 slots.
    static Box BoxOf(int character, int pose, int slot) {
        const std::vector<int32_t>& b = boxes_[character];
        const size_t i = static_cast<size_t>(pose) * 20 + slot;
        return {b[i], b[10000 + i], b[20000 + i], b[30000 + i]};
    }
    // Animation entry: the rows of a plane are one run, so a tick past 99
    // continues into the next row as the game reads it.
    static Tick TickOf(int character, int row, int tick) {
        const std::vector<int32_t>& a = anims_[character];
        const size_t i = static_cast<size_t>(row) * 100 + tick;
        return {a[100000 + i], a[i], a[50000 + i]};
    }
    // The pose is drawn: its sheet is loaded and its cell holds a figure.
    static bool Drawn(int character, int pose) {
        const SheetRange* s = SheetOf(character, pose);
        if (!s) return false;
        const Grey& m = masks_.at(s->mask);
        const int cell = pose - s->first;
        const int x0 = cell % s->columns * s->cellWidth, y0 = cell / s->columns * s->cellHeight;
        if (x0 + s->cellWidth > m.width || y0 + s->cellHeight > m.height) return false;
        for (int y = y0; y < y0 + s->cellHeight; ++y)
            for (int x = x0; x < x0 + s->cellWidth; ++x)
                if (m.pixels[static_cast<size_t>(y) * m.width + x] >= 128) return true;
        return false;
    }

    static inline fs::path dir_;
    static inline std::vector<int32_t> boxes_[2], anims_[2], throws_;
    static inline std::map<std::string, Grey> masks_;
};

TEST_F(StandinTables, FilesHaveTheirExactSizes) {
    const std::pair<const char*, uintmax_t> cases[] = {
        {"dat/arkel/ortu.dat", 160000}, {"dat/mirun/mirun.dat", 160000},
        {"dat/arkel/ortue.dat", 600000}, {"dat/mirun/mirune.dat", 600000},
        {"dat/se/nage.dat", 2400000},
    };
    for (const auto& [path, size] : cases) EXPECT_EQ(fs::file_size(dir_ / path), size) << path;
}

// How the game reads a row, and so where it needs an end marker.
enum class Reading {
    NoEndTest,  // read at any tick with no end test: a drawn pose at every tick, no marker
    Loop,       // loops at its marker: poses, then -1 through tick 99
    JumpStart,  // exactly one marker (it starts the loop row), drawn poses elsewhere
    Win,        // at least three poses before its marker
    Move,       // a mirun move: ends at its first marker, at tick >= minEnd
};

struct RowCase {
    int character, row;
    Reading reading;
    int minEnd = 3;    // Move: first marker at or after this tick
    int maxEnd = 99;   // Move: and at or before this one
    int rows = 1;      // NoEndTest rows read as one run across several rows
    const char* what = "";
};

std::vector<RowCase> RowsTheGameReads() {
    std::vector<RowCase> rows;
    auto add = [&](int c, std::initializer_list<int> ids, Reading r) {
        for (int id : ids) rows.push_back({c, id, r});
    };
    // Arkel: state rows for the drawing, move rows ended by duration.
    add(kArkel, {0, 1, 2, 3, 4, 5, 6, 11, 13, 15}, Reading::Loop);
    add(kArkel, {8, 12, 14, 16}, Reading::JumpStart);
    add(kArkel, {7, 21, 22, 30, 31, 32, 33, 34, 35, 36, 37, 38}, Reading::NoEndTest);
    add(kArkel, {100, 117, 120, 121, 122, 123, 150, 151, 152, 153, 154, 161}, Reading::NoEndTest);
    rows.push_back({kArkel, 155, Reading::NoEndTest, 3, 99, 3, "move 29 runs through rows 155-157"});
    add(kArkel, {20}, Reading::Win);
    // Mirun: rows 0..4 are read by the box steps with no end test.
    add(kMirun, {0, 1, 2, 3, 4, 7, 17, 18, 19, 30, 31, 32, 33, 34, 35, 36, 37, 38}, Reading::NoEndTest);
    add(kMirun, {5, 6, 11, 13, 15}, Reading::Loop);
    add(kMirun, {8, 12, 14, 16}, Reading::JumpStart);
    add(kMirun, {20}, Reading::Win);
    // Mirun move rows, with the frames each move's script and driver need.
    for (int id : {100, 102, 104, 105, 107, 109, 110, 111, 112, 114, 115, 117, 119, 123, 124, 125, 154, 158})
        rows.push_back({kMirun, id, Reading::Move});
    rows.push_back({kMirun, 150, Reading::Move, 57, 99, 1, "rush re-armed up to frame 56"});
    rows.push_back({kMirun, 151, Reading::Move, 17, 99, 1, "chain spawned at frame 16"});
    rows.push_back({kMirun, 152, Reading::Move, 33, 99, 1, "beam at frame 32, after the freeze"});
    rows.push_back({kMirun, 155, Reading::Move, 24, 99, 1, "forward D live at frame 23"});
    rows.push_back({kMirun, 120, Reading::Move, 12, 99, 1, "dash: jump cancel through frame 11"});
    rows.push_back({kMirun, 121, Reading::Move, 20, 99, 1, "back hop moves through frame 19"});
    rows.push_back({kMirun, 122, Reading::Move, 5, 99, 1, "air dash trail at frame 4"});
    rows.push_back({kMirun, 126, Reading::Move, 24, 99, 1, "throw lands at 15, picture to 22"});
    rows.push_back({kMirun, 156, Reading::Move, 3, 16, 1, "guard cancel hands over before the chain"});
    rows.push_back({kMirun, 157, Reading::Move, 16, 99, 1, "dive falls from frame 15"});
    return rows;
}

int FirstMarker(const std::vector<Tick>& ticks) {
    for (size_t t = 0; t < ticks.size(); ++t)
        if (ticks[t].pose < 0) return static_cast<int>(t);
    return -1;
}

TEST_F(StandinTables, RowsTheGameReadsShowDrawnPosesAndEndWhereNeeded) {
    for (const RowCase& rc : RowsTheGameReads()) {
        SCOPED_TRACE(std::string(kCharacters[rc.character].name) + " row " + std::to_string(rc.row) + " " +
                     rc.what);
        std::vector<Tick> ticks;
        for (int t = 0; t < 100 * rc.rows; ++t) ticks.push_back(TickOf(rc.character, rc.row, t));
        const int marker = FirstMarker(ticks);
        for (size_t t = 0; t < ticks.size(); ++t) {
            const int pose = ticks[t].pose;
            if (pose >= 0) {
                EXPECT_TRUE(Drawn(rc.character, pose)) << "tick " << t << " pose " << pose;
            } else {
                EXPECT_EQ(pose, -1) << "tick " << t;
            }
        }
        const auto markers = std::count_if(ticks.begin(), ticks.end(), [](const Tick& k) { return k.pose < 0; });
        switch (rc.reading) {
            case Reading::NoEndTest:
                EXPECT_EQ(markers, 0);
                break;
            case Reading::Loop:
            case Reading::Move:
                ASSERT_GE(marker, 1);
                EXPECT_EQ(markers, 100 - marker) << "marker through tick 99 from tick " << marker;
                if (rc.reading == Reading::Move) {
                    EXPECT_GE(marker, rc.minEnd);
                    EXPECT_LE(marker, rc.maxEnd);
                }
                break;
            case Reading::JumpStart:
                EXPECT_EQ(markers, 1);
                EXPECT_GE(marker, 1);
                break;
            case Reading::Win:
                EXPECT_GE(marker, 3);
                break;
        }
    }
}

TEST_F(StandinTables, GuardCancelHandsOverToTheChainBeforeItsEnd) {
    int cancelEnd = 0, chainEnd = 0;
    while (TickOf(kMirun, 156, cancelEnd).pose >= 0) ++cancelEnd;
    while (TickOf(kMirun, 151, chainEnd).pose >= 0) ++chainEnd;
    EXPECT_LT(cancelEnd, chainEnd);
}

// Every drawn pose: one hurt box over the figure, a push box, and every
// other slot either a real box or parked far off the stage (the game tests
// no value for emptiness, so a slot at 0 would still touch).
TEST_F(StandinTables, EveryDrawnPoseHasHurtAndPushBoxesAndParksTheRest) {
    for (int c = 0; c < 2; ++c) {
        for (const SheetRange& s : kCharacters[c].sheets) {
            for (int pose = s.first; pose < s.first + s.count; ++pose) {
                SCOPED_TRACE(std::string(kCharacters[c].name) + " pose " + std::to_string(pose));
                EXPECT_TRUE(BoxOf(c, pose, 0).Real());
                EXPECT_TRUE(BoxOf(c, pose, 10).Real());
                for (int slot = 1; slot < 20; ++slot) {
                    if (slot == 10) continue;
                    const Box b = BoxOf(c, pose, slot);
                    EXPECT_TRUE(b.Parked() || (slot > 10 && b.Real())) << "slot " << slot;
                }
            }
        }
    }
}

// The hurt box holds the drawn figure. On the figure cells nearly all of
// the cell's opaque mask pixels (the weapon and the pose number may stick
// out) fall inside it, read back into cell pixels (the sprite box is the
// cell at twice its size). The large move cells add a sweep around the
// figure; there the box, with the shift their rows give it, must stand on
// the picture's bottom edge centred under the figure.
TEST_F(StandinTables, HurtBoxCoversTheDrawnFigure) {
    for (int c = 0; c < 2; ++c) {
        const Character& ch = kCharacters[c];
        for (const SheetRange& s : ch.sheets) {
            const Grey& m = masks_.at(s.mask);
            ASSERT_GT(m.width, 0) << s.mask;
            const bool figureCell = 2 * s.cellWidth == ch.width && 2 * s.cellHeight == ch.height;
            for (int pose = s.first; pose < s.first + s.count; ++pose) {
                SCOPED_TRACE(std::string(ch.name) + " pose " + std::to_string(pose));
                const Box body = BoxOf(c, pose, 0);
                if (!figureCell) {
                    EXPECT_NEAR(ch.centre + (body.x1 + body.x2) / 2, s.cellWidth, 8);
                    EXPECT_NEAR(body.y2, 2 * s.cellHeight, 8);
                    EXPECT_LE(body.y1, 2 * s.cellHeight - ch.height / 2);
                    continue;
                }
                const int cell = pose - s.first;
                const int x0 = cell % s.columns * s.cellWidth, y0 = cell / s.columns * s.cellHeight;
                int opaque = 0, inside = 0;
                for (int y = 0; y < s.cellHeight; ++y) {
                    for (int x = 0; x < s.cellWidth; ++x) {
                        if (m.pixels[static_cast<size_t>(y0 + y) * m.width + x0 + x] < 128) continue;
                        ++opaque;
                        const int bx = 2 * x - ch.centre, by = 2 * y;
                        if (bx >= body.x1 && bx + 2 <= body.x2 && by >= body.y1 && by + 2 <= body.y2) ++inside;
                    }
                }
                ASSERT_GT(opaque, 0);
                EXPECT_GE(inside, opaque * 3 / 4);
            }
        }
    }
}

// A striking move and the poses it shows (arkel's constant pose lists, or
// a mirun move row read over its frames with the offsets its box step adds).
struct Strike {
    int character, move;
    std::vector<int> poses;  // arkel list moves
    int row = -1;            // row-driven moves
    bool addX = false, addY = false;
};

std::vector<int> Range(int first, int last) {
    std::vector<int> v;
    for (int p = first; p <= last; ++p) v.push_back(p);
    return v;
}

const std::vector<Strike>& Strikes() {
    static const std::vector<Strike> strikes = {
        {kArkel, 0, {49, 50, 51}}, {kArkel, 2, {52, 53, 54}}, {kArkel, 3, {55, 56, 57}},
        {kArkel, 4, {69, 70, 71}}, {kArkel, 5, {81, 82, 83}}, {kArkel, 6, {84, 85, 86}},
        {kArkel, 7, Range(87, 99)}, {kArkel, 8, Range(100, 110)}, {kArkel, 9, Range(111, 118)},
        {kArkel, 10, Range(132, 146)}, {kArkel, 12, Range(147, 154)}, {kArkel, 13, Range(178, 199)},
        {kArkel, 15, {187, 188, 189, 210, 191, 192, 193, 194, 195, 196, 197, 198, 199}},
        {kArkel, 16, Range(212, 218)}, {kArkel, 17, Range(219, 236)}, {kArkel, 18, {237, 238, 239}},
        {kArkel, 11, {}, 117}, {kArkel, 23, {}, 123}, {kArkel, 28, {}, 154}, {kArkel, 29, {}, 155},
        {kMirun, 0, {}, 100}, {kMirun, 2, {}, 102}, {kMirun, 3, {}, 107}, {kMirun, 4, {}, 105},
        {kMirun, 5, {}, 109}, {kMirun, 6, {}, 104}, {kMirun, 7, {}, 110}, {kMirun, 8, {}, 112},
        {kMirun, 9, {}, 114, true, true}, {kMirun, 10, {}, 115}, {kMirun, 11, {}, 117},
        {kMirun, 12, {}, 119, true, true}, {kMirun, 13, {}, 111}, {kMirun, 14, {}, 150, true},
        {kMirun, 16, {}, 124, true}, {kMirun, 18, {}, 155, true, true}, {kMirun, 19, {}, 154, true, true},
        {kMirun, 23, {}, 123, true}, {kMirun, 24, {}, 125, true, true}, {kMirun, 27, {}, 157, true, true},
    };
    return strikes;
}

// A striking move reaches a standing opponent at the distance the push
// boxes leave between them (facing each other, both on the floor).
TEST_F(StandinTables, StrikingMovesReachAnOpponentAtPushContact) {
    for (const Strike& s : Strikes()) {
        const Character& a = kCharacters[s.character];
        std::vector<Tick> frames;
        if (s.row < 0) {
            for (int p : s.poses) frames.push_back({p, 0, 0});
        } else {
            const int last = s.character == kArkel ? 206 : 99;
            for (int f = 2; f < last; ++f) {
                const Tick t = TickOf(s.character, s.row, f);
                if (t.pose < 0) break;
                frames.push_back(t);
            }
        }
        for (int v = 0; v < 2; ++v) {
            const Character& b = kCharacters[v];
            const Box vBody = BoxOf(v, 0, 0), vPush = BoxOf(v, 0, 10);
            bool reached = false;
            for (const Tick& t : frames) {
                const int dx = s.addX ? t.dx : 0, dy = s.addY ? t.dy : 0;
                const int gap = BoxOf(s.character, t.pose, 10).x2 + dx + vPush.x2;
                for (int slot = 11; slot < 20; ++slot) {
                    const Box k = BoxOf(s.character, t.pose, slot);
                    if (!k.Real()) continue;
                    // World x from the attacker's centre; y from the floor up.
                    const Box hit{k.x1 + dx, k.y1 + dy - a.height, k.x2 + dx, k.y2 + dy - a.height};
                    const Box body{gap - vBody.x2, vBody.y1 - b.height, gap - vBody.x1, vBody.y2 - b.height};
                    reached = reached || Touch(hit, body);
                }
            }
            EXPECT_TRUE(reached) << a.name << " move " << s.move << " against " << b.name;
        }
    }
}

// No attack box where the game would use one by accident: the idle
// fighter's pose, arkel's bow moves (their contact would take a kept move
// id) and mirun's guard cancel.
TEST_F(StandinTables, NoAttackBoxesOnIdleBowAndGuardCancelPoses) {
    struct Case {
        int character;
        std::vector<int> poses;
        const char* what;
    };
    std::vector<Case> cases = {{kArkel, {49}, "arkel idle (pose 49)"},
                               {kMirun, {TickOf(kMirun, 100, 0).pose}, "mirun idle (row 100 tick 0)"}};
    Case bow{kArkel, {}, "arkel bow moves 24-27 (rows 150-153)"};
    for (int row = 150; row <= 153; ++row)
        for (int t = 1; t < 46; ++t) bow.poses.push_back(TickOf(kArkel, row, t).pose);
    Case cancel{kMirun, {}, "mirun guard cancel (row 156)"};
    for (int t = 1; TickOf(kMirun, 156, t).pose >= 0; ++t) cancel.poses.push_back(TickOf(kMirun, 156, t).pose);
    cases.push_back(bow);
    cases.push_back(cancel);
    for (const Case& c : cases)
        for (int pose : c.poses)
            for (int slot = 11; slot < 20; ++slot)
                EXPECT_FALSE(BoxOf(c.character, pose, slot).Real()) << c.what << " pose " << pose;
}

// Throw rows 0, 1, 20, 21: a loaded throw cell at every tick the thrower's
// frame can reach, and the picture on the floor near the thrower.
TEST_F(StandinTables, ThrowRowsHoldCellsNearTheThrowerAtEveryTick) {
    struct Case {
        int row, throwerCentre, throwerHeight, size;
    };
    const Case cases[] = {{0, 144, 320, 288}, {1, 144, 320, 400}, {20, 240, 448, 400}, {21, 240, 448, 400}};
    for (const Case& c : cases) {
        for (int t = 0; t < 100; ++t) {
            const size_t i = static_cast<size_t>(c.row) * 100 + t;
            const int xo = throws_[i], yo = throws_[200000 + i], cell = throws_[400000 + i];
            EXPECT_GE(cell, 0) << "row " << c.row << " tick " << t;
            EXPECT_LT(cell, 20) << "row " << c.row << " tick " << t;
            EXPECT_LE(std::abs(xo + c.size / 2 - c.throwerCentre), 150) << "row " << c.row << " tick " << t;
            EXPECT_LE(yo + c.size, c.throwerHeight) << "row " << c.row << " tick " << t;
        }
    }
}

}  // namespace
