// Battle start: the fighter record, the start values and the data tables.
#pragma once

void InitBattle();
