// What the battle calls of arkel: each step returns at once unless the
// fighter's character (and, for the command readers and the attack
// property steps, its style) is arkel's.
#pragma once

void RunCpuArkel(int player);
void RunMoveScriptArkel(int player);
void AdvanceMoveFrameArkel(int player);
void SetAttackPropsStyle0Arkel(int player);
void SetAttackPropsStyle1Arkel(int player);
void SetPushBoxArkel(int player);
void SetBodyBoxesArkel(int player);
void ReadCommandsStyle0Arkel(int player);
void ReadCommandsStyle1Arkel(int player);
void DrawFighterArkel(int player);
