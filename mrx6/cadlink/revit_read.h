// The Revit reader: an XML link file exported from Revit, one element a duct member under the first
// "informations" element, its children read by position. Link設定.mdb (home folder) tells per Revit
// shape id the member code, how many dimension values and connections the member has and which value
// slot feeds which LINKBUZAI column. The core (shape map, geometry, rise) works on plain records so that
// it can be checked alone; XML_Read is the run over the chosen file.
#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "platform/db/connection.h"
#include "platform/db/schema.h"

namespace mrx6 {

inline constexpr const char* XML_LinkDB_Name = "Link設定.mdb";
inline constexpr int XML_Value_Slots = 101;  // value slots 0-100; slot 0 always reads 0

// The slot numbers of a shape row (result positions 8 to 33), by what they feed.
enum XML_Slot : int {
  XS_WA, XS_HA, XS_La, XS_WB, XS_HB, XS_Lb, XS_WC, XS_HC, XS_Lc, XS_Lx, XS_Ly, XS_19, XS_20,
  XS_R1, XS_R2, XS_R3, XS_R4, XS_NA, XS_Nb, XS_Agari, XS_28, XS_ra, XS_NA63, XS_31, XS_32, XS_33,
  XS_Count
};

struct XML_ShapeMap_Type {
  double N = 0;  // dimension values of the member
  double C = 0;  // connection elements, 0-3
  std::array<int, XS_Count> slot{};
};

struct XML_Member_Type {
  std::string shape_id;
  double code = 0;
  std::string kei_name, kei_no;
  int16_t side = 0;  // 1 for 左
  std::array<double, XML_Value_Slots> value{};
  double thickness = 0;
  std::string material;
  std::array<std::string, 4> conn;  // 1-3
  std::array<int16_t, 4> method{};  // 1-3
  int16_t zai = 0;
  double Ri = 0, Ro = 0;
  int16_t agari_fg = 0, agari_size = 0;
  std::string reason;  // of a refused member: the mapping row it lacks, empty for a member off its layout

  // The value of the slot that feeds `s`.
  double V(const XML_ShapeMap_Type& map, XML_Slot s) const { return value[static_cast<size_t>(map.slot[s])]; }
  // Writes through that slot; a dimension mapped to slot 0 has no slot, so the write is dropped.
  void Set(const XML_ShapeMap_Type& map, XML_Slot s, double v) {
    if (map.slot[s] > 0) value[static_cast<size_t>(map.slot[s])] = v;
  }
};

// The geometry step on a member read with `map`; may point slots of `map` to the work slots 50-53.
void XML_Size_Adjust(XML_Member_Type& m, XML_ShapeMap_Type& map);

struct XML_Rise {
  int16_t flag = 0;
  int16_t size = 0;
};
// The rise flag of the heights and rise offset d, and |d| rounded half to even. A size beyond 16 bits
// throws a RuntimeError.
XML_Rise XML_Agari_Set(const std::string& shape_id, double HA, double HB, double d);

// A shape row as stored: member code (position 4), N, C and the slot numbers (positions 8-33).
struct XML_ShapeRow {
  double code = 0, N = 0, C = 0;
  std::array<double, XS_Count> slot{};
};
// Where a member's ids come from: Link設定.mdb in the run. Each gives nullopt for a key without a row.
struct XML_Lookups {
  std::function<std::optional<XML_ShapeRow>(double shape_id)> shape;
  std::function<std::optional<int16_t>(const std::string& name)> method;
  std::function<std::optional<int16_t>(const std::string& text)> material;
};
// One member element's children read, adjusted and looked up into `m` and `map`. False for a member
// that does not fit its layout or its rows (no shape, method or material row; too few children; N or a
// slot number beyond 100; C beyond 3; a shape id that is no number; a rise beyond 16 bits): `m` then holds
// only its system name and number, with member code 0, and `reason` names a mapping row it lacks.
bool XML_Member_Read(const std::vector<pugi::xml_node>& child, const XML_Lookups& lookups, XML_Member_Type& m,
                     XML_ShapeMap_Type& map);

// Link設定.mdb: made with empty tables on a fresh home folder (its rows are the site's data).
std::filesystem::path XML_LinkDB_Path();
std::vector<db::TableDef> XML_LinkDB_Defs();
extern db::Connection XML_LinkDB_Con;
// "Open" / "Close" (exact words); an open that fails leaves the connection closed.
void XML_LinkDB_OpenClose(const std::string& mode);

// One run over CADLink_FileName.
void XML_Read();

void Reset_Revit_Read_State();

}  // namespace mrx6
