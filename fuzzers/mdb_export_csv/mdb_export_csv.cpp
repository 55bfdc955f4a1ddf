// The parser of mdb-export's CSV over any bytes: it returns a table or nothing, never raises, and every
// record has at least one cell.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "mrx6/cadlink/powersp_read.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto table = mrx6::MdbExport_Parse(bytes);
  if (!table) return 0;
  (void)mrx6::PowerSP_Layout_Ok(table->columns);
  for (const auto& row : table->rows)
    if (row.empty()) std::abort();
  return 0;
}
