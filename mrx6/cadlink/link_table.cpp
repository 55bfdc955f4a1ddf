/*
 * Keeps the CAD-link member table in BUZAI.MDB and turns the member held in the shared globals
 * into one row. A reader calls LinkBuzai_OpenClose with OPEN, fills the globals, calls
 * LinkBuzai_AddRow for a member and ends with CLOSE, which commits. The rows go through one
 * recordset on the one shared connection, so emptying the table and adding the new rows form a
 * single transaction. The column layout is built in one place, and its fixed width also serves to
 * recognise an older table that still lacks Num.
 */
#include "mrx6/cadlink/link_table.h"

#include <cmath>
#include <memory>
#include <string_view>

#include "mrx6/development/settings/nest_settings.h"
#include "platform/db/db_error.h"
#include "platform/db/recordset.h"
#include "platform/dialogs/msgbox.h"
#include "platform/files/file_error.h"
#include "platform/files/file_swap.h"
#include "platform/files/paths.h"
#include "platform/text/error.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

// The fields are listed by hand, so a size added to the record is checked only once it is named
// here as well. Infinity and NaN both fail.
bool Link_Size_Finite(const CADLink_Size_Rec& s) {
  for (double v : {s.WA, s.WB, s.WC, s.WD, s.HA, s.HB, s.HC, s.HD, s.La, s.Lb, s.Lc, s.Ld, s.Lx, s.Ly, s.Ri, s.Ro,
                   s.L1, s.L2, s.L3, s.L4, s.ra, s.ra1, s.RA2, s.TW, s.no, s.NA, s.Nb, s.Db, s.x1, s.y1, s.x2, s.y2,
                   s.SB, s.SD, s.Sa, s.Ta})
    if (!std::isfinite(v)) return false;
  return true;
}

bool Link_Opening_Finite(const LinkOpening& o) {
  for (double v : {o.X, o.Y, o.X2, o.Y2, o.Size1, o.Size2})
    if (!std::isfinite(v)) return false;
  return true;
}

db::Connection BuzaiDB_Con;
int16_t BuzaiDB_Open = 0;
CADLink_Data_Rec CADLink_Data_Inf;
CADLink_Size_Rec CADLink_Size_Inf;
// The index is the number in the column name, so element 0 is never written.
std::array<double, 5> Fure_Fg{}, Fure_Size{}, Agari_Fg{}, Agari_Size{};
std::array<LinkOpening, 15> CADEWA_Openings{};
std::array<LinkOpening, 11> DAITEC_Kaikou{};
std::string CADLink_Soft;
std::string CADLink_RebroFlag;
int32_t LinkBuzai_NextID = 0;
int16_t KeitouNo_Warned = 0;
std::vector<std::string> CADLink_ErrList;
double CADLink_ErrCount = 0;

