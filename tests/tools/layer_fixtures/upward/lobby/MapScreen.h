#pragma once
#include "battle/Board.h"
#include "shell/Hud.h"
