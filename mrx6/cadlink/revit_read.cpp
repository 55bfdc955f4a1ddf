/*
 * Turns the elements under a Revit link file's "informations" element into LINKBUZAI rows.
 * XML_Read checks the file, opens the mapping database and then the table, and takes the elements
 * in file order through XML_Member_Read and XML_Write_Member. A member's numbers go into numbered
 * value slots, and its shape map says which slot feeds which column. The geometry step may point
 * map entries at other slots, so a member must be written with the same map it was adjusted with.
 * A refusal is thrown as XML_Member_Error and caught per member, so one bad element costs its own
 * data and the run goes on.
 */
#include "mrx6/cadlink/revit_read.h"

#include <cmath>
#include <optional>
#include <system_error>

#include "mrx6/cadlink/cadewa_load.h"
#include "mrx6/cadlink/link_encoding.h"
#include "mrx6/cadlink/link_mapping_db.h"
#include "mrx6/cadlink/link_table.h"
#include "mrx6/cadlink/link_xml.h"
#include "mrx6/common/numeric.h"
#include "platform/db/db_error.h"
#include "platform/db/recordset.h"
#include "platform/dialogs/msgbox.h"
#include "platform/files/file_error.h"
#include "platform/files/paths.h"
#include "platform/files/text_file.h"
#include "platform/text/error.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

// Shared by the three lookups of a run. XML_Read opens it before the first member and closes it
// after the last one, or at once when LINKBUZAI does not open.
db::Connection XML_LinkDB_Con;

