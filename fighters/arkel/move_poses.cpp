#include "fighters/arkel/move_poses.h"

#include <array>
#include <cstddef>

#include "battle/tables.h"
#include "fighters/arkel/move_set.h"

namespace {

// A pose held for `count` consecutive frames.
struct Run {
  int32_t pose;
  int32_t count;
};

template <std::size_t N>
constexpr std::size_t FrameCount(const Run (&runs)[N]) {
  std::size_t total = 0;
  for (const Run& run : runs) total += static_cast<std::size_t>(run.count);
  return total;
}

// Spells the runs out into one pose per frame, from moveFrame 0.
template <std::size_t Frames, std::size_t N>
constexpr std::array<int32_t, Frames> Expand(const Run (&runs)[N]) {
  std::array<int32_t, Frames> poses{};
  std::size_t f = 0;
  for (const Run& run : runs)
    for (int32_t i = 0; i < run.count; ++i) poses[f++] = run.pose;
  return poses;
}

#define POSE_LIST(name, ...)                  \
  constexpr Run name##Runs[] = {__VA_ARGS__}; \
  constexpr auto name = Expand<FrameCount(name##Runs)>(name##Runs)

POSE_LIST(kStandingA, {49, 4}, {50, 4}, {51, 4});
POSE_LIST(kNoInput, {49, 4}, {50, 4}, {51, 8});
POSE_LIST(kCrouchingA, {52, 4}, {53, 4}, {54, 4});
POSE_LIST(kCrouchingB, {55, 4}, {56, 6}, {57, 4});
POSE_LIST(kStandingB, {69, 4}, {70, 6}, {71, 4});
POSE_LIST(kAirB, {81, 5}, {82, 8}, {83, 5});
POSE_LIST(kAirA, {84, 5}, {85, 8}, {86, 5});
POSE_LIST(kStandingC, {87, 2}, {88, 1}, {89, 1}, {90, 1}, {91, 1}, {92, 1}, {93, 2}, {94, 2},
          {95, 4}, {96, 4}, {97, 3}, {98, 2}, {99, 2});
POSE_LIST(kCrouchingC, {100, 2}, {101, 1}, {102, 1}, {103, 1}, {104, 1}, {105, 1}, {106, 2},
          {107, 4}, {108, 4}, {109, 3}, {110, 2});
POSE_LIST(kAirC, {111, 2}, {112, 1}, {113, 1}, {114, 2}, {115, 4}, {116, 4}, {117, 3}, {118, 2});
POSE_LIST(kStandingDNear, {132, 2}, {133, 1}, {134, 1}, {135, 1}, {136, 1}, {137, 1}, {138, 2},
          {139, 3}, {140, 4}, {141, 4}, {142, 4}, {143, 3}, {144, 2}, {145, 2}, {146, 2});
POSE_LIST(kAirD, {147, 2}, {148, 1}, {149, 1}, {150, 3}, {151, 4}, {152, 4}, {153, 3}, {154, 2});
POSE_LIST(kRisingAttackD, {178, 2}, {179, 2}, {180, 2}, {181, 2}, {182, 4}, {183, 4}, {184, 4},
          {185, 4}, {186, 4}, {187, 4}, {188, 4}, {189, 6}, {190, 4}, {191, 8}, {192, 8}, {193, 6},
          {194, 4}, {195, 4}, {196, 4}, {195, 4}, {196, 4}, {195, 4}, {196, 4}, {195, 4}, {196, 4},
          {199, 4}, {197, 4}, {198, 4});
POSE_LIST(kSwordThrow, {200, 2}, {201, 2}, {202, 2}, {203, 2}, {204, 3}, {205, 5}, {206, 5},
          {207, 5}, {208, 5}, {209, 4});
POSE_LIST(kRisingAttackC, {187, 2}, {188, 2}, {189, 4}, {210, 6}, {191, 6}, {192, 6}, {193, 4},
          {194, 4}, {195, 4}, {196, 4}, {195, 4}, {196, 4}, {195, 4}, {199, 4}, {197, 4}, {198, 4});
POSE_LIST(kCrouchingE, {212, 6}, {213, 6}, {214, 6}, {215, 6}, {216, 6}, {217, 4}, {218, 8});
POSE_LIST(kStandingDFar, {219, 4}, {220, 1}, {221, 1}, {222, 1}, {223, 1}, {224, 1}, {225, 4},
          {226, 4}, {227, 4}, {228, 2}, {229, 2}, {230, 2}, {231, 4}, {232, 4}, {233, 4}, {234, 2},
          {235, 2}, {236, 4}, {219, 4});
POSE_LIST(kThrowAttempt, {237, 6}, {238, 6}, {239, 6});
// The throw execution has two lists: its body boxes and its picture differ
// over the first frames.
POSE_LIST(kThrowExecutionBody, {240, 4}, {241, 4}, {242, 4}, {243, 4}, {244, 4}, {245, 4},
          {246, 4});
POSE_LIST(kThrowExecutionDrawing, {237, 2}, {240, 2}, {241, 4}, {242, 4}, {243, 4}, {244, 4},
          {245, 4}, {246, 4});

#undef POSE_LIST

struct PoseList {
  const int32_t* poses;
  int32_t length;
};

template <std::size_t N>
constexpr PoseList ListOf(const std::array<int32_t, N>& poses) {
  return {poses.data(), static_cast<int32_t>(N)};
}

// Lists by move id, the throw execution in its body-box form; moves 11 and
// 20 to 30 take their poses only from animations and have none.
constexpr PoseList kNoList{nullptr, 0};
constexpr PoseList kLists[ARKEL_MOVE_COUNT] = {
    ListOf(kStandingA),           // 0
    ListOf(kNoInput),             // 1
    ListOf(kCrouchingA),          // 2
    ListOf(kCrouchingB),          // 3
    ListOf(kStandingB),           // 4
    ListOf(kAirB),                // 5
    ListOf(kAirA),                // 6
    ListOf(kStandingC),           // 7
    ListOf(kCrouchingC),          // 8
    ListOf(kAirC),                // 9
    ListOf(kStandingDNear),       // 10
    kNoList,                      // 11
    ListOf(kAirD),                // 12
    ListOf(kRisingAttackD),       // 13
    ListOf(kSwordThrow),          // 14
    ListOf(kRisingAttackC),       // 15
    ListOf(kCrouchingE),          // 16
    ListOf(kStandingDFar),        // 17
    ListOf(kThrowAttempt),        // 18
    ListOf(kThrowExecutionBody),  // 19
};

// Each list has one entry for every frame below its move's duration.
constexpr bool ListsMatchDurations() {
  for (int32_t m = 0; m < ARKEL_MOVE_COUNT; ++m)
    if (kLists[m].poses != nullptr && kLists[m].length != MoveDurationArkel(m)) return false;
  return kThrowExecutionDrawing.size() == kThrowExecutionBody.size();
}
static_assert(ListsMatchDurations());

constexpr ArkelPoseSource kNone{ARKEL_POSE_FROM_NONE, -1};
constexpr ArkelPoseSource kList{ARKEL_POSE_FROM_LIST, -1};
constexpr ArkelPoseSource Animation(int32_t a) { return {ARKEL_POSE_FROM_ANIMATION, a}; }

// Sources by move id and step (body, push, attack, drawing).
constexpr ArkelPoseSource kSources[ARKEL_MOVE_COUNT][4] = {
    {kList, kList, kList, Animation(100)},  // 0 standing A: drawn from its animation
    {kList, kList, kList, kList},           // 1
    {kList, kList, kList, kList},           // 2
    {kList, kList, kList, kList},           // 3
    {kList, kList, kList, kList},           // 4
    {kList, kList, kList, kList},           // 5
    {kList, kList, kList, kList},           // 6
    {kList, kList, kList, kList},           // 7
    {kList, kList, kList, kList},           // 8
    {kList, kList, kList, kList},           // 9
    {kList, kList, kList, kList},           // 10
    {Animation(117), Animation(117), Animation(117), Animation(117)},  // 11 crouching D
    {kList, kList, kList, kList},                                      // 12
    {kList, kList, kList, kList},                                      // 13
    {kList, kNone, kNone, kList},  // 14 sword throw: no push or attack pose
    {kList, kList, kList, kList},  // 15
    {kList, kList, kList, kList},  // 16
    {kList, kList, kList, kList},  // 17
    {kList, kList, kList, kList},  // 18
    {kList, kNone, kNone, kList},  // 19 throw execution: body and drawing forms
    {Animation(120), Animation(120), kNone, Animation(120)},           // 20 dash
    {Animation(121), Animation(121), kNone, Animation(121)},           // 21 back hop
    {Animation(122), Animation(122), kNone, Animation(122)},           // 22 air dash
    {Animation(123), Animation(123), Animation(123), Animation(123)},  // 23 standing E
    {Animation(150), Animation(150), Animation(150), Animation(150)},  // 24
    {Animation(151), Animation(151), Animation(151), Animation(151)},  // 25
    {Animation(152), Animation(152), Animation(152), Animation(152)},  // 26
    {Animation(153), Animation(153), Animation(153), Animation(153)},  // 27
    {Animation(154), Animation(154), Animation(154), Animation(154)},  // 28
    {kNone, Animation(155), Animation(155), Animation(155)},           // 29 arrow volley: no body
    {kNone, kNone, kNone, Animation(161)},  // 30 arrow rain: drawing only
};

// Every step told to read a list has one to read.
constexpr bool SourcesHaveTheirLists() {
  for (int32_t m = 0; m < ARKEL_MOVE_COUNT; ++m)
    for (const ArkelPoseSource& source : kSources[m])
      if (source.kind == ARKEL_POSE_FROM_LIST && kLists[m].poses == nullptr) return false;
  return true;
}
static_assert(SourcesHaveTheirLists());

// The arrow rain's picture plays ticks 0 to 13 of its animation, then stands
// still on tick 15 (tick 14 is never shown) until the move ends.
constexpr int32_t kRainHeldFrom = 14;
constexpr int32_t kRainHeldTick = 15;

// Entry `frame` of a list. A move can reach a frame past its list when a
// contact swaps in a shorter move's id without touching moveFrame; that
// frame shows the last pose (the timer ends the move at its next update).
int32_t ListPose(const PoseList& list, int32_t frame) {
  if (frame < 0) return list.poses[0];
  if (frame >= list.length) return list.poses[list.length - 1];
  return list.poses[frame];
}

}  // namespace

ArkelPoseSource MovePoseSourceArkel(int32_t moveId, int32_t step) {
  if (moveId < 0 || moveId >= ARKEL_MOVE_COUNT) return kNone;
  if (step < ARKEL_POSE_BODY || step > ARKEL_POSE_DRAWING) return kNone;
  return kSources[moveId][step];
}

int32_t MovePoseArkel(int32_t player, int32_t moveId, int32_t moveFrame, int32_t step) {
  const ArkelPoseSource source = MovePoseSourceArkel(moveId, step);
  if (source.kind == ARKEL_POSE_FROM_LIST) {
    if (moveId == ARKEL_MOVE_THROW_EXECUTION && step == ARKEL_POSE_DRAWING)
      return ListPose(ListOf(kThrowExecutionDrawing), moveFrame);
    return ListPose(kLists[moveId], moveFrame);
  }
  if (source.kind != ARKEL_POSE_FROM_ANIMATION) return ARKEL_POSE_NONE;

  int32_t tick = moveFrame;
  if (moveId == ARKEL_MOVE_GRAB_ARROW_RAIN && tick >= kRainHeldFrom) tick = kRainHeldTick;
  // The animations of a plane form one run, so a frame of 100 or more reads
  // on into the next animation; the reader bounds only the plane's ends.
  const int32_t pose = AnimAt(player, ANIM_POSE, source.animation, tick);
  return IsPose(pose) ? pose : ARKEL_POSE_NONE;
}
