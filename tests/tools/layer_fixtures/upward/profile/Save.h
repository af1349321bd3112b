#pragma once
#include "data/LevelTable.h"
