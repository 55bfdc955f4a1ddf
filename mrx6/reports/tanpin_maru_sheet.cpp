// The single-item sheet 単品図_丸副: one block per round (plasma-cut), flange-group or other secondary item
// of the job whose input date is chosen, three to a band and nine to a page, each with the item's sketch.
// Ready-made round ducts and flexible ducts are ordered by list and never get a block.
#include <string>
#include <vector>

#include "mrx6/checks/maru_figure_call.h"
#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/common/current_job.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/job_db.h"
#include "mrx6/common/report_state.h"
#include "mrx6/forms/print_f.h"
#include "mrx6/reports/report_cells.h"
#include "mrx6/reports/report_rows.h"
#include "mrx6/reports/report_run.h"
#include "mrx6/reports/report_text.h"
#include "mrx6/reports/round_opening_sheets.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/db/db_error.h"
#include "platform/db/recordset.h"
#include "platform/text/error.h"
#include "platform/text/vb_number.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

namespace {

// The name of the template sheet, whose layout the fixed row and column offsets in this file
// follow.
constexpr const char* Maru_Sheet = "単品図_丸副";
// The first page ends at row 19: four header rows, then three bands of five rows. A further page
// has no header, so it takes 15 rows: 20 to 34, then 35 to 49.
constexpr int32_t Maru_Page_End = 19;
constexpr int32_t Maru_Page_Rows = 15;

// The joins are inner, so an item comes back only when its size row, its date row and its lookup
// rows exist. The order by input ID is the order of the blocks on the sheet.
constexpr const char* Maru_Query =
    "SELECT Data_丸副_単体設定.ﾃﾞｰﾀID, Data_丸副_単体設定.丸副入力ID, [Spec_形状名（丸副）].形状名, "
    "Data_丸副_単体設定.形状種類, Data_丸副_単体設定.単品No1, Data_丸副_単体設定.単品No2, Spec_ﾀﾞｸﾄ材質.材質名, "
    "Spec_板厚.板厚名, Spec_補強_材質.材質名, Spec_補強_ｻｲｽﾞ.鋼材ｻｲｽﾞ, Data_丸副_単体設定.接続ｼﾛ, Spec_分割数.分割数, "
    "Data_丸副_単体設定.数量, Data_丸副_ｻｲｽﾞ.*, 印刷_フラグ.日付フラグ AS 日付フラグ "
    "FROM Data_丸副_単体設定 "
    "INNER JOIN Data_丸副_ｻｲｽﾞ ON Data_丸副_ｻｲｽﾞ.丸副入力ID = Data_丸副_単体設定.丸副入力ID "
    "INNER JOIN [Spec_形状名（丸副）] ON [Spec_形状名（丸副）].形状名ＩＤ = Data_丸副_単体設定.丸副名ID "
    "INNER JOIN Spec_ﾀﾞｸﾄ材質 ON Spec_ﾀﾞｸﾄ材質.ﾀﾞｸﾄ材質ＩＤ = Data_丸副_単体設定.鉄板材質 "
    "INNER JOIN Spec_板厚 ON Spec_板厚.板厚ＩＤ = Data_丸副_単体設定.鉄板寸度 "
    "INNER JOIN Spec_補強_ｻｲｽﾞ ON Spec_補強_ｻｲｽﾞ.補強鋼材ｻｲｽﾞＩＤ = Data_丸副_単体設定.ｱﾝｸﾞﾙｻｲｽﾞ "
    "INNER JOIN Spec_補強_材質 ON Spec_補強_材質.補強材質ＩＤ = Data_丸副_単体設定.ｱﾝｸﾞﾙ材質 "
    "INNER JOIN Spec_分割数 ON Spec_分割数.分割数ID = Data_丸副_単体設定.分割数ID "
    "INNER JOIN 印刷_フラグ ON 印刷_フラグ.日付 = Data_丸副_単体設定.入力日付 "
    "WHERE Data_丸副_単体設定.ﾃﾞｰﾀID = ? AND Data_丸副_単体設定.形状種類 <> 2 "
    "ORDER BY Data_丸副_単体設定.丸副入力ID";
namespace C {
// Zero-based positions in the select list of Maru_Query. Two of its columns are both called 材質名,
// so position tells them apart. First_Size counts into the columns of Data_丸副_ｻｲｽﾞ.*, so a column
// added to the query before them shifts these numbers. 日付フラグ stands after that star and is read by
// name instead.
enum : int {
  Id = 1, Shape = 2, Kind = 3, Number1 = 4, Number2 = 5, Plate = 6, Thickness = 7, Angle = 8, Steel = 9,
  Allowance = 10, Divisions = 11, Quantity = 12, First_Size = 14,
};
}  // namespace C

// One hole table is joined six times under different aliases, once for each hole size or position
// that the flange row refers to. Flange_Texts reads the result by position, 0 to 12, so the two
// must change together.
constexpr const char* Flange_Query =
    "SELECT Data_丸副_ﾌﾗﾝｼﾞ類.丸副入力ID, Data_丸副_ﾌﾗﾝｼﾞ類.ﾎﾞﾙﾄ穴, Data_丸副_ﾌﾗﾝｼﾞ類.ﾘﾍﾞｯﾄ穴, "
    "Data_丸副_ﾌﾗﾝｼﾞ類.ﾎﾞﾙﾄ穴数, 穴W.ｻｲｽﾞ, 穴H.ｻｲｽﾞ, 穴足.ｻｲｽﾞ, 穴平板.ｻｲｽﾞ, 位置W.ｻｲｽﾞ, 位置H.ｻｲｽﾞ, "
    "Data_丸副_ﾌﾗﾝｼﾞ類.穴ﾋﾟｯﾁ, Data_丸副_ﾌﾗﾝｼﾞ類.重量, Data_丸副_ﾌﾗﾝｼﾞ類.ﾎﾞﾙﾄ穴場所 "
    "FROM Data_丸副_ﾌﾗﾝｼﾞ類 "
    "INNER JOIN Spec_穴ｻｲｽﾞ設定 AS 穴W ON 穴W.穴ｻｲｽﾞID = Data_丸副_ﾌﾗﾝｼﾞ類.[穴ｻｲｽﾞ（W1)] "
    "INNER JOIN Spec_穴ｻｲｽﾞ設定 AS 穴H ON 穴H.穴ｻｲｽﾞID = Data_丸副_ﾌﾗﾝｼﾞ類.[穴ｻｲｽﾞ（H1）] "
    "INNER JOIN Spec_穴ｻｲｽﾞ設定 AS 穴足 ON 穴足.穴ｻｲｽﾞID = Data_丸副_ﾌﾗﾝｼﾞ類.[穴ｻｲｽﾞ(足）] "
    "INNER JOIN Spec_穴ｻｲｽﾞ設定 AS 穴平板 ON 穴平板.穴ｻｲｽﾞID = Data_丸副_ﾌﾗﾝｼﾞ類.[穴ｻｲｽﾞ（平板）] "
    "INNER JOIN Spec_穴ｻｲｽﾞ設定 AS 位置W ON 位置W.穴ｻｲｽﾞID = Data_丸副_ﾌﾗﾝｼﾞ類.穴位置設定W1 "
    "INNER JOIN Spec_穴ｻｲｽﾞ設定 AS 位置H ON 位置H.穴ｻｲｽﾞID = Data_丸副_ﾌﾗﾝｼﾞ類.穴位置設定H1 "
    "WHERE Data_丸副_ﾌﾗﾝｼﾞ類.丸副入力ID = ?";

// 工法1 and 工法2 are the joints of the two ends, read by Secondary_Texts as columns 2 and 3.
constexpr const char* Canvas_Query =
    "SELECT Spec_ｷｬﾝﾊﾞｽ材質.材質名, Spec_ｷｬﾝﾊﾞｽ仕様.仕様名, 工法1.工法名, 工法2.工法名 "
    "FROM Data_丸副_ｷｬﾝﾊﾞｽ "
    "INNER JOIN Spec_ｷｬﾝﾊﾞｽ材質 ON Spec_ｷｬﾝﾊﾞｽ材質.ｷｬﾝﾊﾞｽ材質ID = Data_丸副_ｷｬﾝﾊﾞｽ.ｷｬﾝﾊﾞｽ材質ID "
    "INNER JOIN Spec_ｷｬﾝﾊﾞｽ仕様 ON Spec_ｷｬﾝﾊﾞｽ仕様.ｷｬﾝﾊﾞｽ仕様ID = Data_丸副_ｷｬﾝﾊﾞｽ.ｷｬﾝﾊﾞｽ仕様ID "
    "INNER JOIN Spec_工法 AS 工法1 ON 工法1.工法ＩＤ = Data_丸副_ｷｬﾝﾊﾞｽ.接合設定1ID "
    "INNER JOIN Spec_工法 AS 工法2 ON 工法2.工法ＩＤ = Data_丸副_ｷｬﾝﾊﾞｽ.接合設定2ID "
    "WHERE Data_丸副_ｷｬﾝﾊﾞｽ.丸副入力ID = ?";

constexpr const char* Net_Query =
    "SELECT 材質1.金網材質名, 材質2.金網材質名, Spec_工法.工法名, Spec_金網補強形状.種類 "
    "FROM Data_丸副_金網 "
    "INNER JOIN Spec_金網材質 AS 材質1 ON 材質1.金網材質ID = Data_丸副_金網.材質1ID "
    "INNER JOIN Spec_金網材質 AS 材質2 ON 材質2.金網材質ID = Data_丸副_金網.材質2ID "
    "INNER JOIN Spec_工法 ON Spec_工法.工法ＩＤ = Data_丸副_金網.工法ID "
    "INNER JOIN Spec_金網補強形状 ON Spec_金網補強形状.補強形状ID = Data_丸副_金網.補強形状ID "
    "WHERE Data_丸副_金網.丸副入力ID = ?";

constexpr const char* Hood_Query =
    "SELECT Spec_ﾌｰﾄﾞ仕上.仕上名, Data_丸副_ﾌｰﾄﾞ.取出し数, Spec_分割数.分割数 "
    "FROM Data_丸副_ﾌｰﾄﾞ "
    "INNER JOIN Spec_ﾌｰﾄﾞ仕上 ON Spec_ﾌｰﾄﾞ仕上.ﾌｰﾄﾞ仕上ID = Data_丸副_ﾌｰﾄﾞ.ﾌｰﾄﾞ仕上ID "
    "INNER JOIN Spec_分割数 ON Spec_分割数.分割数ID = Data_丸副_ﾌｰﾄﾞ.分割数ID "
    "WHERE Data_丸副_ﾌｰﾄﾞ.丸副入力ID = ?";

// Listed by shape name: the secondary-material form's hood kinds, two of which bear square shapes' names.
constexpr const char* Hood_Names[] = {"ﾌｰﾄﾞ箱形", "ﾌｰﾄﾞ山形", "ﾌｰﾄﾞ囲い", "ﾌｰﾄﾞ二重_下面ｽﾛｯﾄﾙ", "ﾌｰﾄﾞ二重_側面ｽﾛｯﾄﾙ"};

// The item-size slot each stored size came from, in the order of the size columns.
constexpr int16_t Maru_Size_Slots[21] = {0, 1, 12, 2, 3, 13, 4, 5, 14, 31, 32, 33, 34, 35, 36, 8, 9, 28, 29, 38, 16};

// What a block shows besides its fixed cells.
struct Block_Texts {
  // These start empty and stay so unless the item's kind fills them. Put then leaves the cells of
  // empty notes and steel untouched, and a weight of 0 writes no formula.
  std::string name, note1, note2, material, steel;
  double weight = 0;
};

// The comparison is exact, so the name must still be the bare shape name, before any material or
// specification is joined to it.
bool Is_Hood(const std::string& name) {
  for (const char* h : Hood_Names)
    if (name == h) return true;
  return false;
}

// A missing side row is a reason the item's texts are incomplete; the caller reports it.
struct Missing_Side : helmcam::Error {
  using helmcam::Error::Error;
};

// Fills the texts of a flange-group item (kind 3) and passes hole positions, pitch and place on
// through the shared FG_ values.
void Flange_Texts(db::Recordset& item, Block_Texts& t) {
  db::Recordset f;
  f.Open(Data_Con, Flange_Query, {item[C::Id].AsDouble(0)});
  // Material and steel come from the item's own row and are set before the side row is checked, so
  // they are printed even when the hole settings are absent. The material replaces the plate
  // material the caller put there.
  t.material = item[C::Angle].AsString("");
  t.steel = item[C::Steel].AsString("");
  if (f.Eof()) throw Missing_Side("no hole settings");
  const std::string shape = t.name;
  // Either the bolt-hole flag or a count above 0 brings the text: a count of 8 gives "ﾎﾞﾙﾄ穴 8", or
  // "足ﾎﾞﾙﾄ穴 8" for the two ｳﾏ shapes with legs.
  if (f[1].AsInt16(0) == 1 || f[3].AsDouble(0) > 0) {
    t.note1 = shape == "ｳﾏ_4本足" || shape == "ｳﾏ_2本足" ? "足ﾎﾞﾙﾄ穴" : "ﾎﾞﾙﾄ穴";
    t.note1 += " " + vb::CStr(f[3].AsDouble(0));
  }
  if (f[2].AsInt16(0) == 1) t.note1 += "ﾘﾍﾞｯﾄ穴";

  const std::string w = f[4].AsString(""), h = f[5].AsString(""), leg = f[6].AsString(""), flat = f[7].AsString("");
  const std::string pos_w = f[8].AsString(""), pos_h = f[9].AsString("");
  // The order of these steps decides the note. A leg size replaces the W and H sizes, while a
  // flat-plate size is added to what is there: leg 10 and plate 12 give "足側 10 平板側 12 ".
  std::string note;
  if (w != "なし") note = "W" + w + " ";
  if (h != "なし") note += "H" + h + " ";
  if (leg != "なし") note = "足側 " + leg + " ";
  if (flat != "なし") note += "平板側 " + flat + " ";
  // A hole position replaces the size note altogether. With ｾﾝﾀｰ for W, 芯振分 for H and a pitch of
  // 100 the note becomes "W芯穴 H芯振穴 ﾋﾟｯﾁ100".
  if (pos_w != "なし") {
    auto word = [](const std::string& p) {
      if (p == "ｾﾝﾀｰ") return std::string("芯穴");
      if (p == "芯振分") return std::string("芯振穴");
      return std::string();
    };
    note = "W" + word(pos_w) + " " + "H" + word(pos_h) + " " + "ﾋﾟｯﾁ" + vb::CStr(f[10].AsDouble(0));
    FG_HolePosW = pos_w;
    FG_HolePosH = pos_h;
    FG_HolePitch = vb::CInt(f[10].AsDouble(0));
  }
  t.note2 = note;
  const std::string place = f[12].AsString("");
  if (place == "縦" || place == "横") FG_HolePlace = place;
  t.weight = f[11].AsDouble(0);
}

// Picks the side table by shape name: hood, canvas or net. Another shape of this kind keeps its
// plain name and has no notes.
void Secondary_Texts(db::Recordset& item, Block_Texts& t) {
  const double id = item[C::Id].AsDouble(0);
  // This is a reference to t.name, not a copy. Once a branch assigns t.name, shape reads the new
  // text, so the bare name has to be used before that.
  const std::string& shape = t.name;
  if (Is_Hood(shape)) {
    db::Recordset h;
    h.Open(Data_Con, Hood_Query, {id});
    if (h.Eof()) throw Missing_Side("no hood row");
    t.note1 = h[0].AsString("");
    t.note2 = "取出数 = " + vb::CStr(h[1].AsDouble(0)) + " " + "分割数 = " + h[2].AsString("");
  } else if (shape == "ｷｬﾝﾊﾞｽ") {
    db::Recordset c;
    c.Open(Data_Con, Canvas_Query, {id});
    if (c.Eof()) throw Missing_Side("no canvas row");
    t.name = shape + " " + c[0].AsString("") + "  " + c[1].AsString("");
    const std::string joint1 = c[2].AsString(""), joint2 = c[3].AsString("");
    Setu_Names = {joint1, joint2};
    // The first index is the end of the duct; the second holds the joint's name at 0 and its
    // abbreviation at 1. The caller fills 2 afterwards.
    Print_Setu_Texts[0][0] = joint1;
    Print_Setu_Texts[1][0] = joint2;
    Print_Setu_Texts[0][1] = Setu_Abbrev(joint1);
    Print_Setu_Texts[1][1] = Setu_Abbrev(joint2);
    Kyan_Spec = c[1].AsString("");
  } else if (shape == "金網") {
    db::Recordset n;
    n.Open(Data_Con, Net_Query, {id});
    if (n.Eof()) throw Missing_Side("no net row");
    t.name = n[0].AsString("") + shape + " " + n[1].AsString("");
    t.note1 = n[2].AsString("");
    Ami_Kouhou = n[2].AsString("");
    Ami_Hokyo = n[3].AsString("");
  }
}

// Print_Size by slot and the printed values by the box the slot map gives each slot.
void Load_Sizes(db::Recordset& item) {
  // Slots without a stored column must read 0 rather than the previous item's size. The rest are
  // filled through Maru_Size_Slots: the third size column (k = 2), for instance, goes to slot 12.
  Print_Size.fill(0);
  for (int k = 0; k < 21; ++k)
    Print_Size[static_cast<std::size_t>(Maru_Size_Slots[k])] = item[C::First_Size + k].AsDouble(0);
  // Must come after Print_Size is complete, because the layout is worked out from the sizes, and
  // before the loop below, which looks up the boxes in Size_Map.
  Set_SizeSlots(Print_Size);
  Size_Value.fill(0);
  for (int k = 0; k < 21; ++k) {
    const auto slot = static_cast<std::size_t>(Maru_Size_Slots[k]);
    Size_Value[static_cast<std::size_t>(Size_Map[slot])] = Print_Size[slot];
  }
}

// Walks the picture cells of the blocks. It starts one step before the first, so Next is called
// before a position is used: B8, F8, J8, then B13 and so on.
struct Anchor {
  int32_t row = 8, col = 0, page_end = Maru_Page_End;
  void Next() {
    if (col == 10) {
      col = 2;
      row += 5;
      // After J18 the row becomes 23, past 19, so the next page starts at row 20, ends at 34 and
      // has its first anchor at row 23.
      if (row > page_end) {
        const int32_t start = page_end + 1;
        page_end = start + Maru_Page_Rows - 1;
        row = start + 3;
      }
    } else {
      col = col == 0 ? 2 : col + 4;
    }
  }
};

// An empty text is not written, so the cell keeps what the template has there.
void Put(sheet::Worksheet& s, int32_t row, int32_t col, const std::string& text) {
  if (!text.empty()) s.SetText(row, col, text);
}

}  // namespace

