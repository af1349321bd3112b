#include "battle/Board.h"
#include "lobby/MapScreen.h"
