#include "app/Main.h"
#include "lobby/MapScreen.h"
