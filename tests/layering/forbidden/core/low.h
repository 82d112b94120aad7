#pragma once
#include "core/low.h"
#include "display/high.h"
