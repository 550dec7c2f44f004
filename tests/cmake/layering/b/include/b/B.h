/*
 * Middle link, which gets A through its own direct include.
 */
#pragma once
#include "a/A.h"
struct B : A {};