namespace {

using db::ColumnType;

// LINKBUZAI's column order. The first group holds the columns in the order the writers fill them, the
// opening groups follow at their fixed places, then the remaining dimensions and the columns that only a
// POWER-SP copy fills, and Num last. IDs are 32-bit: a CAD export of more than 32,767 members is real.
db::TableDef Build_Def(bool with_num) {
  // A column's position follows from the order of these calls: the first five take 0 to 4 and the
  // shape flags 5 to 8. A column inserted early shifts the later groups away from the position
  // constants.
  db::TableDef def{LinkBuzai_Table, {}};
  auto& c = def.columns;
  c.emplace_back("ID", ColumnType::Long);
  c.emplace_back("Buzai_Code", ColumnType::Double);
  c.emplace_back("Keitou_Name", ColumnType::Text, 255);
  c.emplace_back("Keitou_No", ColumnType::Double);
  c.emplace_back("Board_Thickness", ColumnType::Double);
  for (int i = 1; i <= 4; ++i) c.emplace_back("Windward_Shape_Fg" + std::to_string(i), ColumnType::Integer);
  // The stem is the outer loop, so three flags stand together before their three sizes:
  // Buzai_Fure_Fg1 is at 9, Buzai_Fure_Size1 at 12.
  for (const char* stem : {"Buzai_Fure_Fg", "Buzai_Fure_Size", "Buzai_Agari_Fg", "Buzai_Agari_Size"})
    for (int i = 1; i <= 3; ++i) c.emplace_back(stem + std::to_string(i), ColumnType::Double);
  for (const char* name : {"Haze", "Zai", "WA", "WB", "WC", "WD", "HA", "HB", "HC", "HD", "Db", "x1", "x2", "y1", "y2"})
    c.emplace_back(name, ColumnType::Double);
  // Ten groups of four fill positions 36 to 75, as LinkBuzai_OpenInfo_Pos expects.
  for (int n = 1; n <= 10; ++n) {
    const std::string nn = (n < 10 ? "0" : "") + std::to_string(n);
    c.emplace_back("Open_hole_Info_A" + nn, ColumnType::Text, 255);
    c.emplace_back("Open_hole_Info_B" + nn, ColumnType::Double);
    c.emplace_back("Open_hole_Info_C" + nn, ColumnType::Double);
    c.emplace_back("Open_hole_Info_D" + nn, ColumnType::Double);
  }
  // The faces and places form a second block, ten groups of three at 76 to 105, and are not
  // interleaved with the first.
  for (int n = 1; n <= 10; ++n) {
    const std::string nn = (n < 10 ? "0" : "") + std::to_string(n);
    c.emplace_back("Open_hole_Size_A" + nn, ColumnType::Integer);
    c.emplace_back("Open_hole_Size_B" + nn, ColumnType::Double);
    c.emplace_back("Open_hole_Size_C" + nn, ColumnType::Double);
  }
  for (const char* name : {"La", "Lb", "Lc", "Ld", "L1", "L2", "L3", "L4", "Lx", "Ly", "NA", "Nb", "no", "Ri", "Ro", "ra",
                           "ra1", "RA2", "Ta", "TW", "Sa", "SB", "SD", "R1", "R2", "R3", "R4", "LX1", "LY1", "Le", "LX2", "NC"})
    c.emplace_back(name, ColumnType::Double);
  // 138 columns are in place here, so Reserve_01 to Reserve_37 bring the table to 175. A named
  // column added above uses up one of these instead of widening the table.
  for (int n = 1; static_cast<int>(c.size()) < LinkBuzai_Layout_Columns; ++n)
    c.emplace_back(std::string("Reserve_") + (n < 10 ? "0" : "") + std::to_string(n), ColumnType::Double);
  if (with_num) c.emplace_back("Num", ColumnType::Long);
  return def;
}

void No_Link_File() { vb::MsgBox("CADLinkファイルがありません。", vb::vbOKOnly, "CADLinkエラー"); }

// The leading number of a text; a number too large for a double reads 0, as the field cannot hold it.
double Leading_Number(std::string_view text) {
  // "12A" gives 12 and "B-7" gives 0. An error thrown by the conversion also ends as 0, so one bad
  // text does not stop the run.
  try {
    const double v = vb::Val(text);
    return std::isfinite(v) ? v : 0;
  } catch (const helmcam::Error&) {
    return 0;
  }
}

// A whole number for a 16-bit column; a value outside it (a corrupt file) is stored as it is rather than
// ending the run.
db::Value As_Integer(double v) {
  if (!std::isfinite(v)) return db::Value(0.0);
  // In the default rounding mode a half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
  const double r = std::nearbyint(v);
  if (r < -32768 || r > 32767) return db::Value(v);
  return db::Value(static_cast<int64_t>(r));
}

// The rows of the run being added; open between "OPEN" and "CLOSE".
std::unique_ptr<db::Recordset> LinkBuzai_NewRows;

}  // namespace

db::TableDef LinkBuzai_Def(bool with_num) { return Build_Def(with_num); }

std::filesystem::path BuzaiDB_Path() { return vb::HomeFolder() / BuzaiDB_Name; }

void BuzaiDB_Create_If_Missing() {
  const std::filesystem::path file = BuzaiDB_Path();
  if (vb::File_Exists(file)) return;
  const std::filesystem::path temp = file.parent_path() / (file.filename().string() + ".new");
  std::error_code ec;
  // A leftover from an interrupted creation would stand in the way of the new file. The error code
  // overload keeps a failed removal from throwing.
  std::filesystem::remove(temp, ec);
  try {
    db::Connection con;
    con.Open(temp, db::OpenMode::Create);
    db::CreateTable(con, LinkBuzai_Def());
    // Closed before the swap, so that the file is complete and no longer in use when it takes its
    // final name.
    con.Close();
    vb::Swap_Into_Place(temp, file);
  } catch (...) {
    // The connection went out of scope with the try block, so it no longer exists when the file is
    // removed. A failure here goes into ec and the first error is the one passed on.
    std::filesystem::remove(temp, ec);
    throw;
  }
}

void LinkBuzai_AddNum() {
  // The width alone decides: a new table has 176 columns and is passed over, which makes a
  // repeated call harmless. The connection must be open.
  if (static_cast<int>(db::Columns(BuzaiDB_Con, LinkBuzai_Table).size()) != LinkBuzai_Layout_Columns) return;
  db::AddColumn(BuzaiDB_Con, LinkBuzai_Table, db::ColumnDef("Num", ColumnType::Long));
}

