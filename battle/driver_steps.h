// The steps of the battle frame that the frame driver keeps for itself, in
// the order UpdateBattle runs them.
#pragma once

// Round intro countdown; the round call sounds on the 100th battle frame.
void StepRoundIntro();
// HUD blink counter, 0..39 round and round.
void StepHudBlink();
// Each fighter that stands free turns toward the other one.
void StepFacing();
// The screen's left edge follows the middle of the two fighters.
void StepCameraX();
// The super freeze holds the hit-stop up while it runs out.
void StepSuperFreeze();
// Scroll of the 32-bit stage layer.
void StepBackdropScroll();
// Slide-in, pop-up and fade of both players' hit counters.
void StepHitCounterDisplays();
// A hit-stop frame: only the hit-stop and the just-defend freezes count.
void StepHitStopFrame();
// A tap timer is spent while a move or a dash slide runs.
void StepSpentTapTimers();
// The launch overlay fades in while either fighter is launched, else out.
void StepLaunchOverlay();
void StepDownBanner();
// The KO sequence: the loser's fall, the winner's call, the fade's start.
void StepKoSequence();
// Gauges stop at their style's top level.
void StepGaugeCaps();
// A fighter in hit stun loses the move it was running.
void StepHitStunCancelsMove();
// The screen's top edge follows the middle of the two fighters' heights.
void StepCameraY();
void StepShake();
// While a move keeps its user from a KO, no life stays at or below 0.
void StepLifeFloor();
