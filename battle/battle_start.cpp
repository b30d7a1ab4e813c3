// Battle start. Only the fields listed here are set; every other field of
// the fighters (facing, move id, move level, vy, combo count, the attack
// properties ...) carries over from the previous battle on purpose, and the
// first update's landing normalises most of it.
#include "battle/battle_start.h"

#include "battle/battle_state.h"
#include "battle/effects.h"
#include "battle/fighter.h"
#include "battle/projectiles.h"
#include "battle/tables.h"

namespace {

template <typename T, int N>
void FreeEffects(T (&list)[N]) {
  for (auto& record : list) record.timer = 0;
}

// Start values of one fighter. Player 0's centre line starts at x = 320,
// player 1's at 320 + its own sprite width.
void StartFighter(int player) {
  Fighter& f = gFighters[player];
  const CharacterConstants* c = CharacterConstantsOf(f.character);
  // A character id no character has (the menus never leave one) keeps the
  // per-character fields of the previous battle.
  if (c != nullptr) {
    f.airDrift = c->airDrift;
    f.gravityReduction = c->gravityReduction;
  }
  f.stocks = 2;
  if (c != nullptr) {
    f.attackPower = c->attackPower;
    f.maxLife = c->maxLife;
  }
  f.life = f.maxLife;
  f.airborne = 1;
  if (c != nullptr) {
    f.spriteHeight = c->spriteHeight;
    f.spriteWidth = c->spriteWidth;
    f.walkSpeed = c->walkSpeed;
  }
  f.gauge = 0.0f;
  f.pushBoxLeft = 97;
  f.pushBoxRight = 158;
  f.pushBoxTop = 49;
  f.pushBoxBottom = 255;
  f.y = static_cast<float>(FLOOR_Y - f.spriteHeight);
  const int32_t half = f.spriteWidth / 2;
  f.x = static_cast<float>(player == 0 ? 320 - half : 320 + half);
  f.moveFrame = 0;
  f.downCounter = 0;
  f.knockdownAnim = 0;
}

void ReadPlayerTable(int player, bool boxes) {
  const CharacterConstants* c = CharacterConstantsOf(gFighters[player].character);
  if (c == nullptr) return;  // no file for this id: the buffer stays as it was
  if (boxes) {
    ReadTableFile(c->boxTableFile, gBoxTable[player], BOX_TABLE_BYTES);
  } else {
    ReadTableFile(c->animTableFile, gAnimTable[player], ANIM_TABLE_BYTES);
  }
}

}  // namespace

void InitBattle() {
  gCameraX = 320.0f;
  gCameraY = 480.0f;

  // Only player 1's thrown sprites take the second colour; player 0's
  // variant is never written and stays 0.
  gFighters[1].colourVariant = 1;

  gHitStop = 0;
  gSuperFreeze = 0;
  gShakeX = 0;
  gShakeY = 0;
  gShakeYTimer = 0.0f;
  gLaunchOverlayAlpha = 0;
  gRoundIntroTimer = 180;
  gDownBannerTimer = 0;
  gKoTimer = 0;
  gLastStockLost[0] = 0;
  gLastStockLost[1] = 0;

  for (auto& row : gMoveRequests) {
    for (int32_t slot = MOVE_REQUEST_SLOTS - 1; slot >= 0; --slot) row[slot] = -1;
  }

  gPrevGauge[0] = 0;
  gPrevGauge[1] = 0;

  // The guard-cancel flashes, bursts, throw animations and hit counters
  // are left as the last battle left them.
  FreeEffects(gImpactEffects);
  FreeEffects(gAirDashTrails);
  FreeEffects(gLaunchFlashes);
  FreeEffects(gSuperAuras);
  for (auto& p : gProjectiles) p.age = 0;
  FreeEffects(gDustEffects);
  for (auto& row : gSlashSparks) FreeEffects(row);
  FreeEffects(gGuardSparks);
  FreeEffects(gJustDefendSparks);

  ReadPlayerTable(0, true);
  ReadPlayerTable(1, true);
  ReadPlayerTable(0, false);
  ReadPlayerTable(1, false);
  ReadTableFile("dat\\se\\nage.dat", gThrowTable, THROW_TABLE_BYTES);

  StartFighter(0);
  StartFighter(1);
}
