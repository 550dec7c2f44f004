#include "c/C.h"

#include <vector>

#include "a/A.h"
#include "Local.h"
