#pragma once
#include "core/low.h"
#include "tests/support/test_support.h"
