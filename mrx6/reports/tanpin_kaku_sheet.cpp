#include "mrx6/reports/tanpin_kaku_sheet.h"

#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "mrx6/checks/pass_state.h"
#include "mrx6/common/current_job.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_frame_state.h"
#include "mrx6/common/entry_option_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/job_db.h"
#include "mrx6/common/report_state.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/development/settings/other_settings.h"
#include "mrx6/development/settings/plate_settings.h"
#include "mrx6/figures/figure_outputs.h"
#include "mrx6/forms/print_f.h"
#include "mrx6/reports/print_size_call.h"
#include "mrx6/reports/report_rows.h"
#include "mrx6/reports/report_run.h"
#include "mrx6/reports/report_text.h"
#include "mrx6/shell/division_defaults.h"
#include "mrx6/shell/spec_refresh.h"
#include "mrx6/sketch/size_slots.h"
#include "mrx6/sketch/tenchi_offsets.h"
#include "platform/db/recordset.h"
#include "platform/picture/picture.h"
#include "platform/text/error.h"
#include "platform/text/vb_number.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

namespace {

constexpr const char* Kaku_Sheet = "単品図_角";
constexpr int32_t Kaku_Page_End = 19;
constexpr int32_t Kaku_Page_Rows = 15;

// The items of the job, in 入力ＩＤ order, with the names their ids stand for. Columns by position. The
// date flag is looked up for the item's own input date, so a date standing twice in 印刷_フラグ neither
// doubles an item nor shifts the rows of the others.
constexpr const char* Kaku_Main_Query =
    "SELECT Data_角_単体設定.ﾃﾞｰﾀＩＤ, Data_角_単体設定.入力ＩＤ, [Spec_形状名(角）].形状名, Data_角_単体設定.関連No, "
    "Spec_ﾀﾞｸﾄ材質.材質名, Data_角_単体設定.分割数, Data_角_単体設定.数量, Spec_ﾊｾﾞ.ﾊｾﾞ種類, 内ﾊｾﾞ.ﾊｾﾞ種類, "
    "Spec_ﾘﾌﾞ.ﾘﾌﾞ名称, Spec_ｼｰﾙ.ｼｰﾙ名称, Spec_内貼.内貼名称, Spec_向き.向き, Data_角_単体設定.単品番号1, "
    "Data_角_単体設定.単品番号2, Spec_二又ｴﾙﾎﾞ向き.二又ｴﾙﾎﾞ向き, Spec_二又ﾌﾚ設定.二又ﾌﾚ設定名称, "
    "Data_角_単体設定.横補強ﾌﾗｸﾞ, Spec_補強名称.補強名, Data_角_単体設定.縦補強ﾌﾗｸﾞ, Data_角_単体設定.ｶﾞｲﾄﾞﾌﾗｸﾞ, "
    "Data_角_単体設定.縦補強数, Data_角_単体設定.縦補強数1, Data_角_単体設定.縦補強数2, Data_角_単体設定.縦補強数3, "
    "Data_角_㎡数.㎡数, Data_角_単体設定.分割工法1, Data_角_単体設定.分割工法2, Data_角_単体設定.分割工法3, "
    "Data_角_単体設定.横補強仕様ﾌﾗｸﾞ, Data_角_単体設定.BL分割数, Data_角_単体設定.BL分割接続工法, "
    "Data_角_単体設定.勾配向き, Data_角_単体設定.ﾌﾞﾛｯｸID, Data_角_単体設定.開口ﾌﾗｸﾞ, "
    "EXISTS (SELECT 1 FROM 印刷_フラグ WHERE 印刷_フラグ.日付 = Data_角_単体設定.入力日付 AND 印刷_フラグ.日付フラグ <> 0), "
    "Data_角_㎡数.ﾌﾟﾗｽﾞﾏ㎡数 "
    "FROM Data_角_単体設定 "
    "INNER JOIN [Spec_形状名(角）] ON [Spec_形状名(角）].形状名ＩＤ = Data_角_単体設定.形状名ID "
    "INNER JOIN Spec_ﾀﾞｸﾄ材質 ON Spec_ﾀﾞｸﾄ材質.ﾀﾞｸﾄ材質ＩＤ = Data_角_単体設定.ﾀﾞｸﾄ材質ＩＤ "
    "INNER JOIN Spec_ﾊｾﾞ ON Spec_ﾊｾﾞ.ﾊｾﾞID = Data_角_単体設定.ﾊｾﾞＩＤ "
    "INNER JOIN Spec_ﾘﾌﾞ ON Spec_ﾘﾌﾞ.ﾘﾌﾞＩＤ = Data_角_単体設定.ﾘﾌﾞＩＤ "
    "INNER JOIN Spec_ｼｰﾙ ON Spec_ｼｰﾙ.ｼｰﾙＩＤ = Data_角_単体設定.ｼｰﾙＩＤ "
    "INNER JOIN Spec_内貼 ON Spec_内貼.内貼ＩＤ = Data_角_単体設定.内貼ID "
    "INNER JOIN Spec_向き ON Spec_向き.向きID = Data_角_単体設定.向きID "
    "INNER JOIN Spec_補強名称 ON Spec_補強名称.補強ID = Data_角_単体設定.横補強名称 "
    "INNER JOIN Spec_ﾊｾﾞ AS 内ﾊｾﾞ ON 内ﾊｾﾞ.ﾊｾﾞID = Data_角_単体設定.内ﾊｾﾞID "
    "INNER JOIN Spec_二又ｴﾙﾎﾞ向き ON Spec_二又ｴﾙﾎﾞ向き.二又ｴﾙﾎﾞ向きID = Data_角_単体設定.二又ｴﾙﾎﾞ向きID "
    "INNER JOIN Spec_二又ﾌﾚ設定 ON Spec_二又ﾌﾚ設定.二又ﾌﾚ設定ID = Data_角_単体設定.二又ﾌﾚ設定ID "
    "INNER JOIN Data_角_㎡数 ON Data_角_㎡数.入力ＩＤ = Data_角_単体設定.入力ＩＤ "
    "WHERE Data_角_単体設定.ﾃﾞｰﾀＩＤ = ? AND Data_角_単体設定.関連No = 0 "
    "ORDER BY Data_角_単体設定.入力ＩＤ";
namespace M {
enum : int {
  Id = 1, Shape = 2, Material = 4, Divisions = 5, Quantity = 6, Seam = 7, Inner_Seam = 8, Rib = 9, Lining = 11,
  Direction = 12, Number1 = 13, Number2 = 14, Branch_Direction = 15, Offset_Kind = 16, Yoko_Flag = 17,
  Yoko_Name = 18, Tate_Flag = 19, Guide = 20, Tate_Count = 21, Tate_Counts = 22, Area = 25, Div_Joints = 26,
  BL_Divisions = 30, Slope = 32, Block = 33, Openings = 34, Date_Flag = 35, Plasma_Area = 36,
};
}  // namespace M

// Every item of the job with the flag of its date: an item the item query drops for a missing part
// or name row is found here.
constexpr const char* Kaku_Items_Query =
    "SELECT Data_角_単体設定.入力ＩＤ, Data_角_単体設定.単品番号1, Data_角_単体設定.単品番号2, "
    "EXISTS (SELECT 1 FROM 印刷_フラグ WHERE 印刷_フラグ.日付 = Data_角_単体設定.入力日付 AND 印刷_フラグ.日付フラグ <> 0) "
    "FROM Data_角_単体設定 WHERE Data_角_単体設定.ﾃﾞｰﾀＩＤ = ? AND Data_角_単体設定.関連No = 0 "
    "ORDER BY Data_角_単体設定.入力ＩＤ";

// One item's sizes, thickness names and top/bottom settings; sizes and settings read by name.
constexpr const char* Kaku_Size_Query =
    "SELECT 板厚1.板厚名 AS 板厚名1, 板厚2.板厚名 AS 板厚名2, 板厚3.板厚名 AS 板厚名3, Data_角_ｻｲｽﾞ.*, "
    "天地1.天地名称 AS 天地名称1, Data_角_天平地平.[天平地平（W1)ｻｲｽﾞ] AS 天地ｻｲｽﾞ1, "
    "天地2.天地名称 AS 天地名称2, Data_角_天平地平.[天平地平（W2)ｻｲｽﾞ] AS 天地ｻｲｽﾞ2, "
    "天地3.天地名称 AS 天地名称3, Data_角_天平地平.[天平地平（W3)ｻｲｽﾞ] AS 天地ｻｲｽﾞ3, "
    "天地4.天地名称 AS 天地名称4, Data_角_天平地平.[天平地平（W4)ｻｲｽﾞ] AS 天地ｻｲｽﾞ4 "
    "FROM Data_角_単体設定 "
    "INNER JOIN Data_角_ｻｲｽﾞ ON Data_角_ｻｲｽﾞ.入力ＩＤ = Data_角_単体設定.入力ＩＤ "
    "INNER JOIN Data_角_天平地平 ON Data_角_天平地平.入力ＩＤ = Data_角_単体設定.入力ＩＤ "
    "INNER JOIN Spec_天平地平 AS 天地1 ON 天地1.天地ＩＤ = Data_角_天平地平.[天平地平（W1)] "
    "INNER JOIN Spec_天平地平 AS 天地2 ON 天地2.天地ＩＤ = Data_角_天平地平.[天平地平（W2)] "
    "INNER JOIN Spec_天平地平 AS 天地3 ON 天地3.天地ＩＤ = Data_角_天平地平.[天平地平（W3)] "
    "INNER JOIN Spec_天平地平 AS 天地4 ON 天地4.天地ＩＤ = Data_角_天平地平.[天平地平（W4)] "
    "INNER JOIN Spec_板厚 AS 板厚1 ON 板厚1.板厚ＩＤ = Data_角_単体設定.板厚ＩＤ1 "
    "INNER JOIN Spec_板厚 AS 板厚2 ON 板厚2.板厚ＩＤ = Data_角_単体設定.板厚ＩＤ2 "
    "INNER JOIN Spec_板厚 AS 板厚3 ON 板厚3.板厚ＩＤ = Data_角_単体設定.板厚ＩＤ3 "
    "WHERE Data_角_単体設定.入力ＩＤ = ?";

// One item's ends: for end n (1-4) its joint method, the steel material and the blanking plate at
// positions 3n - 3, 3n - 2, 3n - 1, and its steel size at 11 + n. An end without a steel frame points at
// no size row, so the sizes are joined left and read as empty.
constexpr const char* Kaku_Joint_Query =
    "SELECT 工法1.工法名, 材質1.材質名, Data_角_接続口.[1閉止板], 工法2.工法名, 材質2.材質名, Data_角_接続口.[2閉止板], "
    "工法3.工法名, 材質3.材質名, Data_角_接続口.[3閉止板], 工法4.工法名, 材質4.材質名, Data_角_接続口.[4閉止板], "
    "ｻｲｽﾞ1.鋼材ｻｲｽﾞ, ｻｲｽﾞ2.鋼材ｻｲｽﾞ, ｻｲｽﾞ3.鋼材ｻｲｽﾞ, ｻｲｽﾞ4.鋼材ｻｲｽﾞ "
    "FROM Data_角_接続口 "
    "INNER JOIN Spec_工法 AS 工法1 ON 工法1.工法ＩＤ = Data_角_接続口.[1工法ID] "
    "INNER JOIN Spec_工法 AS 工法2 ON 工法2.工法ＩＤ = Data_角_接続口.[2工法ID] "
    "INNER JOIN Spec_工法 AS 工法3 ON 工法3.工法ＩＤ = Data_角_接続口.[3工法ID] "
    "INNER JOIN Spec_工法 AS 工法4 ON 工法4.工法ＩＤ = Data_角_接続口.[4工法ID] "
    "INNER JOIN Spec_補強_材質 AS 材質1 ON 材質1.補強材質ＩＤ = Data_角_接続口.[1鋼材材質ID] "
    "INNER JOIN Spec_補強_材質 AS 材質2 ON 材質2.補強材質ＩＤ = Data_角_接続口.[2鋼材材質ID] "
    "INNER JOIN Spec_補強_材質 AS 材質3 ON 材質3.補強材質ＩＤ = Data_角_接続口.[3鋼材材質ID] "
    "INNER JOIN Spec_補強_材質 AS 材質4 ON 材質4.補強材質ＩＤ = Data_角_接続口.[4鋼材材質ID] "
    "LEFT JOIN Spec_補強_ｻｲｽﾞ AS ｻｲｽﾞ1 ON ｻｲｽﾞ1.補強鋼材ｻｲｽﾞＩＤ = Data_角_接続口.[1鋼材ｻｲｽﾞID] "
    "LEFT JOIN Spec_補強_ｻｲｽﾞ AS ｻｲｽﾞ2 ON ｻｲｽﾞ2.補強鋼材ｻｲｽﾞＩＤ = Data_角_接続口.[2鋼材ｻｲｽﾞID] "
    "LEFT JOIN Spec_補強_ｻｲｽﾞ AS ｻｲｽﾞ3 ON ｻｲｽﾞ3.補強鋼材ｻｲｽﾞＩＤ = Data_角_接続口.[3鋼材ｻｲｽﾞID] "
    "LEFT JOIN Spec_補強_ｻｲｽﾞ AS ｻｲｽﾞ4 ON ｻｲｽﾞ4.補強鋼材ｻｲｽﾞＩＤ = Data_角_接続口.[4鋼材ｻｲｽﾞID] "
    "WHERE Data_角_接続口.入力ＩＤ = ?";

// The item's development settings: its plate taking, and the flange margins its ends were registered
// with, which a job database of an older layout may lack.
constexpr const char* Kaku_Dev_Query = "SELECT * FROM Data_角_展開設定 WHERE 入力ＩＤ = ?";

// The printed values by dimension symbol, read from the size columns of the same name.
constexpr const char* Printed_Columns[] = {
    "W1", "H1", "L1", "W2", "H2", "L2", "W3", "H3", "L3", "W4", "H4", "L4", "F1", "F2", "F3", "F4", "R1",
    "R2", "R3", "R4", "R5", "R6", "R7", "R8", "R9", "R10", "R11", "R12", "S1", "S2", "S3", "C1", "C2", "C3",
    "C4", "C5", "C6", "C7", "Up",
};

// The item-size slot of each stored size column (the inverse of registration's slot-to-column map).
struct Column_Slot {
  const char* column;
  int16_t slot;
};
constexpr Column_Slot Size_Slots[] = {
    {"W1", 0},      {"H1", 1},      {"L1", 12},     {"W2", 2},      {"H2", 3},      {"L2", 13},
    {"W3", 4},      {"H3", 5},      {"L3", 14},     {"W4", 6},      {"H4", 7},      {"L4", 15},
    {"R1", 16},     {"R2", 17},     {"R3", 18},     {"R4", 19},     {"R5", 20},     {"R6", 21},
    {"R7", 22},     {"R8", 23},     {"R9", 24},     {"R10", 25},    {"R11", 26},    {"R12", 27},
    {"F1", 8},      {"F2", 9},      {"F3", 10},     {"F4", 11},     {"S1", 28},     {"S2", 29},
    {"S3", 30},     {"C1", 31},     {"C2", 32},     {"C3", 33},     {"C4", 34},     {"C5", 35},
    {"C6", 36},     {"C7", 37},     {"Sita1", 38},  {"Up", 40},     {"R1_Max", 49}, {"R2_Max", 50},
    {"SitaR1", 41}, {"SitaR2", 42}, {"SitaR3", 43}, {"SitaR4", 44}, {"SitaR5", 45}, {"SitaR6", 46},
    {"SitaR7", 47}, {"SitaR8", 48}, {"Sita2", 39},
};

// The block group being gathered: its shape and block id, the first number of the group, and the cell
// block it was placed in (placed is false while no member of the group has a block).
struct Last_Group {
  std::string shape;
  double block = 0;
  std::string first_number2;
  int32_t row = 0, col = 0;
  bool placed = false;
};

struct Sheet_Position {
  int32_t row = 8, col = 0, page_end = Kaku_Page_End;
};

std::string Kaku_Text(db::Recordset& rs, int position) { return rs[position].AsString(""); }
double Kaku_Number(db::Recordset& rs, int position) { return rs[position].AsDouble(0); }
bool Kaku_Flag(db::Recordset& rs, int position) { return rs[position].AsBool(false); }

// A text as a user types it into the cell: a number text becomes a number, as the spreadsheet takes a
// value; a text that a user's typing would turn into a formula, or lose its leading quote, stays text.
void Kaku_Put(sheet::Worksheet& s, int32_t row, int32_t col, const std::string& text) {
  if (!text.empty() && (text.front() == '=' || text.front() == '\''))
    s.SetText(row, col, text);
  else
    s.Set(row, col, text);
}

void Kaku_Step(Sheet_Position& p) {
  if (p.col == 10) {
    p.col = 2;
    p.row += 5;
    if (p.row > p.page_end) {
      const int32_t start = p.page_end + 1;
      p.page_end = start + Kaku_Page_Rows - 1;
      p.row = start + 3;
    }
  } else if (p.col == 0) {
    p.col = 2;
  } else {
    p.col += 4;
  }
}

std::string Kaku_Number_Text(const std::string& number1, double number2) { return number1 + " - " + vb::CStr(number2); }

// The item's rows besides its header row; a missing one leaves the item incomplete.
struct Item_Rows {
  db::Recordset size, joint, dev;
  bool Open(double id) {
    size.Open(Data_Con, Kaku_Size_Query, {id});
    joint.Open(Data_Con, Kaku_Joint_Query, {id});
    dev.Open(Data_Con, Kaku_Dev_Query, {id});
    return !size.Eof() && !joint.Eof() && !dev.Eof();
  }
  void Close() {
    size.Close();
    joint.Close();
    dev.Close();
  }
};

// Loads the stored item into the item globals, the printed values and Print_Size for its redraw.
void Kaku_Load_Item(db::Recordset& main, Item_Rows& r) {
  Size_Value.fill(0);
  Print_Setu_Texts = {};
  Item_Length.assign(2, 0.0);
  TateHo_Num.clear();

  for (int k = 0; k < 3; ++k) Bunkatu_Kouhou[k] = main[M::Div_Joints + k].AsInt16(0);
  BL_Bunkatu[0] = main[M::BL_Divisions].AsInt16(0);
  Guide_Ari = Kaku_Flag(main, M::Guide) ? -1 : 0;
  Bunkatu_Su[0] = main[M::Divisions].AsInt16(0);
  Muki_LR = Kaku_Text(main, M::Direction);
  Muki_LR2 = Muki_LR;
  Fure_Kind = Kaku_Text(main, M::Offset_Kind);
  Muki_Tate = Kaku_Text(main, M::Branch_Direction);
  Shape_Name = Shape_Of_Stored_Name(Kaku_Text(main, M::Shape));
  Koubai_Muki = main[M::Slope].AsInt16(0);
  db::Recordset& size = r.size;
  // The printed item's own block, which its boxes follow (the two-way branch's further boxes by its F3
  // and F4).
  Print_Size.fill(0);
  for (const Column_Slot& c : Size_Slots) Print_Size[static_cast<std::size_t>(c.slot)] = size[c.column].AsDouble(0);
  Set_SizeSlots(Print_Size);

  // The stored sizes by symbol: into the slots the shape's boxes map them to, and as they are for the
  // checks that start from the printed item (the variable elbow's corners).
  Print_Sizes.fill(0);
  for (const char* column : Printed_Columns) {
    const int symbol = Size_Symbol_Index(std::string_view(column) == "Up" ? "UP" : column);
    Print_Sizes[static_cast<std::size_t>(symbol)] = size[column].AsDouble(0);
    Size_Value[static_cast<std::size_t>(Size_Map[static_cast<std::size_t>(symbol)])] = Print_Sizes[static_cast<std::size_t>(symbol)];
  }
  // Angles are printed cut to two decimals.
  for (const auto& [column, symbol] : {std::pair{"Sita1", Sym::Sita1}, std::pair{"Sita2", Sym::Sita2}}) {
    Print_Sizes[static_cast<std::size_t>(symbol)] = vb::Val(size[column].AsString(""));
    const double angle = std::trunc(Print_Sizes[static_cast<std::size_t>(symbol)] * 100) / 100;
    Size_Value[static_cast<std::size_t>(Size_Map[static_cast<std::size_t>(symbol)])] = angle;
  }


  db::Recordset& joint = r.joint;
  Setu_Names.assign(4, std::string());
  for (int n = 1; n <= 4; ++n) {
    const std::string method = Kaku_Text(joint, 3 * n - 3);
    Print_Setu_Texts[static_cast<std::size_t>(n - 1)] = {method, Setu_Abbrev(method),
                                                        Kaku_Flag(joint, 3 * n - 1) ? "True" : "False"};
    if (n >= 3) Setu_Names[static_cast<std::size_t>(n - 1)] = method;
  }
  // The sketch takes its flange allowances from the ends' steel sizes: those of the printed item, not
  // those the entry form showed last.
  for (int n = 1; n <= 4; ++n) Setu_Steel_Sizes[static_cast<std::size_t>(n - 1)] = Kaku_Text(joint, 11 + n);
  // And a sketch drawn on its ends' flange margins (the angle hopper's) takes those it was registered
  // with: the margins the program classified last are those of whatever item the entry form held.
  for (int n = 1; n <= 4; ++n) {
    const std::string column = "FGｼﾛ_W" + std::to_string(n);
    if (r.dev.HasField(column)) FG_Siro[static_cast<std::size_t>(n)].FG_W = r.dev[column].AsDouble(0);
  }

  for (int n = 1; n <= 4; ++n) {
    const std::string word = size["天地名称" + std::to_string(n)].AsString("");
    Print_Tenchi_Texts[static_cast<std::size_t>(n - 1)] = Tenchi_Abbrev(word, size["天地ｻｲｽﾞ" + std::to_string(n)].AsDouble(0));
    if (n <= 3) Tenchi_Names[static_cast<std::size_t>(n - 1)] = word;
  }

  // The sketch is drawn without reinforcement.
  Yoko_Hokyo[0] = 0;
  Tate_Hokyo = 0;
  Yoko_Hokyo_Need = 0;
  const double tate_count = Kaku_Number(main, M::Tate_Count);
  Tate_Hokyo_Su = vb::CInt(tate_count);
  for (int i = 0; i < tate_count && i < 3; ++i) TateHo_Num.push_back(main[M::Tate_Counts + i].AsInt16(0));
}

// The sketch of Print_F's picture placed with its top-left corner on the cell. It goes into the workbook
// from memory: a file of its own, written and flushed for each item, cost a big job more than the rest
// of its sheet.
void Place_Sketch(sheet::Worksheet& s, int32_t row, int32_t col) {
  s.AddPngPicture(vb::PngBytes(Print_F->Pic1), sheet::Address(row, col));
}

std::string Title_Of(db::Recordset& main, int16_t sheet_plan, const std::string& length_text) {
  std::string title = Shape_Name;
  const Family_Shape* shape_row = Family_Shape_Of(Shape_Name);
  const Sheet_Rule rule = shape_row != nullptr ? shape_row->sheet_rule : Sheet_Rule{};
  if (rule.title_plates) {
    const std::string plan = sheet_plan >= 1 && sheet_plan < static_cast<int16_t>(Tyokkan_ItaTori_Names.size())
                                 ? Tyokkan_ItaTori_Names[static_cast<std::size_t>(sheet_plan)].板取り形状
                                 : std::string();
    title += "(" + plan + ")";
  }
  const std::string lining = Kaku_Text(main, M::Lining);
  if (lining != "なし") title += " (" + lining + ")";
  if (Bunkatu_Su[0] > 1) title += " " + vb::CStr(Kaku_Number(main, 5)) + "分割";
  if (rule.standard_length) title += " (" + length_text + "L)";
  bool closed = false;
  for (const auto& end : Print_Setu_Texts) closed = closed || end[2] == "True";
  if (closed) title += " 閉止板付";
  if (Kaku_Flag(main, M::Openings)) title += " 開口有";
  return title;
}

std::string Thickness_Text(db::Recordset& size) {
  std::string text = size["板厚名1"].AsString("");
  if (text == "なし") text.clear();
  for (const char* column : {"板厚名2", "板厚名3"}) {
    const std::string name = size[column].AsString("");
    if (name != "なし") text += "・" + name;
  }
  return text;
}

std::string Steel_Text(db::Recordset& joint) {
  std::string text = Kaku_Text(joint, 1);
  if (text == "なし") text.clear();
  const std::string second = Kaku_Text(joint, 4);
  if (second != "なし" && second != text) text = text.empty() ? second : text + "・" + second;
  return text;
}

std::string Seam_Text(db::Recordset& main) {
  std::string text;
  const std::string outer = Kaku_Text(main, M::Seam);
  const std::string inner = Kaku_Text(main, M::Inner_Seam);
  if (!outer.empty()) {
    if (inner != "なし" && inner != outer)
      text = "外" + outer + " 内" + inner + " ";
    else
      text = outer + " ";
  }
  const std::string rib = Kaku_Text(main, M::Rib);
  if (rib != "無") text += "ﾘﾌﾞ" + rib;
  return text;
}

// Writes the cells of the placed item's block.
void Write_Block(sheet::Worksheet& s, db::Recordset& main, Item_Rows& r, int32_t row, int32_t col) {
  const std::string number = Kaku_Number_Text(Kaku_Text(main, M::Number1), Kaku_Number(main, M::Number2));
  std::string title = Title_Of(main, r.dev["定尺板取り"].AsInt16(0), vb::CStr(r.size["L1"].AsDouble(0)));
  if (vb::Len(number) > 8) {
    title += "  " + number;
    s.SetFontSize(Excel_Col(col) + std::to_string(row - 3), 9);
  }
  s.Set(row - 3, col, "'" + number);  // the number stays text, as typed after a quote
  s.SetText(row - 1, col - 1, title);
  Kaku_Put(s, row - 3, col + 1, Kaku_Text(main, M::Material));
  Kaku_Put(s, row - 3, col + 2, Thickness_Text(r.size));
  Kaku_Put(s, row - 2, col, Steel_Text(r.joint));
  s.SetNumber(row - 2, col + 1, Kaku_Number(main, M::Quantity));
  const int16_t mode = Print_Defaults[13];  // the ㎡ option of the report menu
  if (mode == 1 || mode == 2) {
    const double area = Kaku_Number(main, mode == 1 ? M::Area : M::Plasma_Area);
    s.SetFormula(row - 2, col + 2,
                 "=RoundUp(" + vb::CStr(area) + ",2)*" + Excel_Col(col + 1) + std::to_string(row - 2));
  }
  std::string reinforcement;
  if (Yoko_Hokyo[0] == -1) reinforcement = Kaku_Text(main, M::Yoko_Name) + "あり ";
  if (Tate_Hokyo == -1) reinforcement += "縦補" + vb::CStr(TateHo_Num_Of(0));
  if (!reinforcement.empty()) Kaku_Put(s, row + 1, col + 2, reinforcement);
  const std::string seams = Seam_Text(main);
  if (!seams.empty()) Kaku_Put(s, row + 1, col, seams);
}

}  // namespace

