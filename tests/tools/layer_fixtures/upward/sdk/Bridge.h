#pragma once
#include "framework/Clock.h"