namespace {

using db::ColumnDef;
using db::ColumnType;

// A member that cannot be read as its layout says: written with member code 0 and listed.
struct XML_Member_Error {
  // Ends up in the error list behind the fixed text. It is empty when the children or numbers do
  // not fit the layout, and filled by XML_Missing when a mapping row is lacking.
  std::string reason;
};

XML_Member_Error XML_Missing(std::string_view table, std::string_view value) {
  return {Link_Mapping_Missing(XML_LinkDB_Name, table, value)};
}

// Keeps the name of a connection and drops what follows it, since the method lookup compares the
// name alone: "共板 端部" gives "共板". A text of blanks only gives an empty name.
std::string XML_First_Word(const std::string& text) {
  const size_t b = text.find_first_not_of(" \t\r\n　");
  if (b == std::string::npos) return {};
  const size_t e = text.find_first_of(" \t\r\n", b);
  return text.substr(b, e == std::string::npos ? std::string::npos : e - b);
}

// The lookups of the run; a database that fails to answer refuses the member like a missing row.
std::optional<XML_ShapeRow> XML_Shape_Row(double id) try {
  db::Recordset rs;
  // CSVID is selected once more in front of the full row, which shifts the table's columns by one:
  // counted from 0, the member code is result column 4 and the first slot number column 8.
  rs.Open(XML_LinkDB_Con, "SELECT CSVID, * FROM CSV_形状名 WHERE CSVID = ?", {db::Value(id)});
  if (rs.Eof()) return std::nullopt;
  auto at = [&](int i) { return Link_MappingDB_Number(rs, i); };
  XML_ShapeRow row;
  row.code = at(4);
  row.N = at(5);
  row.C = at(6);
  for (int s = 0; s < XS_Count; ++s) row.slot[s] = at(8 + s);
  return row;
} catch (const db::Error&) {
  return std::nullopt;
}

// True for a whole number from 0 to `most`; NaN, infinity, 2.5 and -1 fail. The counts and slot
// numbers pass through here before they are cast and used as array indexes.
bool Whole(double v, double most) { return std::isfinite(v) && v >= 0 && v <= most && v == std::floor(v); }

// Fills only ends 1 to C, so the ends beyond keep method 0. The swap for shape 64 comes after the
// lookups and moves the ids, not the names in `conn`: ids 1 and 2 are written as 2 and 1.
void XML_KouhouZai_Get(XML_Member_Type& m, const XML_ShapeMap_Type& map, const XML_Lookups& lookups) {
  for (int j = 1; j <= static_cast<int>(map.C); ++j) {
    const std::optional<int16_t> id = lookups.method(m.conn[j]);
    if (!id) throw XML_Missing("CSV_工法名", m.conn[j]);
    m.method[j] = *id;
  }
  const std::optional<int16_t> zai = lookups.material(m.material);
  if (!zai) throw XML_Missing("XML_材質", m.material);
  m.zai = *zai;
  if (m.shape_id == "64") std::swap(m.method[1], m.method[2]);
}

void XML_Read_Member(const std::vector<pugi::xml_node>& child, const XML_Lookups& lookups, XML_Member_Type& m,
                     XML_ShapeMap_Type& map) {
  // Every read by position goes through this check, so an element with too few children is refused
  // at the first child it lacks.
  auto text = [&](size_t p) {
    if (p >= child.size()) throw XML_Member_Error{};
    return Link_Xml_Text(child[p]);
  };
  m.shape_id = text(0);
  m.kei_name = text(2);
  m.kei_no = text(3);
  const std::string side = text(5);
  // vb::Val reads a text without a leading number as 0, so "abc" has to be stopped here before it
  // is looked up as shape 0.
  if (m.shape_id.empty() || !vb::IsNumeric(m.shape_id)) throw XML_Member_Error{};
  const double id = vb::Val(m.shape_id);
  if (!std::isfinite(id)) throw XML_Member_Error{};
  const std::optional<XML_ShapeRow> row = lookups.shape(id);
  if (!row) throw XML_Missing("CSV_形状名", m.shape_id);
  // The code may be negative, but N and C become loop bounds: 100 is the last value slot and 3 the
  // last entry of `conn` and `method`.
  if (!std::isfinite(row->code) || !Whole(row->N, 100) || !Whole(row->C, 3)) throw XML_Member_Error{};
  m.code = row->code;
  map.N = row->N;
  map.C = row->C;
  for (int s = 0; s < XS_Count; ++s) {
    if (!Whole(row->slot[s], XML_Value_Slots - 1)) throw XML_Member_Error{};
    map.slot[s] = static_cast<int>(row->slot[s]);
  }
  // A shape with code 0 or below needs no more children than the first six. It counts as read, so
  // its row carries the code, name and number with zero dimensions, and nothing is listed.
  if (m.code <= 0) return;
  const size_t N = static_cast<size_t>(map.N);
  // Value i goes to slot i and stands at child 5 + i. Slot 0 is never filled here, so a dimension
  // mapped to it reads 0.
  for (size_t i = 1; i <= N; ++i) m.value[i] = Link_Lead_Measure(text(5 + i));
  // Child 6 + N is passed over unread, and after it any run of itemOpening elements. With N = 3
  // and two openings, p goes from 10 to 12: thickness is child 12, material 13 and the first
  // connection 14.
  size_t p = 7 + N;
  while (p < child.size() && Link_Xml_LocalName(child[p]) == "itemOpening") ++p;
  m.thickness = Link_Lead_Measure(text(p));
  m.material = text(p + 1);
  for (size_t j = 1; j <= static_cast<size_t>(map.C); ++j) m.conn[j] = XML_First_Word(text(p + 1 + j));
  XML_Size_Adjust(m, map);
  // The sizes as worked out from the member's numbers: each number may be finite and their sums not.
  for (double v : m.value)
    if (!std::isfinite(v)) throw XML_Member_Error{};
  for (double v : {m.Ri, m.Ro, m.thickness})
    if (!std::isfinite(v)) throw XML_Member_Error{};
  XML_KouhouZai_Get(m, map, lookups);
  // XML_Member_Read catches XML_Member_Error alone. Without this translation a rise beyond 16 bits
  // would leave the loop in XML_Read and end the whole run instead of refusing one member.
  try {
    const XML_Rise r = XML_Agari_Set(m.shape_id, m.V(map, XS_HA), m.V(map, XS_HB), m.V(map, XS_Agari));
    m.agari_fg = r.flag;
    m.agari_size = r.size;
  } catch (const helmcam::Error&) {
    throw XML_Member_Error{};
  }
  if (side == "左") m.side = 1;
}

// Writes refused members too: their map is all slot 0 and their numbers are 0, so the same code
// gives a row of zeros with the name and number. Lx is written twice, under its own name and as
// Buzai_Fure_Size1.
void XML_Write_Member(const XML_Member_Type& m, const XML_ShapeMap_Type& map, double row) {
  std::vector<std::pair<std::string, db::Value>> c = {
      {"ID", row},
      {"Buzai_Code", m.code},
      {"Keitou_Name", m.kei_name},
      {"Keitou_No", Link_Lead_Number(m.kei_no)},
      {"Board_Thickness", m.thickness},
      {"Windward_Shape_Fg1", m.method[1]},
      {"Windward_Shape_Fg2", m.method[2]},
      {"Windward_Shape_Fg3", m.method[3]},
      {"Windward_Shape_Fg4", 0},
      {"Buzai_Fure_Fg1", m.side},
      {"Buzai_Fure_Fg2", 0},
      {"Buzai_Fure_Fg3", 0},
      {"Buzai_Fure_Size1", m.V(map, XS_Lx)},
      {"Buzai_Fure_Size2", 0},
      {"Buzai_Fure_Size3", 0},
      {"Buzai_Agari_Fg1", m.agari_fg > 0 ? m.agari_fg : 0},
      {"Buzai_Agari_Size1", m.agari_fg > 0 ? m.agari_size : 0},
      {"Buzai_Agari_Fg2", 0},
      {"Buzai_Agari_Fg3", 0},
      {"Buzai_Agari_Size2", 0},
      {"Buzai_Agari_Size3", 0},
      {"Num", 1},
      {"Haze", 0},
      {"Zai", m.zai},
  };
  const std::pair<const char*, XML_Slot> dims[] = {
      {"WA", XS_WA}, {"WB", XS_WB}, {"WC", XS_WC}, {"HA", XS_HA}, {"HB", XS_HB}, {"HC", XS_HC},
      {"La", XS_La}, {"Lb", XS_Lb}, {"Lc", XS_Lc}, {"Lx", XS_Lx}, {"Ly", XS_Ly}, {"NA", XS_NA},
      {"Nb", XS_Nb}, {"R1", XS_R1}, {"R2", XS_R2}, {"R3", XS_R3}, {"R4", XS_R4}, {"ra", XS_ra}};
  // Reads through the map as the geometry step left it; for an elbow Lx comes from work slot 50,
  // not from the slot the shape row named.
  for (const auto& [name, s] : dims) c.emplace_back(name, m.V(map, s));
  c.emplace_back("Ri", m.Ri);
  c.emplace_back("Ro", m.Ro);
  c.emplace_back("ra1", 0);
  LinkBuzai_AddValues(c);
}

// Outside files are read whole into memory; a link file beyond this is no Revit export.
constexpr std::uintmax_t XML_Max_File_Bytes = 512u << 20;

// Returns false after the user has been told why. The message for a file that cannot be loaded
// comes from Link_Load_File, the one for a parse failure from here.
bool XML_Load_File(pugi::xml_document& doc) {
  std::string bytes;
  if (!Link_Load_File(CADLink_FileName, XML_Max_File_Bytes, "XMLファイル", "ファイル選択エラー", bytes)) return false;
  std::string error;
  bool wrong_encoding = false;
  if (!Link_Xml_Parse(bytes, doc, error, wrong_encoding)) {
    vb::MsgBox(wrong_encoding ? Link_Encoding_Message(CADLink_FileName, error)
                              : "XMLファイルの形式が正しくありません。" + error,
               vb::vbOKOnly, "ファイル選択エラー");
    return false;
  }
  return true;
}

}  // namespace

