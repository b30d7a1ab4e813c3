#include <cstring>

#include "battle/battle_start.h"
#include "battle/battle_state.h"
#include "battle/effects.h"
#include "battle/fighter.h"
#include "battle/projectiles.h"
#include "battle/tables.h"
#include "battle_fixture.h"
#include "platform/testing.h"

namespace {

struct StartCase {
  int32_t character0, character1;
  float x0, y0, x1, y1;
};

class BattleStartTest : public BattleTest {};

TEST_F(BattleStartTest, StartPositionsAndCharacterConstants) {
  const StartCase cases[] = {
      {0, 0, 176.0f, 610.0f, 464.0f, 610.0f},
      {0, 1, 176.0f, 610.0f, 560.0f, 482.0f},
      {1, 0, 80.0f, 482.0f, 464.0f, 610.0f},
      {1, 1, 80.0f, 482.0f, 560.0f, 482.0f},
  };
  for (const StartCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.character0 << " vs " << c.character1);
    gFighters[0].character = c.character0;
    gFighters[1].character = c.character1;
    InitBattle();
    EXPECT_EQ(gFighters[0].x, c.x0);
    EXPECT_EQ(gFighters[0].y, c.y0);
    EXPECT_EQ(gFighters[1].x, c.x1);
    EXPECT_EQ(gFighters[1].y, c.y1);
    for (const Fighter& f : gFighters) {
      const bool arkel = f.character == 0;
      EXPECT_EQ(f.spriteWidth, arkel ? 288 : 480);
      EXPECT_EQ(f.spriteHeight, arkel ? 320 : 448);
      EXPECT_EQ(f.y + f.spriteHeight, 930.0f);  // on the floor line
      EXPECT_EQ(f.maxLife, arkel ? 20000.0f : 18000.0f);
      EXPECT_EQ(f.life, f.maxLife);
      EXPECT_EQ(f.walkSpeed, arkel ? 3.0f : 5.0f);
      EXPECT_EQ(f.attackPower, arkel ? 1000.0f : 800.0f);
      EXPECT_EQ(f.airDrift, 1.5f);
      EXPECT_EQ(f.gravityReduction, arkel ? 0.0f : 0.15f);
      EXPECT_EQ(f.airborne, 1);
      EXPECT_EQ(f.stocks, 2);
      EXPECT_EQ(f.pushBoxLeft, 97);
      EXPECT_EQ(f.pushBoxRight, 158);
      EXPECT_EQ(f.pushBoxTop, 49);
      EXPECT_EQ(f.pushBoxBottom, 255);
    }
    EXPECT_EQ(gFighters[0].colourVariant, 0);
    EXPECT_EQ(gFighters[1].colourVariant, 1);
  }
}

