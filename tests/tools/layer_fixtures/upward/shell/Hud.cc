#include "shell/Hud.h"
#include "profile/Save.h"
  #  include "lobby/MapScreen.h"
