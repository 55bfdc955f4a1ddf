/*
 * Forwards the program-wide reset to the one in form1.cpp.
 */
#include "dbmend/dbmend_state_reset.h"

#include "dbmend/form1.h"

namespace dbmend {

// The newest versions stay 0 until Form_Load sets them again.
void Reset_All_State() { Reset_Dbmend_State(); }

}  // namespace dbmend
