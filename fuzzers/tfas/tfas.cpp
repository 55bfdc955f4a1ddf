// The Tfas DCD reader's core over any bytes, with division on and off: it returns rows and texts, never
// raises, gives only finite lengths, and every refused row has its text in the error list.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "mrx6/cadlink/tfas_read.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  for (bool on : {false, true}) {
    const mrx6::Tfas_Result r = mrx6::Tfas_Parse(bytes, {on, 1740, 100});
    if (r.errors.size() > r.rows.size()) std::abort();
    for (const mrx6::Tfas_Row& row : r.rows) {
      const mrx6::CADLink_Size_Rec& s = row.size;
      for (double v : {s.WA, s.WB, s.HA, s.HB, s.La, s.Lb, s.Lc, s.Lx, s.Ly, s.L1, s.L2, s.L3, s.L4, s.Ri, s.Ta,
                       row.agari_size[1], row.agari_size[2], row.agari_size[3], row.data.Buzai_Code})
        if (!std::isfinite(v)) std::abort();
      for (const mrx6::LinkOpening& o : row.openings)
        if (!std::isfinite(o.X) || !std::isfinite(o.Y) || !std::isfinite(o.X2) || !std::isfinite(o.Y2)) std::abort();
    }
  }
  return 0;
}
