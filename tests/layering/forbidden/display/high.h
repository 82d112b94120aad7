#pragma once
#include <SDL2/SDL_keycode.h>

#include <boost/any.hpp>

#include "core/low.h"
#include "tests/support/test_support.h"
