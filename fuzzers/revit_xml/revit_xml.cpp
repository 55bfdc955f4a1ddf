// The Revit reader's core over any bytes: the XML parsed or refused, every member of the first
// "informations" element read against rows that every id finds (one shape row per kind of geometry),
// so the geometry, the lookups and the rise step all run. It never raises; a refused member keeps code 0
// and every value stays finite.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "mrx6/cadlink/link_xml.h"
#include "mrx6/cadlink/revit_read.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  pugi::xml_document doc;
  std::string error;
  if (!mrx6::Link_Xml_Parse(bytes, doc, error)) return 0;
  const mrx6::XML_Lookups lookups{
      [](double id) -> std::optional<mrx6::XML_ShapeRow> {
        if (id < 0) return std::nullopt;
        mrx6::XML_ShapeRow row;
        row.code = id > 1e6 ? 0 : 30001;
        row.N = std::fmod(std::fabs(id), 12);
        row.C = std::fmod(std::fabs(id), 5);  // 4 is refused
        for (int s = 0; s < mrx6::XS_Count; ++s) row.slot[s] = (s * 7 + static_cast<int>(row.N)) % 14;
        return row;
      },
      [](const std::string& name) -> std::optional<int16_t> {
        if (name.empty()) return std::nullopt;
        return static_cast<int16_t>(name.size());
      },
      [](const std::string& text) -> std::optional<int16_t> { return static_cast<int16_t>(text.size() % 7); }};
  const pugi::xml_node list = mrx6::Link_Xml_Find(doc, "informations");
  for (pugi::xml_node node = list.first_child(); node; node = node.next_sibling()) {
    mrx6::XML_Member_Type m;
    mrx6::XML_ShapeMap_Type map;
    if (!mrx6::XML_Member_Read(mrx6::Link_Xml_Children(node), lookups, m, map) && m.code != 0) std::abort();
    for (double v : m.value)
      if (!std::isfinite(v)) std::abort();
    if (!std::isfinite(m.Ri) || !std::isfinite(m.Ro)) std::abort();
  }
  return 0;
}
