// Which shapes are round ducts: the per-part set-up and the marking treat them apart from square ones.
#pragma once
#include <cstdint>
#include <string_view>

namespace mrx6 {

// -1 when the shape's row in its family's descriptor (exact text) says it is a round duct, 0 otherwise.
// Other shapes whose names begin with 丸 (丸Oﾋﾟﾝｷｰ, 丸Oｶﾗｰ) are not round ducts here.
int16_t Maru_Kei_Check(std::string_view shape);

}  // namespace mrx6
