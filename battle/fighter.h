// The fighter record: one per player, player 0 then player 1. Every battle
// step and every per-character step reads and writes these records directly;
// the opponent of player p is always player 1 - p.
//
// All fields are 32 bits. Fields marked "AP" form the attack property block of
// the running move, refilled every update by the character's attack-property
// step. Fields not set by InitBattle keep their value from the previous battle.
#pragma once

#include <cstdint>

constexpr int32_t CHARACTER_ARKEL = 0;
constexpr int32_t CHARACTER_MIRUN = 1;

// The floor line: a fighter on the ground has y + spriteHeight = FLOOR_Y.
constexpr int32_t FLOOR_Y = 930;

constexpr int32_t BODY_BOX_COUNT = 10;
constexpr int32_t ATTACK_BOX_COUNT = 9;

struct Fighter {
  int32_t airborne;        // 1 while in the air
  int32_t animTick;        // tick of the state animation, 0..99, wraps
  int32_t spriteHeight;    // sprite cell height: arkel 320, mirun 448
  int32_t spriteWidth;     // sprite cell width: arkel 288, mirun 480
  int32_t travelDirX;      // screen direction of travel: -1, 0, +1
  int32_t walkTick;        // updates walked in a row
  int32_t facingLeft;      // 0 faces right, 1 faces left
  int32_t walkRelDir;      // travel relative to facing: 1 forward, -1 back, 0 none
  int32_t character;       // 0 arkel, 1 mirun (-1 while a select cursor rests on an empty cell)
  int32_t airJumpUsed;     // the air jump of this jump is spent
  int32_t crouching;       // crouch held on the ground
  int32_t crouchLevel;     // crouch transition 0..4
  int32_t moveFrame;       // 0 no move; 1.. updates since the move started
  int32_t moveId;          // current move 0..30 (only while moveFrame > 0)
  int32_t attackLive;      // the move's attack boxes may still hit
  int32_t pushBoxLeft;     // push box, x edges relative to x, y edges relative to y;
  int32_t pushBoxRight;    //   -10000 while thrown
  int32_t pushBoxTop;
  int32_t pushBoxBottom;
  int32_t bodyBoxLeft[BODY_BOX_COUNT];  // hurt boxes, -1000 = slot empty
  int32_t bodyBoxRight[BODY_BOX_COUNT];
  int32_t bodyBoxTop[BODY_BOX_COUNT];
  int32_t bodyBoxBottom[BODY_BOX_COUNT];
  int32_t mirroredAttackBoxLeft[ATTACK_BOX_COUNT];   // attack boxes used facing left
  int32_t mirroredAttackBoxRight[ATTACK_BOX_COUNT];
  int32_t attackBoxLeft[ATTACK_BOX_COUNT];           // attack boxes used facing right
  int32_t attackBoxRight[ATTACK_BOX_COUNT];
  int32_t attackBoxTop[ATTACK_BOX_COUNT];            // y edges, both facings
  int32_t attackBoxBottom[ATTACK_BOX_COUNT];
  int32_t pushGiven;           // AP: push-back given to the victim
  int32_t moveOnContact;       // AP: move the attacker takes at contact
  int32_t hitStopOnHit;        // AP: hit-stop on a hit
  int32_t hitStunGiven;        // AP: victim hitStun on a hit
  int32_t hitStopOnGuard;      // AP: hit-stop on a guard
  int32_t guardStunGiven;      // AP: victim guardStun on a guard
  int32_t justDefendTimer;     // freeze of a just-defend
  int32_t justDefendWindow;    // 0 closed, 1 forward tap, 2 down tap
  int32_t forwardTapTimer;     // 24 = spent
  int32_t downTapTimer;        // 24 = spent
  int32_t guardType;           // AP: 0 mid, 1 low, 2 high, 4 unblockable
  int32_t justDefendFreeze;    // AP: hit-stop and victim justDefendTimer on a just-defend
  int32_t hitSound;            // AP: gSounds index played on a hit, 0 none
  int32_t motionCommand;       // stick motion recognised, 0 none
  int32_t hitReaction;         // reaction of the last hit received (0..5; 100 thrown)
  int32_t reactionGiven;       // AP: hitReaction given to the victim
  int32_t launchSpeed;         // AP: vy given to a grounded victim; 0 once used
  int32_t downCounter;         // knock-down counter
  int32_t airHitSpeed;         // AP: vy given to an airborne victim; 0 once used
  int32_t jumpCancel;          // AP: a jump may cancel the move once attackLive is 0
  int32_t sparkType;           // AP: hit spark kind 1..7, 0 none
  int32_t cancelFrame;         // AP: cancels only when moveFrame > this; -1 no limit
  int32_t freeCancel;          // AP: cancel even while attackLive
  int32_t recoveryBlocked;     // no air or knock-down recovery from the current hit
  int32_t noAirRecovery;       // AP: an airborne victim gets recoveryBlocked
  int32_t comboSuperShots;     // shots of arkel's move 27 in the current combo
  int32_t comboCount;          // hits received in the current combo
  int32_t dashTimer;           // dash slide updates left; 1000 during a dash jump
  int32_t airDashUsed;         // the air dash of this jump is spent
  int32_t jumpLooping;         // the jump start animation has ended
  int32_t highLauncher;        // AP: a high hit launches a grounded victim
  int32_t launched;            // juggled by a launcher
  int32_t impactEffect;        // AP: a hit spawns the big impact effect
  int32_t lightStarter;        // the combo was opened by a light move
  int32_t grabComboCount;      // AP: 1 marks arkel's grab attack
  int32_t followUpMove;        // AP: move started on a hit, 0 none
  int32_t gaugeGainOnContact;  // gauge gained by the attacker at contact
  int32_t victimGaugeOnHit;    // gauge gained by the victim of a hit
  int32_t victimGaugeOnGuard;  // gauge gained by a guarding victim
  int32_t stocks;              // spare life bars
  int32_t cpuAction;           // CPU action number
  int32_t cpuTimer;            // CPU action step, 0 = choose a new action
  int32_t cpuControlled;       // the CPU drives this player's input
  int32_t knockdownAnim;       // KO collapse pose: 0 fall, 1 standing guard, 2 crouching guard
  int32_t style;               // fighting style 0/1
  int32_t preventKo;           // AP (arkel): a life at or below 0 is raised to 1.0
  int32_t guardSound;          // AP: gSounds index played on a guard
  float damageFactor;          // AP: damage = factor x attackPower, then scaled
  float invulTimer;            // invulnerability after a recovery
  float throwKind;             // AP: 0 strike; arkel 1.0, mirun 50.0
  float life;
  float maxLife;               // arkel 20000, mirun 18000
  float attackPower;           // arkel 1000, mirun 800
  float prevLife;              // life at the end of the previous update
  float gravityReduction;      // gravity per airborne update = 1.1 - this
  int32_t guardStance;         // 0 not guarding, 1 standing, 2 crouching guard
  int32_t pushSlide;           // signed push-back, 5 px per update toward its sign
  int32_t guardStun;
  int32_t hitStun;
  int32_t invulnerable;        // strikes, throws and projectiles skip the fighter
  int32_t drawInFront;         // only player 0's value decides the draw order
  int32_t colourVariant;       // colour set of the throw sprites when thrown
  float x;                     // world x of the sprite's left edge
  float y;                     // world y of the sprite's top
  float vy;                    // vertical speed, positive upward
  float walkSpeed;             // arkel 3.0, mirun 5.0
  float moveLevel;             // level of the running move
  float gauge;                 // power gauge, 100 per bar
  float airDrift;              // extra forward step per airborne update: 1.5
};

// Player 0 then player 1; zero-filled at program start.
extern Fighter gFighters[2];

// Per-character constants that InitBattle copies into the record.
struct CharacterConstants {
  int32_t spriteWidth;
  int32_t spriteHeight;
  float maxLife;
  float walkSpeed;
  float attackPower;
  float airDrift;
  float gravityReduction;
  const char* boxTableFile;
  const char* animTableFile;
};

constexpr int32_t CHARACTER_COUNT = 2;
extern const CharacterConstants gCharacterConstants[CHARACTER_COUNT];

// The constants of a character id, or null for an id no character has
// (character ids carry over from the menus and are checked once here).
const CharacterConstants* CharacterConstantsOf(int32_t character);