void XML_Size_Adjust(XML_Member_Type& m, XML_ShapeMap_Type& map) {
  const std::string& id = m.shape_id;
  auto V = [&](XML_Slot s) { return m.V(map, s); };
  auto Set = [&](XML_Slot s, double v) { m.Set(map, s, v); };
  // The slots are moved before the writes. Otherwise the sums would overwrite the file's own
  // values, or be dropped where the shape row gives Lx or Ly no slot. With Nb 200, NA 100 and R1
  // 150 the legs are 350 and 250.
  auto elbow_legs = [&] {
    map.slot[XS_Lx] = 50;
    map.slot[XS_Ly] = 51;
    Set(XS_Lx, V(XS_Nb) + V(XS_R1));
    Set(XS_Ly, V(XS_NA) + V(XS_R1));
  };
  m.Ri = m.Ro = 0;
  if (id == "3" || id == "4") {
    m.Ri = V(XS_R1);
    m.Ro = V(XS_R1) + Min_Of(V(XS_WA), V(XS_WB));
    elbow_legs();
  } else if (id == "5" || id == "6") {
    m.Ro = Min_Of(V(XS_WA), V(XS_WB));
    elbow_legs();
  } else if (id == "63") {
    m.Ri = V(XS_R1);
    Set(XS_NA, m.value[static_cast<size_t>(map.slot[XS_NA63])]);
    // The file gives the offset as one of two marks measured from the bend, or none: the branch is
    // centred, set to the inner radius, or kept at the far side.
    const double D = m.Ri;
    // With W 300 and D 100 the marks are 101.5 and 203. An offset of 101.5 becomes 150, 203
    // becomes 50, and 0 or any other number becomes 250. The comparison is exact.
    for (const auto& [s, W] : {std::pair{XS_Lx, V(XS_WA)}, std::pair{XS_Ly, V(XS_HA)}}) {
      const double v = V(s);
      const double t1 = (W - D) / 2 + 1.5;
      const double t2 = W - D + 3;
      if (v == 0) Set(s, W - D / 2);
      else if (v == t1) Set(s, W / 2);
      else if (v == t2) Set(s, D / 2);
      else Set(s, W - D / 2);
    }
  } else if (id == "7" || id == "8") {
    m.Ri = m.Ro = V(XS_R1);
  } else if (id == "9") {
    m.Ro = V(XS_R1);
  } else if (id == "10") {
    m.Ri = 1;
    m.Ro = V(XS_R1);
  } else if (id == "11" || id == "12" || id == "13") {
    Set(XS_Lx, V(XS_WB) + V(XS_Lx) - V(XS_WA));
    // Setting the code to 0 is no refusal: the member keeps its dimensions, its row is written and
    // no error is listed.
    if (id == "12" && !(V(XS_HA) == V(XS_HB) && V(XS_Agari) == 0)) m.code = 0;
  } else if (id == "17" || id == "18" || id == "19" || id == "20") {
    const double R1 = V(XS_R1), R2 = V(XS_R2);
    m.Ri = R1;
    m.Ro = R2;
    Set(XS_La, R1 + V(XS_La));
    Set(XS_Lb, R2 + V(XS_Lb));
    // Has to look at Lx before R1 is added to it below; after that a member with Lx 0 and a radius
    // would fail the test as well.
    if (V(XS_Lx) > 0 && (R1 > 0 || R2 > 0)) m.code = 0;
    // Both sums start from the file's Lx, so it is kept before being overwritten: Lx 100 with R1
    // 50 and R2 30 gives 150 and 130.
    const double t = V(XS_Lx);
    Set(XS_Lx, t + R1);
    Set(XS_Ly, t + R2);
  } else if (id == "42") {
    // The two branch lengths of the shoe take both their offset columns and their radius columns:
    // R3 and Lx carry Nb + R1, R4 and Ly carry NA + R1, with NA the rest of WA beside Nb.
    map.slot[XS_NA] = 53;
    Set(XS_NA, V(XS_WA) - V(XS_Nb));
    // Needs NA from the line above. With WA 400, Nb 150, WB 300 and R1 40, NA is 250 and R2 is
    // 290.
    Set(XS_R2, V(XS_R1) + Min_Of(V(XS_NA), V(XS_WB)));
    map.slot[XS_R3] = map.slot[XS_Lx] = 50;
    map.slot[XS_R4] = map.slot[XS_Ly] = 51;
    Set(XS_Lx, V(XS_Nb) + V(XS_R1));
    Set(XS_Ly, V(XS_NA) + V(XS_R1));
  }
}

