#include "mrx6/entry/input_f_entry.h"
