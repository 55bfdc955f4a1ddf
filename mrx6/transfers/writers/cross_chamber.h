// The MRX4 records of the cross pipe ｸﾛｽ管両R (code E1), the chamber ﾁｬﾝﾊﾞｰ (71) and the louvre chamber
// ｶﾞﾗﾘﾁｬﾝﾊﾞｰ (31, or 32 with a joint at end 2).
#pragma once
#include <string>

namespace mrx6::mrx4 {

// The cross end code: "1" when end 2 or 3 is of kind 1, else "2"; then "1" when end 1 or 4 is, else "2".
std::string Inp_Cross_SetuCode();
// Registers the four writers under their names in the run's writer registry.
void Register_Cross_Chamber_Writers();

}  // namespace mrx6::mrx4
