#include "data/LevelTable.h"
#include "shell/Hud.h"
