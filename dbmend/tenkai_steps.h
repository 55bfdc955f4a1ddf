// The update steps of a development-settings database (展開Data.mdb) from the oldest data versions up to 22.
// MRX6 reads most of these tables row by row in stored order, so a row added twice or left out shifts every
// setting after it. Each step therefore adds a row only when no row with the same names is there, a column
// only when the table lacks it, and writes rows addressed by position the same way on every run; a table
// with fewer rows than a step writes is refused by name before anything of the step is kept.
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "dbmend/data_steps.h"

namespace dbmend {

// The newest data version this tool brings a 展開Data.mdb to. MRX6 raises it further when it opens the file.
inline constexpr int16_t Tenkai_Ver_New = 22;

std::span<const Data_Step> Tenkai_Steps();

// The procedures an update from `stored` runs, in order (none at 22 or above).
std::vector<std::string> Tenkai_Procedures(int16_t stored);

}  // namespace dbmend