// A second battle resets only the start values; everything else of the
// fighters and the long-lived lists carries over.
TEST_F(BattleStartTest, SecondBattleKeepsWhatItDoesNotSet) {
  gFighters[0].character = 0;
  gFighters[1].character = 1;
  InitBattle();

  // The state a KO leaves behind.
  Fighter& loser = gFighters[0];
  loser.stocks = 0;
  loser.life = -120.0f;
  loser.gauge = 250.0f;
  loser.downCounter = 27;
  loser.knockdownAnim = 2;
  loser.moveFrame = 12;
  loser.facingLeft = 1;
  loser.moveId = 17;
  loser.moveLevel = 5.0f;
  loser.vy = -2.5f;
  loser.comboCount = 4;
  loser.damageFactor = 1.75f;
  loser.cpuAction = 9;
  loser.x = 1000.0f;
  loser.pushBoxLeft = -10000;
  gFighters[1].character = 0;  // the next battle changes player 1's character
  gFighters[1].style = 1;
  gFighters[1].cpuControlled = 1;

  gHudBlink = 17;
  gBackdropScroll = 640;
  gHitCounterDisplays[1].state = 3;
  gGuardCancelFlashes[4].timer = 9;
  gBurstEffects[99].timer = 1;
  gBurstEffects[99].kind = 7;
  gThrowAnims[1].timer = 20;
  gImpactEffects[49].timer = 5;
  gSlashSparks[6][49].timer = 3;
  gSuperAuras[1].timer = 30;
  gSuperAuras[1].x = 44;
  gDustEffects[0].timer = 2;
  gAirDashTrails[9].timer = 2;
  gLaunchFlashes[0].timer = 2;
  gGuardSparks[1].timer = 2;
  gJustDefendSparks[2].timer = 2;
  gProjectiles[99].age = 40;
  gProjectiles[99].kind = PROJ_BEAM;
  gMoveRequests[1][30] = 12;
  gMoveRequests[0][0] = 3;
  gPrevGauge[0] = 250;
  gKoTimer = 300;
  gLastStockLost[1] = 1;
  gRoundIntroTimer = 0;
  gHitStop = 4;
  gSuperFreeze = 2;
  gShakeY = -8;
  gShakeYTimer = 3.0f;
  gLaunchOverlayAlpha = 255;
  gDownBannerTimer = 12;
  gCameraX = 600.0f;
  gCameraY = 0.0f;

  InitBattle();

  EXPECT_EQ(loser.stocks, 2);
  EXPECT_EQ(loser.life, 20000.0f);
  EXPECT_EQ(loser.gauge, 0.0f);
  EXPECT_EQ(loser.downCounter, 0);
  EXPECT_EQ(loser.knockdownAnim, 0);
  EXPECT_EQ(loser.moveFrame, 0);
  EXPECT_EQ(loser.x, 176.0f);
  EXPECT_EQ(loser.pushBoxLeft, 97);
  // Kept until the first update's landing and the normal steps rewrite them.
  EXPECT_EQ(loser.facingLeft, 1);
  EXPECT_EQ(loser.moveId, 17);
  EXPECT_EQ(loser.moveLevel, 5.0f);
  EXPECT_EQ(loser.vy, -2.5f);
  EXPECT_EQ(loser.comboCount, 4);
  EXPECT_EQ(loser.damageFactor, 1.75f);
  EXPECT_EQ(loser.cpuAction, 9);
  // What the menus set is only read.
  EXPECT_EQ(gFighters[1].character, 0);
  EXPECT_EQ(gFighters[1].style, 1);
  EXPECT_EQ(gFighters[1].cpuControlled, 1);
  EXPECT_EQ(gFighters[1].spriteWidth, 288);
  EXPECT_EQ(gFighters[1].x, 464.0f);

  EXPECT_EQ(gCameraX, 320.0f);
  EXPECT_EQ(gCameraY, 480.0f);
  EXPECT_EQ(gKoTimer, 0);
  EXPECT_EQ(gLastStockLost[1], 0) << "the last battle's loser starts afresh";
  EXPECT_EQ(gRoundIntroTimer, 180);
  EXPECT_EQ(gHitStop, 0);
  EXPECT_EQ(gSuperFreeze, 0);
  EXPECT_EQ(gShakeY, 0);
  EXPECT_EQ(gShakeYTimer, 0.0f);
  EXPECT_EQ(gLaunchOverlayAlpha, 0);
  EXPECT_EQ(gDownBannerTimer, 0);
  EXPECT_EQ(gPrevGauge[0], 0);
  for (const auto& row : gMoveRequests) {
    for (int32_t slot : row) EXPECT_EQ(slot, -1);
  }

  // Freed lists.
  EXPECT_EQ(gImpactEffects[49].timer, 0);
  EXPECT_EQ(gSlashSparks[6][49].timer, 0);
  EXPECT_EQ(gSuperAuras[1].timer, 0);
  EXPECT_EQ(gSuperAuras[1].x, 44);  // only the timer is freed
  EXPECT_EQ(gDustEffects[0].timer, 0);
  EXPECT_EQ(gAirDashTrails[9].timer, 0);
  EXPECT_EQ(gLaunchFlashes[0].timer, 0);
  EXPECT_EQ(gGuardSparks[1].timer, 0);
  EXPECT_EQ(gJustDefendSparks[2].timer, 0);
  EXPECT_EQ(gProjectiles[99].age, 0);
  EXPECT_EQ(gProjectiles[99].kind, PROJ_BEAM);
  // Left alone.
  EXPECT_EQ(gHudBlink, 17);
  EXPECT_EQ(gBackdropScroll, 640);
  EXPECT_EQ(gHitCounterDisplays[1].state, 3);
  EXPECT_EQ(gGuardCancelFlashes[4].timer, 9);
  EXPECT_EQ(gBurstEffects[99].timer, 1);
  EXPECT_EQ(gThrowAnims[1].timer, 20);
}

