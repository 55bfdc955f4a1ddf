#include "nest/data/planted.h"
