// The Rebro archive reader over any bytes: it opens them as a zip archive in memory, finds the link
// entry and reads it with the password, or refuses with a cause. It never raises, never writes a file,
// and never returns more than the entry limit.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "mrx6/cadlink/rebro_read.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  for (const char* password : {"seed-pw", ""}) {
    std::string xml, error;
    const bool ok = mrx6::Rebro_Archive_Entry(bytes, password, xml, error);
    if (ok == !error.empty()) std::abort();
    if (xml.size() > mrx6::Rebro_Max_Entry_Bytes) std::abort();
  }
  return 0;
}
