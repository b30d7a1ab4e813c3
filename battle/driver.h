// The battle frame: every step of one battle frame in its fixed order, the
// battle-wide timers, the KO sequence and the fade back to character select.
#pragma once

// The battle scene's whole frame, called once per frame while the battle
// scene runs.
void UpdateBattle();

// First step of a fighter's update: the gauge-level sound when the gauge
// has passed a level since the fighter's last update, then the remembered
// gauge (truncated) takes the new value.
void PlayGaugeLevelSound(int player);
