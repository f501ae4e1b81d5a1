#include "doubler.h"

OSTREL_DOUBLER(twice);