void BuzaiDB_Conn(const std::string& mode) {
  if (mode == "Open") {
    // Opening starts from a closed connection, so a second "Open" without a "Close" begins afresh.
    BuzaiDB_Con.Close();
    try {
      BuzaiDB_Create_If_Missing();
      BuzaiDB_Con.Open(BuzaiDB_Path());
    } catch (const db::Error&) {
      BuzaiDB_Con.Close();
      No_Link_File();
      BuzaiDB_Open = 0;
      return;
    } catch (const vb::FileError&) {  // the new file could not be put in place
      BuzaiDB_Con.Close();
      No_Link_File();
      BuzaiDB_Open = 0;
      return;
    }
    // Set before Num is tried, because a table that refuses the column still counts as open.
    BuzaiDB_Open = -1;
    try {
      LinkBuzai_AddNum();
    } catch (const db::Error&) {
      // A table that cannot take Num stays without it; the import reads a missing quantity as 1.
    }
  } else if (mode == "Close") {
    BuzaiDB_Con.Close();
    BuzaiDB_Open = 0;
  }
}

void CADLink_ErrAdd(const std::string& text) {
  CADLink_ErrList.push_back(text);
  CADLink_ErrCount = static_cast<double>(CADLink_ErrList.size());
}

void CADLink_ErrClear() {
  CADLink_ErrList.clear();
  CADLink_ErrCount = 0;
}

// Neither word touches LinkBuzai_NextID or KeitouNo_Warned: a run goes on from the values they
// hold when it starts.
void LinkBuzai_OpenClose(const std::string& mode) {
  if (mode == "OPEN") {
    BuzaiDB_Conn("Open");
    // Without the database there is nothing to empty or fill: the run stops after the message.
    if (!BuzaiDB_Open) return;
    // The transaction begins before the delete, so the old rows are given up for good only with
    // the commit at "CLOSE".
    BuzaiDB_Con.BeginTrans();
    BuzaiDB_Con.Execute("DELETE FROM LINKBUZAI");
    LinkBuzai_NewRows = std::make_unique<db::Recordset>();
    LinkBuzai_NewRows->OpenTableToAdd(BuzaiDB_Con, LinkBuzai_Table);
  } else if (mode == "CLOSE") {
    // The recordset works on the connection, so it is released before the commit and the close.
    LinkBuzai_NewRows.reset();
    // After a failed "OPEN" there is no transaction, and this check lets "CLOSE" follow all the
    // same.
    if (BuzaiDB_Con.IsOpen() && BuzaiDB_Con.TransactionLevel() > 0) BuzaiDB_Con.CommitTrans();
    BuzaiDB_Conn("Close");
  }
}

