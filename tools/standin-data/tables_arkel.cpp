// Arkel's box table ("ortu.dat") and animation table ("ortue.dat").
//
// Arkel's sprite box is 288 x 320 (sheet cells of 144 x 160 drawn at twice
// their size); box x is measured from the centre line 144, y down from the
// top of the box, so the feet stand at y 320. Arkel takes most poses from
// constant lists in the game; the rows below are the ones the game reads,
// pointed at the poses the box chains use so that pictures and boxes agree.
#include <vector>

#include "tables_format.h"

namespace standin {
namespace {

// ---------------------------------------------------------------- boxes --

// The stand-in pictures draw the whole standing figure in every pose (the
// pose only swings its limbs and weapon), so one hurt box covering that
// figure from plume to boots, shield to chest, serves every pose.
const Box kFigure{-94, 28, 68, 320};

// Push boxes by the kind of pose. They reach only 24 in front, so two
// fighters at contact stand close enough for throws (< 72 against arkel)
// and near moves, and reach down to the feet so standing fighters always
// meet; airborne ones are shorter, so a jump can pass over.
const Box kStand{-47, 49, 24, 316};
const Box kCrouch{-47, 150, 24, 316};
const Box kAir{-47, 49, 24, 280};
const Box kDown{-47, 250, 24, 316};

struct PushKind {
    int first, last;
    const Box* push;
    const char* what;
};

// Push box kinds; every pose not listed here stands (kStand).
const std::vector<PushKind> kPushKinds = {
    {8, 9, &kCrouch, "crouch transition, crouched"},
    {30, 48, &kAir, "jumps: back 30-34, forward 37-41, neutral 44-47"},
    {52, 57, &kCrouch, "crouching A, crouching B"},
    {60, 61, &kCrouch, "crouching guard"},
    {62, 62, &kAir, "just-defend in the air"},
    {75, 77, &kCrouch, "crouching hit"},
    {81, 86, &kAir, "air B, air A"},
    {100, 110, &kCrouch, "crouching C"},
    {111, 118, &kAir, "air C"},
    {147, 154, &kAir, "air D"},
    {156, 161, &kAir, "hit in the air"},
    {162, 162, &kAir, "knock-down: falling"},
    {163, 171, &kDown, "knock-down: on the floor"},
    {172, 172, &kCrouch, "knock-down: getting up"},
    {187, 199, &kAir, "rising attacks in the air"},
    {211, 211, &kAir, "hit in the air"},
    {212, 218, &kCrouch, "crouching E"},
    {247, 252, &kCrouch, "crouching D"},
    {257, 263, &kAir, "back hop, air dash"},
    {280, 289, &kAir, "hovering arrows"},
    {320, 331, &kDown, "KO collapse from a guard"},
};

struct AttackPoses {
    std::vector<int> poses;
    Box box;
    const char* what;
};

// Attack boxes (slot 11) on the active poses of each striking move. Start-up
// poses, the idle pose 49 and the bow moves carry none.
const std::vector<AttackPoses> kAttacks = {
    {{50}, {20, 90, 120, 150}, "move 0 standing A"},
    {{53}, {20, 190, 120, 240}, "move 2 crouching A"},
    {{56}, {20, 262, 130, 316}, "move 3 crouching B"},
    {{70}, {20, 140, 130, 200}, "move 4 standing B"},
    {{82}, {10, 150, 120, 260}, "move 5 air B"},
    {{85}, {10, 100, 110, 170}, "move 6 air A"},
    {{92, 93, 94}, {30, 80, 170, 160}, "move 7 standing C"},
    {{104, 105, 106}, {30, 220, 170, 310}, "move 8 crouching C"},
    {{114, 115}, {10, 120, 160, 280}, "move 9 air C"},
    {{136, 137, 138, 139}, {30, 60, 170, 200}, "move 10 standing D near"},
    {{150, 151}, {0, 180, 150, 310}, "move 12 air D"},
    {{183, 184, 185, 190, 191, 192, 193, 210}, {0, -40, 130, 200},
     "moves 13 and 15 rising attacks (their hit windows)"},
    {{214, 215}, {30, 240, 180, 318}, "move 16 crouching E"},
    {{225, 226, 227, 231, 232}, {40, 80, 200, 170}, "move 17 standing D far (two swings)"},
    {{237, 238}, {10, 80, 80, 280}, "move 18 throw attempt: short reach"},
    {{249, 250}, {30, 262, 190, 318}, "move 11 crouching D (row 117)"},
    {{268, 269, 270}, {20, -20, 150, 180}, "move 23 standing E launcher (row 123)"},
    {{296, 297, 298, 299}, {0, 40, 150, 320}, "move 28 grab super (row 154)"},
    {{302, 303, 304, 305, 306, 307, 308}, {0, 40, 150, 320},
     "move 29 arrow volley around the held victim (rows 155-157)"},
};

void BuildBoxes(BoxTable& boxes) {
    std::vector<const Box*> pushOf(kPoses, &kStand);
    for (const PushKind& range : kPushKinds)
        for (int pose = range.first; pose <= range.last; ++pose) pushOf[pose] = range.push;
    for (int pose = 0; pose < kPoses; ++pose) {
        boxes.Set(pose, 0, kFigure);
        boxes.Set(pose, kPushSlot, *pushOf[pose]);
    }
    for (const AttackPoses& attack : kAttacks)
        for (int pose : attack.poses) boxes.Set(pose, kFirstAttackSlot, attack.box);
}

// ----------------------------------------------------------- animations --

// The hit-stun pose lists of the game (standing S0..S5, crouching C1..C3),
// read tick by tick at `hitStun`; ticks past a list hold the reel's middle
// pose, since the fighter is still reeling there.
struct Reel {
    int row;
    std::vector<Run> runs;
    int32_t held;
    const char* what;
};

const std::vector<Reel> kReels = {
    {30, {{65, 4}, {64, 8}, {65, 4}}, 64, "standing hit reel, reaction 0"},
    {32, {{72, 4}, {73, 8}, {74, 4}, {0, 8}}, 73, "standing hit reel, reaction 1"},
    {33, {{65, 4}, {64, 12}, {65, 4}, {0, 4}}, 64, "standing hit reel, reaction 2"},
    {35, {{72, 4}, {73, 12}, {74, 4}, {0, 4}}, 73, "standing hit reel, reaction 3"},
    {36, {{64, 4}, {66, 16}, {64, 4}}, 66, "standing hit reel, reaction 4"},
    {38, {{72, 4}, {73, 16}, {74, 4}}, 73, "standing hit reel, reaction 5"},
    {31, {{75, 4}, {76, 8}, {77, 4}, {0, 8}}, 76, "crouching hit reel, reactions 0-1"},
    {34, {{75, 4}, {76, 12}, {77, 4}, {0, 4}}, 76, "crouching hit reel, reactions 2-3"},
    {37, {{75, 4}, {76, 16}, {77, 4}}, 76, "crouching hit reel, reactions 4-5"},
};

// The knock-down pose by `downCounter`, as the push box picks it.
int32_t KnockdownPose(int d) {
    if (d < 5) return 162;
    if (d <= 8) return 163;
    if (d <= 12) return 164;
    if (d <= 59) return 165;
    const int pose = 166 + (d - 61) / 4;
    return pose > 172 ? 172 : pose;
}

void BuildAnims(AnimTable& a) {
    // State rows (drawing). Offsets stay 0: row 0's offsets are also read for
    // every move drawn from a row and for the win pose.
    LoopRow(a, 0, {{0, 6}, {1, 6}, {2, 6}, {3, 6}, {4, 6}, {5, 6}, {6, 6}, {7, 6}});  // idle
    LoopRow(a, 1, {{11, 6}, {12, 6}, {13, 6}, {14, 6}, {15, 6}, {16, 6}});  // walk forward
    LoopRow(a, 2, {{17, 6}, {18, 6}, {19, 6}, {20, 6}, {21, 6}, {22, 6}});  // walk backward
    LoopRow(a, 3, {{9, 24}});   // crouched
    LoopRow(a, 4, {{8, 24}});   // crouch transition
    LoopRow(a, 5, {{58, 24}});  // standing guard
    LoopRow(a, 6, {{60, 24}});  // crouching guard
    for (int d = 0; d < kTicks; ++d) a.Fill(7, d, d + 1, {KnockdownPose(d)});  // knock-down

    // Jumps: start rows end with one marker (the loop row takes over there).
    JumpStartRow(a, 8, {{44, 10}, {45, 8}}, 46);  // neutral jump start
    LoopRow(a, 11, {{46, 8}, {47, 8}});           // neutral jump loop
    JumpStartRow(a, 12, {{37, 8}, {38, 6}}, 39);  // forward jump start
    LoopRow(a, 13, {{39, 6}, {40, 6}, {41, 6}});  // forward jump loop
    JumpStartRow(a, 14, {{30, 8}, {31, 6}}, 32);  // backward jump start
    LoopRow(a, 15, {{32, 6}, {33, 6}, {34, 6}});  // backward jump loop
    JumpStartRow(a, 16, {{37, 8}, {38, 6}}, 39);  // forward jump start out of a dash

    // Win pose: the last three ticks before the marker repeat; poses after
    // the marker keep a late entry drawable.
    a.Put(20, {{316, 8}, {317, 8}, {318, 8}, {319, 8}});
    a.Fill(20, 32, 33, {kEndMarker});
    a.Fill(20, 33, kTicks, {319});
    // KO collapse from a standing / crouching guard, read at `downCounter`.
    HeldRow(a, 21, {{320, 4}, {321, 4}, {322, 6}, {323, 6}, {324, 6}, {325, 4}});
    HeldRow(a, 22, {{326, 4}, {327, 4}, {328, 6}, {329, 6}, {330, 6}, {331, 4}});

    for (const Reel& reel : kReels) {
        a.Put(reel.row, reel.runs);
        int length = 0;
        for (const Run& run : reel.runs) length += run.count;
        a.Fill(reel.row, length, kTicks, {reel.held});
    }

    // Move rows. Arkel's moves end by duration, so these rows carry no
    // marker and hold their last pose through tick 99.
    HeldRow(a, 100, {{49, 4}, {50, 4}, {51, 4}, {0, 1}});  // move 0 standing A (drawing)
    HeldRow(a, 117, {{247, 4}, {248, 4}, {249, 6}, {250, 6}, {251, 6}, {252, 5}});  // 11 crouching D
    HeldRow(a, 120, {{253, 4}, {254, 5}, {255, 5}, {256, 4}});  // move 20 dash
    HeldRow(a, 121, {{257, 4}, {258, 5}, {259, 5}, {260, 4}});  // move 21 back hop
    HeldRow(a, 122, {{261, 4}, {262, 8}, {263, 4}});            // move 22 air dash
    HeldRow(a, 123, {{264, 4}, {265, 4}, {266, 4}, {267, 4}, {268, 6}, {269, 6}, {270, 6},
                     {271, 6}, {272, 6}, {273, 8}});  // move 23 standing E
    HeldRow(a, 150, {{274, 6}, {275, 10}, {276, 8}, {277, 8}, {278, 8}, {279, 6}});  // 24 three arrows
    HeldRow(a, 151, {{280, 6}, {281, 12}, {282, 6}, {283, 6}, {284, 10}});  // 25 hovering arrows
    HeldRow(a, 152, {{285, 6}, {286, 12}, {287, 6}, {288, 6}, {289, 10}});  // 26 diagonal arrows
    HeldRow(a, 153, {{290, 6}, {291, 7}, {292, 6}, {293, 5}, {294, 4}});    // 27 big arrow super
    HeldRow(a, 154, {{295, 4}, {296, 6}, {297, 6}, {298, 6}, {299, 4}, {300, 8}});  // 28 grab super
    // Move 29 arrow volley: 206 frames read as one run through rows 155, 156
    // and 157.
    HeldRow(a, 155, {{301, 3}, {302, 25}, {303, 30}, {304, 30}, {305, 30}, {306, 50},
                     {307, 6}, {308, 12}, {309, 20}}, 3);
    // Move 30 arrow rain: ticks 0..13 play, then tick 15 is held.
    HeldRow(a, 161, {{311, 4}, {312, 5}, {313, 5}, {314, 2}, {315, 1}});
}

}  // namespace

void BuildArkelTables(BoxTable& boxes, AnimTable& anims) {
    BuildBoxes(boxes);
    BuildAnims(anims);
}

}  // namespace standin
