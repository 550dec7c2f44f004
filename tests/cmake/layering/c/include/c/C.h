/*
 * Top link, which includes B directly and reaches A through it.
 */
#pragma once
#include "b/B.h"
struct C : B {};