// The two equalities are tried before the sign of d, so a negative d can also give flag 3: heights
// 300 and 400 with d = -50. With heights 400 and 300, d = 50 gives 3, d = 100 gives 1 (elbow 2)
// and d = 30 gives 4 (elbow 7).
XML_Rise XML_Agari_Set(const std::string& shape_id, double HA, double HB, double d) {
  static const char* const first[] = {"3", "4", "5", "6", "7", "8", "9", "10"};
  bool elbow = false;
  for (const char* s : first) elbow = elbow || shape_id == s;
  XML_Rise r;
  if (d == 0 && HA == HB) r.flag = 0;
  else if (d == 0) r.flag = elbow ? 1 : 2;
  else if (2 * d == HA - HB) r.flag = 3;
  else if (HA - HB == d) r.flag = elbow ? 2 : 1;
  else if (d > 0) r.flag = elbow ? 7 : 4;
  else r.flag = elbow ? 6 : 5;
  r.size = vb::CInt(std::fabs(d));
  return r;
}

bool XML_Member_Read(const std::vector<pugi::xml_node>& child, const XML_Lookups& lookups, XML_Member_Type& m,
                     XML_ShapeMap_Type& map) {
  m = {};
  map = {};
  try {
    XML_Read_Member(child, lookups, m, map);
    return true;
  } catch (const XML_Member_Error& e) {
    // Clears whatever was read before the refusal, so no half-read dimensions reach the table.
    // Name and number are then read again, each only if its child exists.
    m = {};
    map = {};
    m.reason = e.reason;
    if (child.size() > 2) m.kei_name = Link_Xml_Text(child[2]);
    if (child.size() > 3) m.kei_no = Link_Xml_Text(child[3]);
    return false;
  }
}

std::filesystem::path XML_LinkDB_Path() { return vb::HomeFolder() / XML_LinkDB_Name; }

