// The size conversion of CAD members over any bytes: the bytes choose a member code the import takes,
// the member fields and every conversion column (a number, NaN, ±inf or empty). The conversion always
// returns, and what it gives is either a refusal or a dimension record of finite numbers.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "mrx6/cadlink/import/member_codes.h"
#include "mrx6/cadlink/import/size_conv.h"

namespace {

class Bytes {
 public:
  Bytes(const uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
  // A tag byte, then for a number its eight bytes: empty, NaN, +inf, -inf or the number.
  std::optional<double> Value() {
    switch (Byte() % 8) {
      case 0: return std::nullopt;
      case 1: return std::nan("");
      case 2: return INFINITY;
      case 3: return -INFINITY;
      default: {
        uint8_t raw[8] = {};
        for (uint8_t& b : raw) b = Byte();
        double d;
        std::memcpy(&d, raw, sizeof d);
        return d;
      }
    }
  }

 private:
  const uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  mrx6::SizeConv_Install();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  Bytes in(data, size);
  const auto codes = mrx6::CADLink_Accepted_Codes();
  mrx6::Link_Member_Type m;
  m.CADLink_BuzaiCode = codes[(in.Byte() * 256u + in.Byte()) % codes.size()];
  const uint8_t flags = in.Byte();
  m.Buzai_Agari_Fg1 = flags & 1 ? 3 : 0;
  m.Buzai_Agari_Fg2 = flags & 2 ? 3 : 0;
  m.Buzai_Agari_Fg3 = flags & 4 ? 3 : 0;
  m.Buzai_Fure_Fg1 = flags & 8 ? 1 : 0;
  m.Buzai_Fure_Size1 = in.Value().value_or(0);
  m.Buzai_Fure_Size2 = in.Value().value_or(0);
  mrx6::Link_Row row;
  for (int i = 0; i < mrx6::Link_Conv_Column_Count; ++i) row.At(i) = in.Value();
  const mrx6::SizeConv_Result r = mrx6::Buzai_SizeConv(m, row, static_cast<int16_t>(flags >> 7));
  if (r.Refused) return 0;
  for (int k = 0; k < mrx6::Link_Size_Count; ++k)
    if (!std::isfinite(mrx6::Link_Size_At(r.Member.Link_Size, k))) std::abort();
  return 0;
}
