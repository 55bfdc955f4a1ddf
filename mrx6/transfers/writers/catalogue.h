// The families of MRX4 record writers, one registrar each; the program's start-up installs them all.
#pragma once

namespace mrx6::mrx4 {

// Registers every family's writers in the run's writer registry.
void Install_MRX4_Writers();

}  // namespace mrx6::mrx4
