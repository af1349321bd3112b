#pragma once
#include "sdk/Bridge.h"
