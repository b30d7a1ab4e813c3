// What the battle calls of mirun: each step returns at once unless the
// fighter's character (and, for the command readers and the attack
// property steps, its style) is mirun's.
#pragma once

void RunCpuMirun(int player);
void RunMoveScriptMirun(int player);
void AdvanceMoveFrameMirun(int player);
void SetAttackPropsStyle0Mirun(int player);
void SetAttackPropsStyle1Mirun(int player);
void SetPushBoxMirun(int player);
void SetBodyBoxesMirun(int player);
void ReadCommandsStyle0Mirun(int player);
void ReadCommandsStyle1Mirun(int player);
void DrawFighterMirun(int player);
