// The program's start-up: the settings files, the screen, the kit, and the
// title scene loaded with its first frame due at once.
#pragma once

// Runs every step WinMain takes before its frame loop, in the program's
// order; gives 0, or -1 when the kit could not start (nothing after the kit
// start has run then). Tests and benchmarks start the game through here
// too: they choose the kit's test switches (headless, clock, data folder,
// the time that seeds the generator) before calling it, so the game itself
// takes no switches and always starts the same way.
int StartGame();
