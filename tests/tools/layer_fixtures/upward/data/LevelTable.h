#pragma once
#include <vector>

#include "framework/Clock.h"
#include "profile/Save.h"
#include "nlohmann/json.hpp"
