// The MRX4 records of the fixture stub 器具短管 (outlets, codes 34, 35, 36 and 37), straight or offset.
#pragma once

namespace mrx6::mrx4 {

// Registers the six writers under their names in the run's writer registry.
void Register_Outlet_Writers();

}  // namespace mrx6::mrx4
