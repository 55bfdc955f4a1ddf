// The MRX4 records of the boxes: 6面ﾎﾞｯｸｽ (code 83), 5面ﾎﾞｯｸｽ (B6), BL5面ﾎﾞｯｸｽ (B2), BL6面ﾎﾞｯｸｽ (81) and
// the deformed boxes 変形ﾎﾞｯｸｽ_L, _U and _T (C2, C3, C4).
#pragma once

namespace mrx6::mrx4 {

// Registers the seven writers under their names in the run's writer registry.
void Register_Box_Writers();

}  // namespace mrx6::mrx4
