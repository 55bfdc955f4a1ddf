/*
 * Hands the module's reset on to the data set pool.
 */
#include "nest/data/data_state_reset.h"

#include "nest/data/database.h"

namespace nest {

void Reset_Nest_Data_State() { Reset_Database_State(); }

}  // namespace nest
