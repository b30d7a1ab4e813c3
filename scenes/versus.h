// Versus scene: two cards slide in while the battle's images load in stages.
#pragma once

void InitVersus();
void LoadVersusImages();
void LoadVersusSounds();
void UpdateVersus();
