#pragma once
#include "lobby/MapScreen.h"
