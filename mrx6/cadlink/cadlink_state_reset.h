// The state of every module of mrx6/cadlink (the member table, the readers and their windows) back to
// where the program starts, after the libraries below it.
#pragma once

namespace mrx6 {

void Reset_CADLink_State();

}  // namespace mrx6
