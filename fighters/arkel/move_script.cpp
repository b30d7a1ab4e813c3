// Arkel's move script: the cry when hurt, the sound and voice that start each
// move, the move's own events, and the dash slide. It runs first among
// arkel's steps of a fighter update, so it sees moveFrame before the move
// timer raises it: a move started in this frame's player control is at
// frame 1 here.
#include <cstdint>

#include "app/truncate.h"
#include "battle/fighter.h"
#include "battle/fighter_update.h"
#include "battle/resources.h"
#include "fighters/arkel/arkel.h"
#include "fighters/arkel/move_script.h"
#include "platform/kit.h"

namespace {

// Sounds played at frame 2 of each move, gSounds entries, 0 = none. Moves 0
// to 29 have entries; move 30 has none and plays nothing.
constexpr int32_t START_SOUND_COUNT = 30;
constexpr int32_t kStartSoundA[START_SOUND_COUNT] = {
    9, 0, 9, 10, 10, 10, 9, 0, 0, 0, 0, 0, 0, 0, 11,
    0, 10, 0, 9, 0, 0, 0, 0, 0, 14, 14, 14, 14, 11, 0};
constexpr int32_t kStartSoundB[START_SOUND_COUNT] = {
    0, 0, 0, 0, 0, 0, 0, 12, 12, 12, 13, 13, 13, 13, 0,
    12, 0, 13, 0, 0, 0, 0, 0, 13, 0, 0, 0, 0, 0, 0};

// The two voices one of which may cry at frame 2, the fighter's own voice
// slots, -1 = none. Moves 0 to 27 have entries; the grab super and its
// follow-ups cry nothing.
constexpr int32_t START_VOICE_COUNT = 28;
constexpr int32_t kStartVoiceA[START_VOICE_COUNT] = {
    0, 0, 0, 2, 2, 2, 0, 4, 4, 4, 6, 6, 6, 19, -1,
    19, 2, 6, -1, -1, -1, -1, -1, 8, 19, 19, 19, 20};
constexpr int32_t kStartVoiceB[START_VOICE_COUNT] = {
    1, 1, 1, 3, 3, 3, 1, 5, 5, 5, 7, 7, 7, 7, -1,
    7, 3, 7, -1, -1, -1, -1, -1, 8, 7, 7, 7, 20};

int32_t StartSound(const int32_t (&table)[START_SOUND_COUNT], int32_t moveId) {
  if (moveId < 0 || moveId >= START_SOUND_COUNT) return 0;
  return table[moveId];
}

int32_t StartVoice(const int32_t (&table)[START_VOICE_COUNT], int32_t moveId) {
  if (moveId < 0 || moveId >= START_VOICE_COUNT) return -1;
  return table[moveId];
}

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

// Frame 2: the move's sounds, then one of its two voices or none.
void PlayMoveStart(int player) {
  const int32_t moveId = gFighters[player].moveId;
  const int32_t a = StartSound(kStartSoundA, moveId);
  const int32_t b = StartSound(kStartSoundB, moveId);
  if (a > 0) PlayBattleSoundArkel(a);
  if (b > 0) PlayBattleSoundArkel(b);
  const int32_t r = kit::rand() % 3;
  const int32_t voiceA = StartVoice(kStartVoiceA, moveId);
  const int32_t voiceB = StartVoice(kStartVoiceB, moveId);
  if (r == 0 && voiceA >= 0) PlayVoice(player, voiceA);
  if (r == 1 && voiceB >= 0) PlayVoice(player, voiceB);
}

// The dash goes on sliding for as long as its timer runs, also after the
// move has ended; a dash jump's long timer keeps it drifting in the air.
void SlideDash(int player) {
  Fighter& f = gFighters[player];
  if (f.dashTimer <= 0) return;
  f.dashTimer -= 1;
  if (f.airborne == 0) StepForwardArkel(player, 20.0f);
  if (f.airborne == 1) StepForwardArkel(player, 5.0f);
  PushFightersApart(player, TruncateToInt(f.walkSpeed * 5.0));
}

}  // namespace

void PlayBattleSoundArkel(int32_t slot) {
  kit::PlaySoundHandle(SoundAt(slot), kit::PLAY_BACKGROUND, 1);
}

void StepForwardArkel(int player, float d) {
  Fighter& f = gFighters[player];
  if (f.facingLeft == 0) {
    f.x += d;
  } else {
    f.x -= d;
  }
}

void RunMoveScriptArkel(int player) {
  if (player < 0 || player > 1) return;
  if (gFighters[player].character != CHARACTER_ARKEL) return;

  CryWhenHurt(player);

  if (gFighters[player].moveFrame > 0) {
    if (gFighters[player].moveFrame == 2) PlayMoveStart(player);
    RunMoveEventsArkel(player);
  }

  SlideDash(player);
}
