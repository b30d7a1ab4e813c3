// The battle frame.
#pragma once

void UpdateBattle();
