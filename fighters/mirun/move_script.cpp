// Mirun's move script: the cry when hurt, the sound and voice that start each
// move, the events of the move named by moveId, and the dash slide. It runs
// right after arkel's script and before mirun's move timer raises moveFrame:
// a move started in this frame's player control is at frame 1 here.
#include <cstdint>

#include "app/truncate.h"
#include "battle/fighter.h"
#include "battle/fighter_update.h"
#include "battle/resources.h"
#include "fighters/mirun/mirun.h"
#include "fighters/mirun/move_script.h"
#include "platform/kit.h"

namespace {

// Every move id 0..28 has an entry in all four start tables, and so has 29.
constexpr int32_t START_TABLE_SIZE = 30;

// Sounds played at frame 2 of each move, gSounds entries, 0 = none.
constexpr int32_t kStartSoundA[START_TABLE_SIZE] = {
    9, 0, 9, 10, 10, 10, 9, 0, 0, 0, 0, 0, 0, 0, 11,
    0, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
constexpr int32_t kStartSoundB[START_TABLE_SIZE] = {
    0, 0, 0, 0, 0, 0, 0, 12, 12, 12, 13, 13, 13, 12, 9,
    13, 10, 0, 13, 13, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};

// The two voices one of which may cry at frame 2, the fighter's own voice
// slots, -1 = none.
constexpr int32_t kStartVoiceA[START_TABLE_SIZE] = {
    0, 0, 0, 2, 2, 2, 0, 4, 4, 4, 6, 6, 6, 4, 18,
    18, 2, 19, -1, -1, -1, -1, -1, 8, -1, -1, 18, 18, -1, -1};
constexpr int32_t kStartVoiceB[START_TABLE_SIZE] = {
    1, 1, 1, 3, 3, 3, 1, 5, 5, 5, 7, 7, 7, 5, 7,
    7, 3, 19, -1, -1, -1, -1, -1, 8, -1, -1, 7, 7, -1, -1};

// A kept moveId outside the tables starts with nothing.
bool InStartTables(int32_t moveId) { return moveId >= 0 && moveId < START_TABLE_SIZE; }

void PlayVoice(int player, int32_t slot) {
  kit::PlaySoundHandle(VoiceAt(player, slot), kit::PLAY_BACKGROUND, 1);
}

// The cry of a fresh hit: heavier reactions start with a longer stun, and
// the cry is heard only in the update that still holds that first value.
// The roll is drawn on every call, hurt or not, so it moves the shared
// random sequence once per update.
void CryWhenHurt(int player) {
  const Fighter& f = gFighters[player];
  const int32_t r = kit::rand() % 3;
  int32_t first = -1;
  if ((f.hitReaction == 0 || f.hitReaction == 1) && f.hitStun == 14) first = 11;
  if ((f.hitReaction == 2 || f.hitReaction == 3) && f.hitStun == 18) first = 13;
  if ((f.hitReaction == 4 || f.hitReaction == 5) && f.hitStun == 22) first = 15;
  if (first < 0) return;
  if (r == 0) PlayVoice(player, first);
  if (r == 1) PlayVoice(player, first + 1);
}

// Frame 2: the move's sounds (both, when both tables name one), then one of
// its two voices or none.
void PlayMoveStart(int player) {
  const int32_t moveId = gFighters[player].moveId;
  const bool known = InStartTables(moveId);
  const int32_t soundA = known ? kStartSoundA[moveId] : 0;
  const int32_t soundB = known ? kStartSoundB[moveId] : 0;
  if (soundA > 0) PlayBattleSoundMirun(soundA);
  if (soundB > 0) PlayBattleSoundMirun(soundB);
  const int32_t r = kit::rand() % 3;
  const int32_t voiceA = known ? kStartVoiceA[moveId] : -1;
  const int32_t voiceB = known ? kStartVoiceB[moveId] : -1;
  if (r == 0 && voiceA >= 0) PlayVoice(player, voiceA);
  if (r == 1 && voiceB >= 0) PlayVoice(player, voiceB);
}

// The dash goes on sliding for as long as its timer runs, also after the
// move has ended; a dash jump's long timer keeps it drifting in the air.
void SlideDash(int player) {
  Fighter& f = gFighters[player];
  if (f.dashTimer <= 0) return;
  f.dashTimer -= 1;
  if (f.airborne == 0) StepForwardMirun(player, 20.0f);
  if (f.airborne == 1) StepForwardMirun(player, 5.0f);
  PushFightersApart(player, TruncateToInt(f.walkSpeed * 4.0));
}

}  // namespace

void PlayBattleSoundMirun(int32_t slot) {
  kit::PlaySoundHandle(SoundAt(slot), kit::PLAY_BACKGROUND, 1);
}

void StepForwardMirun(int player, float d) {
  Fighter& f = gFighters[player];
  if (f.facingLeft == 0) {
    f.x += d;
  } else {
    f.x -= d;
  }
}

void RunMoveScriptMirun(int player) {
  if (player < 0 || player > 1) return;
  if (gFighters[player].character != CHARACTER_MIRUN) return;

  CryWhenHurt(player);
  if (gFighters[player].moveFrame == 2) PlayMoveStart(player);
  // Unlike arkel's, these go by moveId alone: in the update after a hit has
  // cut a move short, its rows without a frame condition run once more.
  RunMoveEventsMirun(player);
  SlideDash(player);
}
