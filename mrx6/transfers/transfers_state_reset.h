// The state of every module of mrx6/transfers back to where the program starts, after the libraries below.
#pragma once

namespace mrx6 {

void Reset_Transfers_State();

}  // namespace mrx6