TEST_F(BattleStartTest, ReadsEachPlayersTablesFromItsCharactersFiles) {
  WriteTable("dat\\arkel\\ortu.dat", BOX_TABLE_BYTES / 4, 1000);
  WriteTable("dat\\mirun\\mirun.dat", BOX_TABLE_BYTES / 4, 2000);
  WriteTable("dat\\arkel\\ortue.dat", ANIM_TABLE_BYTES / 4, 3000);
  WriteTable("dat\\mirun\\mirune.dat", ANIM_TABLE_BYTES / 4, 4000);
  WriteTable("dat\\se\\nage.dat", THROW_TABLE_BYTES / 4, 5000);
  gFighters[0].character = 1;
  gFighters[1].character = 0;
  InitBattle();

  EXPECT_EQ(OpenedPaths(),
            (std::vector<std::string>{"dat\\mirun\\mirun.dat", "dat\\arkel\\ortu.dat",
                                      "dat\\mirun\\mirune.dat", "dat\\arkel\\ortue.dat",
                                      "dat\\se\\nage.dat"}));
  // Plane 2, pose 3, slot 4 lies at word 2 * 10000 + 3 * 20 + 4.
  EXPECT_EQ(gBoxTable[0][2][3][4], 2000 + 20064);
  EXPECT_EQ(gBoxTable[1][2][3][4], 1000 + 20064);
  EXPECT_EQ(gBoxTable[1][3][499][19], 1000 + 39999);
  EXPECT_EQ(gAnimTable[0][1][5][6], 4000 + 50000 + 506);
  EXPECT_EQ(gAnimTable[1][2][499][99], 3000 + 149999);
  EXPECT_EQ(gThrowTable[2][1999][99], 5000 + 599999);

  // Two fighters of one character hold two identical copies.
  gFighters[0].character = 0;
  InitBattle();
  EXPECT_EQ(std::memcmp(gBoxTable[0], gBoxTable[1], BOX_TABLE_BYTES), 0);
  EXPECT_EQ(std::memcmp(gAnimTable[0], gAnimTable[1], ANIM_TABLE_BYTES), 0);
}

TEST_F(BattleStartTest, MissingShortAndLongFiles) {
  gFighters[0].character = 0;
  gFighters[1].character = 1;

  // No files at all: every table stays zero, as before the first battle.
  InitBattle();
  for (int32_t v : gThrowTable[0][0]) EXPECT_EQ(v, 0);
  EXPECT_EQ(ThrowAt(THROW_CELL, 0, 5), 0);  // throws draw cell 0 with no offset
  EXPECT_EQ(ThrowAt(THROW_X, 0, 5), 0);

  // A short throw file (10 bytes) fills only its leading bytes; a long box
  // file is read only up to the table's size.
  for (auto& plane : gThrowTable)
    for (auto& row : plane)
      for (int32_t& v : row) v = 0x55555555;
  WriteGameFile("dat\\se\\nage.dat", {1, 0, 0, 0, 2, 0, 0, 0, 0xAA, 0xBB});
  WriteTable("dat\\arkel\\ortu.dat", BOX_TABLE_BYTES / 4 + 1, 7);
  InitBattle();
  EXPECT_EQ(gThrowTable[0][0][0], 1);
  EXPECT_EQ(gThrowTable[0][0][1], 2);
  EXPECT_EQ(static_cast<uint32_t>(gThrowTable[0][0][2]), 0x5555BBAAu);
  EXPECT_EQ(gThrowTable[0][0][3], 0x55555555);
  EXPECT_EQ(gThrowTable[2][1999][99], 0x55555555);
  EXPECT_EQ(gBoxTable[0][3][499][19], 7 + 39999);
  EXPECT_EQ(gBoxTable[1][0][0][0], 0);  // mirun's file is missing

  // A missing file keeps the previous battle's contents, even when that was
  // the other character's.
  RemoveGameFile("dat\\se\\nage.dat");
  gFighters[0].character = 1;
  InitBattle();
  EXPECT_EQ(gThrowTable[0][0][1], 2);
  EXPECT_EQ(gBoxTable[0][0][0][0], 7);
}

// A character id that no character has (never left by the menus) reads no
// file and keeps the per-character fields; the rest still starts.
TEST_F(BattleStartTest, UnknownCharacterReadsNothing) {
  gFighters[0].character = 0;
  gFighters[1].character = 0;
  InitBattle();
  gFighters[1].character = 7;
  gFighters[1].life = 3.0f;
  kit::testing::ClearFileLog();
  InitBattle();
  EXPECT_EQ(OpenedPaths(), (std::vector<std::string>{"dat\\arkel\\ortu.dat",
                                                     "dat\\arkel\\ortue.dat", "dat\\se\\nage.dat"}));
  EXPECT_EQ(gFighters[1].spriteWidth, 288);
  EXPECT_EQ(gFighters[1].life, 20000.0f);
  EXPECT_EQ(gFighters[1].x, 464.0f);
}

}  // namespace
