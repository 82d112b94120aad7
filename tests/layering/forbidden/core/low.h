#pragma once
#include <vector>

#include <SDL.h>

#include "core/low.h"
#include "display/high.h"
