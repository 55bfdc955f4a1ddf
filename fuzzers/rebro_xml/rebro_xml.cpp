// The Rebro reader's core over any XML bytes: each Parts node of the first root element read against
// rows that every id finds (shape rows cycling through the geometry rules and member codes), so that
// the geometry, the rise steps, the checks and the openings all run. It never raises; a refused member
// has code 0 or 99950211, and every value stays finite.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "mrx6/cadlink/link_xml.h"
#include "mrx6/cadlink/rebro_read.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  pugi::xml_document doc;
  std::string error;
  if (!mrx6::Link_Xml_Parse(bytes, doc, error)) return 0;
  static const double codes[] = {30001, 70002, 99950103, 99950210, 99950301, 99950302,
                                 99950701, 99950702, 99950703, 99950801, -1};
  const mrx6::Rebro_Lookups lookups{
      [](double id) -> std::optional<mrx6::Rebro_ShapeRow> {
        if (!(id >= 0) || id > 1e6) return std::nullopt;
        const int n = static_cast<int>(id);
        mrx6::Rebro_ShapeRow row;
        row.code = codes[n % 11];
        row.N = n % 13;
        row.End_Count = n % 5;
        for (int s = 0; s < mrx6::RD_Count; ++s) row.slot[s] = (s * 5 + n) % 15;
        return row;
      },
      [](double id) -> std::optional<int16_t> {
        if (id < 0) return std::nullopt;
        return static_cast<int16_t>(static_cast<int>(id) % 20);
      },
      [](double id) -> std::optional<int16_t> {
        if (id == 9) return std::nullopt;
        return static_cast<int16_t>(3);
      }};
  const pugi::xml_node root = mrx6::Link_Xml_Find(doc, "root");
  for (const pugi::xml_node& node : mrx6::Link_Xml_Children(root)) {
    if (mrx6::Link_Xml_LocalName(node) != "Parts") continue;
    mrx6::Rebro_Data_Type d;
    if (!mrx6::Rebro_Member_Read(mrx6::Link_Xml_Children(node), lookups, d) && d.Buzai_Code != 0 &&
        d.Buzai_Code != 99950211)
      std::abort();
    for (double v : d.Param)
      if (!std::isfinite(v)) std::abort();
    for (const mrx6::Rebro_Opening& o : d.Kaikou)
      if (!std::isfinite(o.X) || !std::isfinite(o.Y) || !std::isfinite(o.Width) || !std::isfinite(o.Diameter))
        std::abort();
  }
  return 0;
}
