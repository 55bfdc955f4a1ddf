// The state of every module of mrx6/reports (the report menu and the report run) back to where the
// program starts, after the libraries below it.
#pragma once

namespace mrx6 {

void Reset_Reports_State();

}  // namespace mrx6
