// The Tfas DCD reader's core over any bytes, with division on and off: it returns rows and texts, never
// raises, gives only finite lengths, and every refused row has its text in the error list.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "fuzzers/fuzz_support.h"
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

// The seed of every field: for each type code the reader takes, two members that between them hold every
// key it reads, four openings and every point, so the replay with extreme numbers gives each field of
// each kind of member each far number. The first member of a straight duct is long enough to be cut.
extern "C" void HelmcamFuzzMakeSeeds(const char* dir) {
  const std::vector<std::string_view> keys = mrx6::Tfas_Key_Names();
  const char* const openings[] = {"OP=1,100,0,0,0,1,0,0,100,0", "OP=0,200,10,20,0,-1,0,0,150,80",
                                  "OP=1,300,-10,0,0,0,1,0,120,0", "OP=0,50,0,5,0,0,-1,0,60,40"};
  std::string text = "TFAS DCD\r\n";
  int number = 0;
  for (const int type : mrx6::Tfas_Type_Codes()) {
    for (int half = 0; half < 2; ++half) {
      std::vector<std::string> lines = {"D", "", "SA", "", std::to_string(type / 1000), std::to_string(type % 1000)};
      std::vector<std::string> values;
      for (std::size_t k = half; k < keys.size(); k += 2)
        values.push_back(std::string(keys[k]) + "=" + std::to_string(100 + 50 * static_cast<int>(k)));
      if (half == 1) values.insert(values.end(), std::begin(openings), std::end(openings));
      for (std::size_t i = 0; i < 18; ++i) lines.push_back(i < values.size() ? values[i] : "0");
      lines.push_back(std::to_string(++number));
      lines.push_back("");
      const bool cut = type == 3001 && half == 0;
      for (const char* point : {"100,200,300", "0", cut ? "-4000,0,0" : "-1500,400,-20", "600,-700,10",
                                "-300,-800,30", number % 3 ? "1,0,0" : "0,1,0", "0,1,0"})
        lines.push_back(point);
      for (const char* tail : {"", "", "1", "1.0", ""}) lines.push_back(tail);
      for (const std::string& l : lines) text += l + "\r\n";
    }
  }
  std::ofstream(std::string(dir) + "/every_key.DCD", std::ios::binary) << text;
}