std::vector<db::TableDef> XML_LinkDB_Defs() {
  // CSV_形状名 is read by position: CSVID, then the row's own columns, so the member code is the
  // fourth column of the table and the slot numbers start at its eighth.
  db::TableDef shape{"CSV_形状名", {ColumnDef("CSVID", ColumnType::Double), ColumnDef("形状名", ColumnType::Text),
                                  ColumnDef("備考", ColumnType::Text), ColumnDef("部材コード", ColumnType::Double),
                                  ColumnDef("値数", ColumnType::Long), ColumnDef("接続数", ColumnType::Long),
                                  ColumnDef("予備7", ColumnType::Long)}};
  // The order must match XML_Slot entry by entry, because XML_Shape_Row fills slot s from result
  // column 8 + s and never looks at these names.
  const char* slots[] = {"WA位置", "HA位置", "LA位置", "WB位置", "HB位置", "LB位置", "WC位置", "HC位置", "LC位置",
                         "LX位置", "LY位置", "予備19", "予備20", "R1位置", "R2位置", "R3位置", "R4位置", "NA位置",
                         "NB位置", "立上り位置", "予備28", "角度位置", "NA元位置", "予備31", "予備32", "予備33"};
  for (const char* s : slots) shape.columns.emplace_back(s, ColumnType::Long);
  return {
      shape,
      {"CSV_工法名", {ColumnDef("CSV_工法名", ColumnType::Text), ColumnDef("MRX6_工法名", ColumnType::Text),
                      ColumnDef("工法ID", ColumnType::Long)}},
      {"XML_材質", {ColumnDef("XML材質", ColumnType::Text), ColumnDef("MRX6材質", ColumnType::Text),
                    ColumnDef("材質ID", ColumnType::Long)}},
  };
}

void XML_LinkDB_OpenClose(const std::string& mode) {
  if (mode == "Open") {
    Link_MappingDB_Open(XML_LinkDB_Con, XML_LinkDB_Path(), XML_LinkDB_Defs());
  } else if (mode == "Close") {
    XML_LinkDB_Con.Close();
  }
}

void XML_Read() {
  CADLink_Soft = "Revit";
  CADLink_RebroFlag = "";
  // The file and its member list are checked before LINKBUZAI is touched: a file that cannot be read
  // leaves the rows of the last import as they were.
  pugi::xml_document doc;
  if (!XML_Load_File(doc)) return;
  const pugi::xml_node list = Link_Xml_Find(doc, "informations");
  if (!list) {
    vb::MsgBox("Revit対応xmlファイルではありません", vb::vbOKOnly, "ファイル選択エラー");
    return;
  }
  // Opened before LINKBUZAI, so that a mapping database that does not open still leaves the
  // earlier rows alone.
  XML_LinkDB_OpenClose("Open");
  if (!XML_LinkDB_Con.IsOpen()) {
    vb::MsgBox(std::string(XML_LinkDB_Name) + "を開けません。", vb::vbOKOnly, "ファイルエラー");
    return;
  }
  LinkBuzai_OpenClose("OPEN");
  if (!BuzaiDB_Open) {
    XML_LinkDB_OpenClose("Close");
    return;
  }
  CADLink_ErrClear();
  const XML_Lookups lookups{
      XML_Shape_Row,
      [](const std::string& name) { return Link_MappingDB_Id(XML_LinkDB_Con, "SELECT 工法ID FROM CSV_工法名 WHERE CSV_工法名 = ?", name); },
      [](const std::string& text) { return Link_MappingDB_Id(XML_LinkDB_Con, "SELECT 材質ID FROM XML_材質 WHERE XML材質 = ?", text); }};
  double row = 1;
  for (pugi::xml_node node = list.first_child(); node; node = node.next_sibling()) {
    // Comments and text between the members take no ID. Any element does, whatever its name.
    if (node.type() != pugi::node_element) continue;
    const std::vector<pugi::xml_node> child = Link_Xml_Children(node);
    XML_ShapeMap_Type map;
    XML_Member_Type m;
    if (!XML_Member_Read(child, lookups, m, map))
      CADLink_ErrAdd("不可　転送不可 データ異常" + (m.reason.empty() ? "" : " " + m.reason) + "  " + m.kei_name + "  " + m.kei_no);
    // Runs for a refused member as well, so the IDs keep counting the file's elements: if the
    // fourth is refused, the fifth still gets ID 5.
    XML_Write_Member(m, map, row);
    row += 1;
  }
  XML_LinkDB_OpenClose("Close");
  LinkBuzai_OpenClose("CLOSE");
  // Shown once, after both databases are closed, and only if a display function has been set.
  if (!CADLink_ErrList.empty() && CADLink_ShowErrList) CADLink_ShowErrList();
}

void Reset_Revit_Read_State() { XML_LinkDB_Con.Close(); }

}  // namespace mrx6
