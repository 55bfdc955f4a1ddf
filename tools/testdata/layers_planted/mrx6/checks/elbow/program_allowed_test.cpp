#include "mrx6/program/program_install.h"
#include "mrx6/entry/input_f_entry.h"
