#include "mrx6/program/program_install.h"
