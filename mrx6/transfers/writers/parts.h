// The MRX4 records of the square-to-round transition 角丸 (code 61) and of the flat parts: 切板_角 and
// 閉止板FG (code 82 with "1"), 閉止板共板 (B7) and 切板_丸 (code 82 with "2").
#pragma once

namespace mrx6::mrx4 {

// Registers the four writers under their names in the run's writer registry.
void Register_Parts_Writers();

}  // namespace mrx6::mrx4