// Reads the globals and leaves them filled, apart from the ID and the warning flag. The caller
// must clear or overwrite them before the next member, or old sizes and openings go into its row
// as well.
void LinkBuzai_AddRow() {
  if (!LinkBuzai_NewRows) throw helmcam::Error("LINKBUZAI is not open for new rows");
  db::Recordset& rs = *LinkBuzai_NewRows;
  const CADLink_Data_Rec& d = CADLink_Data_Inf;
  rs.AddNew();
  rs["ID"] = static_cast<int64_t>(LinkBuzai_NextID);
  rs["Buzai_Code"] = d.Buzai_Code;
  rs["Keitou_Name"] = d.Kei_Str1;
  // The number column would take any text here, so a system number that is no number is caught before
  // it is stored: its leading number is kept and the member is marked, with one warning per run.
  rs["Keitou_No"] = Leading_Number(d.Kei_Str2);
  // " 12 " passes as a number and keeps its system name; "12A" stores 12 and loses its name to the
  // mark.
  if (!vb::IsNumeric(d.Kei_Str2)) {
    rs["Keitou_Name"] = "番号違反";
    if (!KeitouNo_Warned) {
      vb::MsgBox("系統番号に文字列が入っています。\r同じ番号で登録される可能性があります。\r再ナンバーリングをしてください。",
                 vb::vbOKOnly, "Linkファイルエラー");
      KeitouNo_Warned = -1;
    }
  }
  rs["Board_Thickness"] = d.Thick[1];
  rs["Windward_Shape_Fg1"] = As_Integer(d.Shape_FgA[1]);
  // Flag 1 comes from the first array and flags 2 to 4 from elements 1 to 3 of the second, hence
  // the shift by one.
  for (int i = 1; i <= 3; ++i) rs["Windward_Shape_Fg" + std::to_string(i + 1)] = As_Integer(d.Shape_FgB[i]);
  for (int i = 1; i <= 3; ++i) {
    const std::string n = std::to_string(i);
    rs["Buzai_Fure_Fg" + n] = Fure_Fg[i];
    rs["Buzai_Fure_Size" + n] = Fure_Size[i];
    rs["Buzai_Agari_Fg" + n] = Agari_Fg[i];
    rs["Buzai_Agari_Size" + n] = Agari_Size[i];
  }
  rs["Num"] = d.Num;
  rs["Haze"] = d.Haze;
  rs["Zai"] = d.Material[1];
  const CADLink_Size_Rec& s = CADLink_Size_Inf;
  // The pairs go by column name, so their order is free. Columns of the layout that are not named
  // here, such as R1 or the reserve, stay empty.
  const std::pair<const char*, double> dims[] = {
      {"WA", s.WA}, {"WB", s.WB}, {"WC", s.WC}, {"WD", s.WD}, {"HA", s.HA},   {"HB", s.HB},   {"HC", s.HC},
      {"HD", s.HD}, {"Db", s.Db}, {"x1", s.x1}, {"x2", s.x2}, {"y1", s.y1},   {"y2", s.y2},   {"La", s.La},
      {"Lb", s.Lb}, {"Lc", s.Lc}, {"Ld", s.Ld}, {"L1", s.L1}, {"L2", s.L2},   {"L3", s.L3},   {"L4", s.L4},
      {"Lx", s.Lx}, {"Ly", s.Ly}, {"NA", s.NA}, {"Nb", s.Nb}, {"no", s.no},   {"Ri", s.Ri},   {"Ro", s.Ro},
      {"ra", s.ra}, {"ra1", s.ra1}, {"RA2", s.RA2}, {"Ta", s.Ta}, {"TW", s.TW}, {"Sa", s.Sa}, {"SB", s.SB},
      {"SD", s.SD}};
  for (const auto& [name, value] : dims) rs[name] = value;
  // Openings are stored only while this setting is 0. For any other source name the limit stays 0,
  // so the null list is never read.
  if (CADLink_Settings.CAD設定3 == 0) {
    const LinkOpening* list = nullptr;
    int limit = 0;
    if (CADLink_Soft == "CADEWA") {
      list = CADEWA_Openings.data();
      limit = 9;
    } else if (CADLink_Soft == "DAITEC") {
      list = DAITEC_Kaikou.data();
      limit = 10;
    }
    for (int n = 1; n <= limit; ++n) {
      const LinkOpening& o = list[n];
      // The first opening without a size ends the list; one that stands behind such a gap is not
      // stored.
      if (o.Size1 == 0) break;
      // Opening 2 starts at 36 + 4 = 40 for its kind and sizes and at 76 + 3 = 79 for its face and
      // place.
      const int i = LinkBuzai_OpenInfo_Pos + 4 * (n - 1);
      const int p = LinkBuzai_OpenSize_Pos + 3 * (n - 1);
      rs[i] = o.Kind;
      // A round opening has its one size in the fourth column, a rectangular one in the second and
      // third, with 0 in the places it does not use.
      if (o.Kind == "1") {
        rs[i + 1] = int64_t{0};
        rs[i + 2] = int64_t{0};
        rs[i + 3] = o.Size1;
      } else if (o.Kind == "2") {
        rs[i + 1] = o.Size1;
        rs[i + 2] = o.Size2;
        rs[i + 3] = int64_t{0};
      }
      rs[p] = As_Integer(o.Face);
      rs[p + 1] = o.X;
      rs[p + 2] = o.Y;
    }
  }
  rs.Update();
  // Counted only after the row is stored, so a row that fails does not use up an ID.
  ++LinkBuzai_NextID;
}

// The caller supplies the ID among the columns: LinkBuzai_NextID is neither read nor counted here.
void LinkBuzai_AddValues(const std::vector<std::pair<std::string, db::Value>>& columns) {
  if (!LinkBuzai_NewRows) throw helmcam::Error("LINKBUZAI is not open for new rows");
  db::Recordset& rs = *LinkBuzai_NewRows;
  rs.AddNew();
  for (const auto& [name, value] : columns) rs[name] = value;
  rs.Update();
}

void Reset_LinkTable_State() {
  // Released before its connection closes, in the same order as at "CLOSE".
  LinkBuzai_NewRows.reset();
  BuzaiDB_Con.Close();
  BuzaiDB_Open = 0;
  CADLink_Data_Inf = {};
  CADLink_Size_Inf = {};
  Fure_Fg = Fure_Size = Agari_Fg = Agari_Size = {};
  CADEWA_Openings = {};
  DAITEC_Kaikou = {};
  CADLink_Soft.clear();
  CADLink_RebroFlag.clear();
  LinkBuzai_NextID = 0;
  KeitouNo_Warned = 0;
  CADLink_ErrClear();
}

}  // namespace mrx6
