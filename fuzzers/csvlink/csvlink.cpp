// The CSV link reader's core over any bytes: lines split and checked, each filled with a mapping that
// addresses every field; it never raises, keeps at most 101 fields a line and gives finite values.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include <fstream>

#include "fuzzers/fuzz_support.h"
#include "mrx6/cadlink/csvlink_read.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  mrx6::CSVLink_Mapping map;
  map.code = 99910011;
  for (int j = 4; j < 25; ++j) map.places[j] = (j * 7) % 90 - 5;  // some beyond the fields, one negative
  for (const mrx6::CSVLink_Line& line : mrx6::CSVLink_Lines(bytes)) {
    if (line.fields.size() > 101) std::abort();
    std::string error;
    const mrx6::CSVLink_Member m = mrx6::CSVLink_Fill(line.fields, map, error);
    for (double v : {m.size.WA, m.size.La, m.size.Lx, m.size.Ly, m.size.Ro, m.agari_size[1]})
      if (!std::isfinite(v)) std::abort();
    if (!error.empty() && m.data.Buzai_Code != 0) std::abort();
  }
  return 0;
}

// The seed of every field: a header and two members of as many numeric fields as the reader keeps, so the
// replay with extreme numbers gives each field, whichever place a mapping reads it from, each far number.
extern "C" void HelmcamFuzzMakeSeeds(const char* dir) {
  std::string text = "head\r\n";
  for (const int step : {10, 1}) {
    for (int i = 0; i < mrx6::CSVLink_Max_Fields; ++i) text += (i ? "," : "") + std::to_string((step == 10 ? 100 : 5) + step * i);
    text += "\r\n";
  }
  std::ofstream(std::string(dir) + "/every_field.csv", std::ios::binary) << text;
}
