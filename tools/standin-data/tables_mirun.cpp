// Mirun's box table ("mirun.dat") and animation table ("mirune.dat").
//
// Mirun's sprite box is 480 x 448 (sheet cells of 240 x 224 drawn at twice
// their size); box x is measured from the centre line 240, y down from the
// top of the box, so the feet stand at y 448. Mirun takes nearly every pose
// from a row, and a move lasts until the first end marker of its row.
//
// The large move sheets (poses 450..496) are drawn at twice their own size
// in the moves that do so. Their rows place the picture centred on the
// centre line with its bottom on the floor (dx = 240 - w, dy = 448 - 2h),
// and their boxes are stored shifted by the opposite amount, so once the
// game adds the row's offsets every box lands where it would on a standard
// cell, in both facings.
#include <vector>

#include "tables_format.h"

namespace standin {
namespace {

// ---------------------------------------------------------------- boxes --

// The stand-in pictures draw the whole standing figure in every pose, so
// one hurt box covering that figure from hair to feet serves every pose.
const Box kFigure{-102, 68, 102, 448};

// Push boxes by the kind of pose. They reach only 36 in front, so two
// fighters at contact stand close enough for throws (< 72 against arkel,
// < 120 against mirun), and reach down to the feet so standing fighters
// always meet; airborne ones are shorter, so a jump can pass over.
const Box kStand{-60, 120, 36, 440};
const Box kCrouch{-60, 230, 36, 440};
const Box kAir{-60, 120, 36, 400};
const Box kDown{-60, 300, 36, 440};

struct PushKind {
    int first, last;
    const Box* push;
    const char* what;
};

// Push box kinds; every pose not listed here stands (kStand).
const std::vector<PushKind> kPushKinds = {
    {20, 21, &kCrouch, "crouched, crouch transition"},
    {23, 23, &kCrouch, "crouching guard"},
    {24, 24, &kAir, "knock-down: falling"},
    {25, 27, &kDown, "knock-down: on the floor"},
    {28, 28, &kCrouch, "knock-down: getting up"},
    {30, 41, &kAir, "jumps"},
    {43, 43, &kCrouch, "just-defend crouching"},
    {44, 44, &kAir, "just-defend in the air"},
    {54, 56, &kCrouch, "crouching hit"},
    {66, 69, &kAir, "hit in the air (fixed poses of the game)"},
    {73, 78, &kCrouch, "crouching A, crouching B"},
    {82, 87, &kAir, "air B, air A"},
    {93, 96, &kCrouch, "crouching C"},
    {102, 106, &kCrouch, "crouching D"},
    {119, 122, &kCrouch, "crouching E"},
    {130, 134, &kAir, "back hop, air dash"},
    {210, 212, &kCrouch, "dive landing"},
    {451, 468, &kAir, "air C and air D (large cells)"},
    {487, 496, &kAir, "dive (large cells)"},
};

// Large cells: image size of each sheet of poses 450..496.
struct LargeSheet {
    int first, last;
    int w, h;
};

const std::vector<LargeSheet> kLargeSheets = {
    {450, 450, 285, 224},  // ls
    {451, 459, 400, 400},  // mn_s_jp
    {460, 468, 400, 400},  // mn_hs_jp
    {469, 477, 400, 400},  // h1
    {478, 486, 400, 400},  // h2
    {487, 496, 200, 200},  // tuki
};

const LargeSheet* LargeSheetOf(int pose) {
    for (const LargeSheet& sheet : kLargeSheets)
        if (pose >= sheet.first && pose <= sheet.last) return &sheet;
    return nullptr;
}

// Row offsets that centre a large picture on the centre line, feet down.
int32_t LargeDx(int pose) {
    const LargeSheet* sheet = LargeSheetOf(pose);
    return sheet ? 240 - sheet->w : 0;
}
int32_t LargeDy(int pose) {
    const LargeSheet* sheet = LargeSheetOf(pose);
    return sheet ? 448 - 2 * sheet->h : 0;
}

// A box as stored for `pose`: shifted against the row offsets of a large cell.
Box Stored(int pose, const Box& box) {
    const int32_t dx = LargeDx(pose), dy = LargeDy(pose);
    return {box.x1 - dx, box.y1 - dy, box.x2 - dx, box.y2 - dy};
}

struct AttackPoses {
    std::vector<int> poses;
    Box box;
    const char* what;
};

// Attack boxes (slot 11) on the active poses of each striking move. Row 100
// tick 0 (the idle fighter's boxes), start-up poses and the guard cancel
// carry none.
const std::vector<AttackPoses> kAttacks = {
    {{71}, {20, 130, 150, 200}, "move 0 standing A"},
    {{74}, {20, 280, 150, 340}, "move 2 crouching A"},
    {{77}, {20, 380, 170, 446}, "move 3 crouching B"},
    {{80}, {20, 180, 170, 260}, "move 4 standing B"},
    {{83}, {10, 200, 160, 340}, "move 5 air B"},
    {{86}, {10, 150, 150, 240}, "move 6 air A"},
    {{90, 91}, {30, 120, 200, 240}, "move 7 standing C near"},
    {{94, 95}, {30, 300, 210, 400}, "move 8 crouching C"},
    {{453, 454}, {10, 180, 200, 380}, "move 9 air C"},
    {{99, 100}, {40, 100, 240, 220}, "move 10 standing D"},
    {{104, 105}, {40, 380, 260, 446}, "move 11 crouching D"},
    {{462, 463}, {0, 260, 200, 440}, "move 12 air D"},
    {{109, 110}, {60, 140, 300, 230}, "move 13 standing C far"},
    {{113, 114}, {20, 100, 200, 330}, "move 14 rushing attack"},
    {{120, 121}, {40, 350, 280, 446}, "move 16 crouching E"},
    {{472, 473}, {40, 120, 280, 300}, "move 18 forward D"},
    {{479, 480}, {40, 120, 280, 300}, "move 19"},
    {{137, 138}, {20, 0, 180, 250}, "move 23 standing E"},
    {{141, 142}, {10, 120, 100, 400}, "move 24 throw attempt: short reach"},
    {{489, 490}, {-40, 280, 120, 448}, "move 27 dive, falling"},
};

void BuildBoxes(BoxTable& boxes) {
    std::vector<const Box*> pushOf(kPoses, &kStand);
    for (const PushKind& range : kPushKinds)
        for (int pose = range.first; pose <= range.last; ++pose) pushOf[pose] = range.push;
    for (int pose = 0; pose < kPoses; ++pose) {
        boxes.Set(pose, 0, Stored(pose, kFigure));
        boxes.Set(pose, kPushSlot, Stored(pose, *pushOf[pose]));
    }
    for (const AttackPoses& attack : kAttacks)
        for (int pose : attack.poses) boxes.Set(pose, kFirstAttackSlot, Stored(pose, attack.box));
}

// ----------------------------------------------------------- animations --

// Runs of large-cell poses with the offsets that place them.
std::vector<Run> Placed(std::vector<Run> runs) {
    for (Run& run : runs) {
        run.dx = LargeDx(run.pose);
        run.dy = LargeDy(run.pose);
    }
    return runs;
}

// The knock-down pose by `downCounter`: falling, on the floor, getting up.
int32_t KnockdownPose(int d) {
    if (d < 5) return 24;
    if (d <= 12) return 25;
    if (d <= 59) return 26;
    if (d <= 72) return 27;
    if (d <= 80) return 28;
    return 29;
}

// A hit reel read at `hitStun`, which counts down: high ticks are the fresh
// hit, low ticks the recovery.
void Reel(AnimTable& a, int row, int32_t recoil, int32_t recover) {
    HeldRow(a, row, {{recover, 8}, {recoil, 1}});
}

void BuildAnims(AnimTable& a) {
    // State rows. Rows 0..4 are also read by the box steps at any tick with
    // no end test, so they hold poses at all 100 ticks.
    CycleRow(a, 0, {{0, 6}, {1, 6}, {2, 6}, {3, 6}, {4, 6}, {5, 6}, {6, 6}, {7, 6}});  // idle
    CycleRow(a, 1, {{8, 6}, {9, 6}, {10, 6}, {11, 6}, {12, 6}, {13, 6}});  // walk forward
    CycleRow(a, 2, {{14, 6}, {15, 6}, {16, 6}, {17, 6}, {18, 6}, {19, 6}});  // walk backward
    HeldRow(a, 3, {{20, 1}});  // crouched
    HeldRow(a, 4, {{21, 1}});  // crouch transition
    LoopRow(a, 5, {{22, 24}});  // standing guard
    LoopRow(a, 6, {{23, 24}});  // crouching guard
    for (int d = 0; d < kTicks; ++d) a.Fill(7, d, d + 1, {KnockdownPose(d)});  // knock-down

    JumpStartRow(a, 8, {{30, 10}, {31, 8}}, 32);  // neutral jump start
    LoopRow(a, 11, {{32, 8}, {33, 8}});           // neutral jump loop
    JumpStartRow(a, 12, {{34, 8}, {35, 6}}, 36);  // forward jump start
    LoopRow(a, 13, {{36, 8}, {37, 8}});           // forward jump loop
    JumpStartRow(a, 14, {{38, 8}, {39, 6}}, 40);  // backward jump start
    LoopRow(a, 15, {{40, 8}, {41, 8}});           // backward jump loop
    JumpStartRow(a, 16, {{34, 8}, {35, 6}}, 36);  // forward jump start out of a dash

    HeldRow(a, 17, {{42, 1}});  // just-defend standing (tick 0 is read)
    HeldRow(a, 18, {{43, 1}});  // just-defend crouching
    HeldRow(a, 19, {{44, 1}});  // just-defend in the air

    // Win pose: the last three ticks before the marker repeat.
    a.Put(20, {{45, 8}, {46, 8}, {47, 8}, {48, 8}});
    a.Fill(20, 32, 33, {kEndMarker});
    a.Fill(20, 33, kTicks, {48});

    Reel(a, 30, 50, 51);  // standing hit reel, reaction 0
    Reel(a, 32, 52, 53);  // standing hit reel, reaction 1
    Reel(a, 33, 50, 51);  // standing hit reel, reaction 2
    Reel(a, 35, 52, 53);  // standing hit reel, reaction 3
    Reel(a, 36, 50, 51);  // standing hit reel, reaction 4
    Reel(a, 38, 52, 53);  // standing hit reel, reaction 5
    Reel(a, 31, 54, 55);  // crouching hit reel, reactions 0-1
    Reel(a, 34, 54, 56);  // crouching hit reel, reactions 2-3
    Reel(a, 37, 54, 56);  // crouching hit reel, reactions 4-5

    // Move rows: each ends at its first marker (the move's length).
    EndedRow(a, 100, {{70, 4}, {71, 4}, {72, 4}});                      // 0 standing A
    EndedRow(a, 102, {{73, 4}, {74, 4}, {75, 4}});                      // 2 crouching A
    EndedRow(a, 107, {{76, 4}, {77, 5}, {78, 5}});                      // 3 crouching B
    EndedRow(a, 105, {{79, 4}, {80, 5}, {81, 5}});                      // 4 standing B
    EndedRow(a, 109, {{82, 5}, {83, 8}, {84, 5}});                      // 5 air B
    EndedRow(a, 104, {{85, 5}, {86, 8}, {87, 5}});                      // 6 air A
    EndedRow(a, 110, {{88, 4}, {89, 3}, {90, 4}, {91, 4}, {92, 9}});    // 7 standing C near
    EndedRow(a, 112, {{93, 5}, {94, 4}, {95, 4}, {96, 9}});             // 8 crouching C
    EndedRow(a, 114, Placed({{451, 3}, {452, 3}, {453, 4}, {454, 4}, {455, 3}, {456, 3}}));  // 9 air C
    EndedRow(a, 115, {{97, 5}, {98, 4}, {99, 5}, {100, 5}, {101, 11}});  // 10 standing D
    EndedRow(a, 117, {{102, 5}, {103, 4}, {104, 5}, {105, 5}, {106, 11}});  // 11 crouching D
    EndedRow(a, 119, Placed({{460, 4}, {461, 3}, {462, 4}, {463, 4}, {464, 5}}));  // 12 air D
    EndedRow(a, 111, {{107, 5}, {108, 4}, {109, 5}, {110, 4}, {111, 8}});  // 13 standing C far
    // 14 rushing attack: re-armed at frames 14, 23, 32, 41, 47 and 56.
    EndedRow(a, 150, {{112, 10}, {113, 5}, {114, 4}, {113, 5}, {114, 4}, {113, 5}, {114, 4},
                      {113, 5}, {114, 4}, {113, 5}, {114, 4}, {113, 5}, {115, 4}});
    EndedRow(a, 151, {{116, 8}, {117, 12}, {118, 16}});  // 15 chain attack (chain at 16)
    EndedRow(a, 124, {{119, 8}, {120, 6}, {121, 6}, {122, 16}});  // 16 crouching E
    // 17 beam super: freeze at 4, beam at 32, the circle turns after it.
    EndedRow(a, 152, {{200, 4}, {201, 28}, {202, 30}, {203, 18}});
    EndedRow(a, 155, Placed({{469, 6}, {470, 6}, {471, 10}, {472, 5}, {473, 4}, {474, 5}}));  // 18
    EndedRow(a, 154, Placed({{478, 8}, {479, 6}, {480, 6}, {481, 10}}));  // 19 (never started)
    EndedRow(a, 120, {{127, 4}, {128, 8}, {129, 4}});             // 20 dash
    EndedRow(a, 121, {{130, 4}, {131, 14}, {132, 6}});            // 21 back hop
    EndedRow(a, 122, {{133, 4}, {134, 12}});                      // 22 air dash
    EndedRow(a, 123, {{135, 6}, {136, 4}, {137, 5}, {138, 5}, {139, 10}});  // 23 standing E
    EndedRow(a, 125, {{140, 2}, {141, 5}, {142, 5}, {143, 4}});   // 24 throw attempt
    // 25 throw execution: lands at 15; the throw picture lives to frame 22.
    EndedRow(a, 126, {{204, 3}, {205, 4}, {206, 4}, {207, 4}, {208, 5}, {209, 6}});
    // 26 guard cancel: ends at 12 and goes on as move 15 in row 151.
    EndedRow(a, 156, Placed({{450, 4}, {150, 4}, {151, 4}}));
    // 27 dive: hangs to frame 14, then falls until it lands.
    EndedRow(a, 157, Placed({{487, 6}, {488, 9}, {489, 5}, {490, 5}, {489, 5}, {490, 5},
                             {489, 5}, {490, 5}, {489, 5}, {490, 5}, {489, 5}}));
    EndedRow(a, 158, {{210, 4}, {211, 6}, {212, 4}});  // 28 dive landing
}

}  // namespace

void BuildMirunTables(BoxTable& boxes, AnimTable& anims) {
    BuildBoxes(boxes);
    BuildAnims(anims);
}

}  // namespace standin