void Print_Tanpin_Kaku(int16_t) {
  Print_Base_X = 1250;
  Print_Base_Y = Print_F->Pic1.Height - 1000;
  Sheet_Position pos;
  Setu_Names.assign(4, std::string());

  Report_CopyRows(0, 0, 1, Kaku_Page_End, Kaku_Sheet);
  sheet::Worksheet& s = *Report_Sheet;
  Header_Cells = {};
  Header_Cells.Cell_Supplier = "B2";
  Header_Cells.Cell_Site = "B3";
  Header_Cells.Cell_JobNo = "B4";
  Header_Cells.Cell_Floor = "C4";
  Header_Cells.Cell_System = "G2";
  Header_Cells.Cell_Seal = "G3";
  Header_Cells.Cell_SealPlace = "H3";
  Header_Cells.Cell_Curing = "H2";
  Header_Cells.Cell_Orderer = "G4";
  Header_Cells.Cell_Company = "J1";
  Header_Cells.Cell_Date = "K2";
  Header_Cells.Cell_DueDate = "K3";
  Header_Cells.Cell_DueTime = "L3";
  Header_Cells.Cell_DuePlace = "K4";

  // The printed items' margins stand in for the entry form's item only while the sheet is drawn.
  struct Entry_Margins {
    decltype(FG_Siro) saved = FG_Siro;
    ~Entry_Margins() { FG_Siro = saved; }
  } const entry_margins;
  db::Recordset main;
  main.Open(Data_Con, Kaku_Main_Query, {Bukken_ID});
  // Every flagged item counts for the pages, the excluded 定尺 and the followers of a block group too.
  int32_t flagged = 0;
  std::map<int64_t, bool> listed;
  for (; !main.Eof(); main.MoveNext()) {
    listed[static_cast<int64_t>(Kaku_Number(main, M::Id))] = true;
    if (Kaku_Flag(main, M::Date_Flag)) ++flagged;
  }
  const int32_t further_pages = flagged / 9;
  // Each further page repeats the band rows three times.
  for (int32_t page = 1; page <= further_pages; ++page)
    Report_CopyRows(5, 9, Kaku_Page_End + (page - 1) * Kaku_Page_Rows + 1, Kaku_Page_End + page * Kaku_Page_Rows, Kaku_Sheet);

  Report_JobHeader(Kaku_Sheet);

  // Items the item query dropped (a part or name row missing) whose date is chosen.
  std::vector<std::string> incomplete;
  {
    db::Recordset items;
    items.Open(Data_Con, Kaku_Items_Query, {Bukken_ID});
    for (; !items.Eof(); items.MoveNext())
      if (!listed.count(static_cast<int64_t>(items[0].AsDouble(0))) && items[3].AsBool(false))
        incomplete.push_back(Kaku_Number_Text(items[1].AsString(""), items[2].AsDouble(0)));
  }

  const bool without_teisyaku = Print_F->CK_OutTei.Value == vb::vbChecked;
  Last_Group group;
  for (main.MoveFirst(); !main.Eof(); main.MoveNext()) {
    const std::string shape = Kaku_Text(main, M::Shape);
    const double block = Kaku_Number(main, M::Block);
    bool print = true;
    bool opens_group = false;
    if (block > 0) {
      if (shape != group.shape || block != group.block) {
        group = Last_Group{shape, block, vb::CStr(Kaku_Number(main, M::Number2))};
        opens_group = true;
      } else if (group.placed) {
        // A member of a placed block: its number extends the block's range, its quantity adds up.
        print = false;
        s.Set(group.row - 3, group.col,
              "'" + Kaku_Text(main, M::Number1) + " - " + group.first_number2 + "～" + vb::CStr(Kaku_Number(main, M::Number2)));
        const double so_far = s.Number(sheet::Address(group.row - 2, group.col + 1)).value_or(0);
        s.SetNumber(group.row - 2, group.col + 1, so_far + Kaku_Number(main, M::Quantity));
      } else {
        // No member of the group has a block yet: this one may open it.
        group.first_number2 = vb::CStr(Kaku_Number(main, M::Number2));
        opens_group = true;
      }
    } else {
      group = Last_Group{};
    }
    if (without_teisyaku) {
      const Family_Shape* shape_row = Family_Shape_Of(shape);
      if (shape_row != nullptr && shape_row->sheet_rule.standard_length) print = false;
    }
    if (print) print = Kaku_Flag(main, M::Date_Flag);
    if (!print) continue;

    Item_Rows rows;
    if (!rows.Open(Kaku_Number(main, M::Id))) {
      incomplete.push_back(Kaku_Number_Text(Kaku_Text(main, M::Number1), Kaku_Number(main, M::Number2)));
      rows.Close();
      continue;
    }
    Kaku_Step(pos);
    if (opens_group) {
      group.row = pos.row, group.col = pos.col;
      group.placed = true;
    }
    Kaku_Load_Item(main, rows);
    Print_F->Pic1.Cls();
    PrintSize_Call();
    Yoko_Hokyo[0] = Kaku_Flag(main, M::Yoko_Flag) ? -1 : 0;
    Tate_Hokyo = Kaku_Flag(main, M::Tate_Flag) ? -1 : 0;
    Place_Sketch(s, pos.row, pos.col);
    Write_Block(s, main, rows, pos.row, pos.col);
    rows.Close();
    Print_Done_Duct += 1;
  }
  main.Close();

  s.SetActiveCell("A1");
  Report_TemplateSheet = nullptr;
  if (!incomplete.empty()) {
    std::string names;
    for (const std::string& n : incomplete) names += (names.empty() ? "" : ", ") + n;
    throw helmcam::Error("単品図_角: items with missing rows were left off: " + names);
  }
}

}  // namespace mrx6
