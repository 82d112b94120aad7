#include <gtest/gtest.h>

#include "core/low.h"
