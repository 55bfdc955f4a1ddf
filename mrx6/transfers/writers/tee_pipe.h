// The MRX4 records of the square T-pipes: T管両R (codes 74, 75, 76), T管両ﾃｰﾊﾟｰ (79), T管Rﾃｰﾊﾟｰ and
// T管ﾃｰﾊﾟｰR (77, 78).
#pragma once
#include <string>

namespace mrx6::mrx4 {

// The sub-code of a T-pipe record: the text of end 3's kind, then "1" when end 1 or 2 is of kind 1,
// else "2".
std::string Inp_TKan_SetuCode();

// Registers the six writers under their names in the run's writer registry.
void Register_Tee_Pipe_Writers();

}  // namespace mrx6::mrx4
