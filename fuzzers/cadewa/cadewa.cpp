// The CADEWA link file reader's core over any bytes, read both as PL2 and as PL3: it returns members and
// texts, never raises, and gives only finite numbers and no more members than the lines it read.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "mrx6/cadlink/cadewa_read.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  for (bool pl3 : {false, true}) {
    const mrx6::CADEWA_Result r = mrx6::CADEWA_Read(bytes, pl3);
    if (r.members.size() > static_cast<std::size_t>(r.lines_read)) std::abort();
    for (const mrx6::CADEWA_Member& m : r.members) {
      const mrx6::CADLink_Size_Rec& s = m.size;
      for (double v : {s.WA, s.WB, s.HA, s.HB, s.La, s.Lb, s.Lc, s.Lx, s.Ly, s.Ri, s.Ro, m.data.Num, m.data.Buzai_Code})
        if (!std::isfinite(v)) std::abort();
      for (const mrx6::LinkOpening& o : m.openings)
        if (!std::isfinite(o.X) || !std::isfinite(o.Y) || !std::isfinite(o.Size1) || !std::isfinite(o.Size2)) std::abort();
    }
  }
  return 0;
}
