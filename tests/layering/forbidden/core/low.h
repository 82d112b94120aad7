#pragma once
#include <SDL.h>

#include <vector>

#include "core/low.h"
#include "display/high.h"