// Draws the current item from the shared print state. Load_Sizes and the MF_ names must be set for
// that item first.
void PrintSize_Maru() {
  First_Pass = vb::Text_True;
  // The printed item's own block, which its sketch clears and runs on: the sizes the entry forms hold
  // are left as they were typed.
  Item_Size block{};
  // Declared after block, so it is destroyed before it, and it stays in force for the whole of the
  // drawing call.
  const Figure_Block_Held held(block);
  Byouga_Maru_Call();
}

// Goes through the items twice, first to count the chosen ones and lay out the pages, then to fill
// one block for each. Items with incomplete side texts are reported by an exception after the
// sheet is finished.
void Print_Tanpin_MaruFuku(int16_t) {
  db::Recordset item;
  item.Open(Data_Con, Maru_Query, {Bukken_ID});

  Report_CopyRows(0, 0, 1, Maru_Page_End, Maru_Sheet);
  sheet::Worksheet& s = *Report_Sheet;
  Anchor at;
  // Counted ahead because the page rows are laid out before the first block is placed.
  int32_t flagged = 0;
  for (; !item.Eof(); item.MoveNext())
    if (item["日付フラグ"].AsBool(false)) ++flagged;
  const int32_t pages = flagged / 9;
  // Each further page repeats the band rows three times.
  for (int32_t page = 1; page <= pages; ++page)
    Report_CopyRows(5, 9, Maru_Page_End + (page - 1) * Maru_Page_Rows + 1, Maru_Page_End + page * Maru_Page_Rows, Maru_Sheet);

  // Cleared first so that an address left by another report cannot put a header value into this
  // sheet.
  Header_Cells = {};
  Header_Cells.Cell_Supplier = "B2";
  Header_Cells.Cell_Site = "B3";
  Header_Cells.Cell_JobNo = "B4";
  Header_Cells.Cell_Floor = "C4";
  Header_Cells.Cell_System = "G2";
  Header_Cells.Cell_Orderer = "G4";
  Header_Cells.Cell_Company = "J1";
  Header_Cells.Cell_Date = "K2";
  Header_Cells.Cell_DueDate = "K3";
  Header_Cells.Cell_DueTime = "L3";
  Header_Cells.Cell_DuePlace = "K4";
  Report_JobHeader(Maru_Sheet);

  std::vector<std::string> incomplete;
  for (item.MoveFirst(); !item.Eof(); item.MoveNext()) {
    if (!item["日付フラグ"].AsBool(false)) continue;
    // Advanced only after the date check, so an item that is not chosen leaves no gap.
    at.Next();
    const std::string number = item[C::Number1].AsString("") + " - " + vb::CStr(item[C::Number2].AsDouble(0));
    Block_Texts t;
    t.name = item[C::Shape].AsString("");
    t.material = item[C::Plate].AsString("");
    // Cleared for each item so that no name from the one before remains. At most one is set again
    // below, by kind; MF_Kisei_Name stays empty, since the query leaves out kind 2.
    MF_Maru_Name.clear();
    MF_Kisei_Name.clear();
    MF_FG_Name.clear();
    MF_Hood_Name.clear();
    Print_Setu_Texts = {};
    const int16_t kind = item[C::Kind].AsInt16(0);
    // Texts set before a failure are kept, because t is filled in place and the block is written
    // from it either way.
    try {
      if (kind == 1) {
        MF_Maru_Name = t.name;
        const std::string divisions = item[C::Divisions].AsString("");
        // The shipped division list names an undivided duct "無"; it is not printed after the name.
        if (divisions != "無") t.name += " " + divisions;
        const double allowance = item[C::Allowance].AsDouble(0);
        if (allowance > 0) t.note1 = "接続シロ" + vb::CStr(allowance);
      } else if (kind == 3) {
        MF_FG_Name = t.name;
        Flange_Texts(item, t);
      } else if (kind == 4) {
        // Taken before Secondary_Texts, which extends t.name for canvas and net items; this one
        // has to stay the bare shape name.
        MF_Hood_Name = t.name;
        Secondary_Texts(item, t);
      }
    } catch (const helmcam::Error& e) {
      // The block is still placed with what the item's own row gives; the item is named at the end.
      incomplete.push_back(number + " (" + e.what() + ")");
    }
    Load_Sizes(item);
    Print_Angle = Print_Size[Sym::Sita1];
    Print_Setu_Texts[0][2] = vb::Text_False;
    Print_Setu_Texts[1][2] = vb::Text_False;

    // The picture box is shared by the blocks, so it is cleared, drawn and placed within one pass,
    // before the next item uses it.
    Print_F->Pic1.Cls();
    PrintSize_Maru();
    Place_Picture(Print_F->Pic1, Cell_At(at.row, at.col));

    // The block is laid out around its picture cell. For anchor B8 the number, material and
    // thickness go to B5, C5 and D5, steel, quantity and weight to B6, C6 and D6, the name to A7
    // and the notes to B9 and D9.
    const int32_t r = at.row, c = at.col;
    // The leading apostrophe keeps the number as text in the cell.
    s.Set(r - 3, c, "'" + number);
    Put(s, r - 3, c + 1, t.material);
    // The thickness as the square sheet writes it: a number name ("0.5") a number.
    const std::string thickness = item[C::Thickness].AsString("");
    if (thickness != "なし" && !thickness.empty()) {
      // Set gives a leading equals sign or apostrophe a special meaning, so such a name is written
      // as plain text. The empty check above has to precede front().
      if (thickness.front() == '=' || thickness.front() == '\'')
        s.SetText(r - 3, c + 2, thickness);
      else
        s.Set(r - 3, c + 2, thickness);
    }
    if (kind == 3) Put(s, r - 2, c, t.steel);
    s.SetNumber(r - 2, c + 1, item[C::Quantity].AsDouble(0));
    // A unit weight of 1.234 at anchor B8 gives "=Roundup(1.234,2)*C6"; with a quantity of 3 that
    // is 1.24 × 3 = 3.72. It refers to the quantity cell, so the total follows a change made
    // there.
    if (kind == 3 && t.weight > 0)
      s.SetFormula(r - 2, c + 2, "=Roundup(" + Plain_Number(t.weight) + ",2)*" + Excel_Col(c + 1) + std::to_string(r - 2));
    s.SetText(r - 1, c - 1, t.name);
    Put(s, r + 1, c, t.note1);
    Put(s, r + 1, c + 2, t.note2);
    // Blocks placed with incomplete texts are counted too.
    Print_Done_Parts += 1;
  }

  s.SetActiveCell("A1");
  Report_TemplateSheet = nullptr;
  item.Close();
  // Thrown last, with the sheet filled and the recordset closed, so the error costs no block. An
  // entry reads like "A - 3 (no hole settings)".
  if (!incomplete.empty()) {
    std::string names;
    for (const std::string& n : incomplete) names += (names.empty() ? "" : ", ") + n;
    throw helmcam::Error("単品図_丸副: items placed without their side texts: " + names);
  }
}

}  // namespace mrx6
