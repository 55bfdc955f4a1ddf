// The block single-item sheet "単品図_ﾌﾞﾛｯｸ": two block areas a page, each with the block's cells and its
// sketch as a picture.
#include <map>
#include <string>
#include <vector>

#include "mrx6/common/current_job.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_option_state.h"
#include "mrx6/common/job_db.h"
#include "mrx6/common/job_header_state.h"
#include "mrx6/common/report_state.h"
#include "mrx6/forms/print_f.h"
#include "mrx6/reports/report_cells.h"
#include "mrx6/reports/report_lists.h"
#include "mrx6/reports/report_rows.h"
#include "mrx6/reports/report_run.h"
#include "mrx6/shell/spec_presets.h"
#include "mrx6/sketch/block_sketch.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/db/db_error.h"
#include "platform/db/recordset.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

namespace {

constexpr const char* Block_Sheet = "単品図_ﾌﾞﾛｯｸ";

// Every join is an inner join, so a block is returned only when its size row and all its lookup
// rows exist. The print date is not filtered here; the date flag comes with Setting_Rows.
constexpr const char* Block_Rows =
    "SELECT Data_ﾌﾞﾛｯｸ_単体設定.ﾌﾞﾛｯｸ入力ID, [Spec_形状名（ﾌﾞﾛｯｸ）].ﾌﾞﾛｯｸ名称, Data_ﾌﾞﾛｯｸ_単体設定.単品No1, "
    "Data_ﾌﾞﾛｯｸ_単体設定.単品No2, Spec_ﾀﾞｸﾄ材質.材質名, Spec_板厚.板厚名, Data_ﾌﾞﾛｯｸ_単体設定.数量, "
    "Data_ﾌﾞﾛｯｸ_ｻｲｽﾞ.W1, Data_ﾌﾞﾛｯｸ_ｻｲｽﾞ.H1, Data_ﾌﾞﾛｯｸ_ｻｲｽﾞ.R1, Data_ﾌﾞﾛｯｸ_ｻｲｽﾞ.F1, Data_ﾌﾞﾛｯｸ_ｻｲｽﾞ.F2, "
    "Data_ﾌﾞﾛｯｸ_ｻｲｽﾞ.F3, Data_ﾌﾞﾛｯｸ_ｻｲｽﾞ.Sita "
    "FROM Data_ﾌﾞﾛｯｸ_単体設定 "
    "INNER JOIN Spec_ﾊｾﾞ ON Spec_ﾊｾﾞ.ﾊｾﾞID = Data_ﾌﾞﾛｯｸ_単体設定.ﾊｾﾞID "
    "INNER JOIN Spec_ﾀﾞｸﾄ材質 ON Spec_ﾀﾞｸﾄ材質.ﾀﾞｸﾄ材質ＩＤ = Data_ﾌﾞﾛｯｸ_単体設定.材質ID "
    "INNER JOIN Spec_板厚 ON Spec_板厚.板厚ＩＤ = Data_ﾌﾞﾛｯｸ_単体設定.板厚ID "
    "INNER JOIN [Spec_形状名（ﾌﾞﾛｯｸ）] ON [Spec_形状名（ﾌﾞﾛｯｸ）].ﾌﾞﾛｯｸ名ID = Data_ﾌﾞﾛｯｸ_単体設定.ﾌﾞﾛｯｸ名ID "
    "INNER JOIN Spec_ﾘﾌﾞ ON Spec_ﾘﾌﾞ.ﾘﾌﾞID = Data_ﾌﾞﾛｯｸ_単体設定.ﾘﾌﾞID "
    "INNER JOIN Data_ﾌﾞﾛｯｸ_ｻｲｽﾞ ON Data_ﾌﾞﾛｯｸ_ｻｲｽﾞ.ﾌﾞﾛｯｸ入力ID = Data_ﾌﾞﾛｯｸ_単体設定.ﾌﾞﾛｯｸ入力ID "
    "WHERE Data_ﾌﾞﾛｯｸ_単体設定.ﾃﾞｰﾀID = ? ORDER BY Data_ﾌﾞﾛｯｸ_単体設定.ﾌﾞﾛｯｸ入力ID";

// The settings of each block, with the date flag of its input date. They are taken by the block's id,
// so a block without them can never borrow its neighbour's.
constexpr const char* Setting_Rows =
    "SELECT Data_ﾌﾞﾛｯｸ_ﾌﾟﾗｽﾞﾏ.ﾌﾞﾛｯｸ入力ID, Data_ﾌﾞﾛｯｸ_ﾌﾟﾗｽﾞﾏ.[直管ｻｲｽﾞ・ｻｲｽﾞ], Spec_ﾌﾟﾗｽﾞﾏ_短管最小寸法.ｻｲｽﾞ, "
    "Spec_ﾌﾟﾗｽﾞﾏ_ﾀﾞｸﾄ伸び設定.長さ, Data_ﾌﾞﾛｯｸ_ﾌﾟﾗｽﾞﾏ.接合設定工法ID, Spec_工法.工法名, 印刷_フラグ.日付フラグ "
    "FROM Data_ﾌﾞﾛｯｸ_ﾌﾟﾗｽﾞﾏ "
    "INNER JOIN Data_ﾌﾞﾛｯｸ_単体設定 ON Data_ﾌﾞﾛｯｸ_単体設定.ﾌﾞﾛｯｸ入力ID = Data_ﾌﾞﾛｯｸ_ﾌﾟﾗｽﾞﾏ.ﾌﾞﾛｯｸ入力ID "
    "INNER JOIN Spec_ﾌﾟﾗｽﾞﾏ_ﾀﾞｸﾄ伸び設定 ON Spec_ﾌﾟﾗｽﾞﾏ_ﾀﾞｸﾄ伸び設定.ﾀﾞｸﾄ伸び設定ID = Data_ﾌﾞﾛｯｸ_ﾌﾟﾗｽﾞﾏ.ﾀﾞｸﾄ伸び設定ID "
    "INNER JOIN Spec_ﾌﾟﾗｽﾞﾏ_直板寸法 ON Spec_ﾌﾟﾗｽﾞﾏ_直板寸法.[直管ｻｲｽﾞ・板寸法ID] = Data_ﾌﾞﾛｯｸ_ﾌﾟﾗｽﾞﾏ.[直管ｻｲｽﾞ・板寸法ID] "
    "INNER JOIN Spec_ﾌﾟﾗｽﾞﾏ_短管最小寸法 ON Spec_ﾌﾟﾗｽﾞﾏ_短管最小寸法.短管最小寸法ID = Data_ﾌﾞﾛｯｸ_ﾌﾟﾗｽﾞﾏ.短管最小寸法ID "
    "INNER JOIN Spec_工法 ON Spec_工法.工法ＩＤ = Data_ﾌﾞﾛｯｸ_ﾌﾟﾗｽﾞﾏ.接合設定工法ID "
    "INNER JOIN Spec_補強_ｻｲｽﾞ ON Spec_補強_ｻｲｽﾞ.補強鋼材ｻｲｽﾞＩＤ = Data_ﾌﾞﾛｯｸ_ﾌﾟﾗｽﾞﾏ.接合設定ｻｲｽﾞID "
    "INNER JOIN Spec_補強_材質 ON Spec_補強_材質.補強材質ＩＤ = Data_ﾌﾞﾛｯｸ_ﾌﾟﾗｽﾞﾏ.接合設定材質ID "
    "INNER JOIN 印刷_フラグ ON 印刷_フラグ.日付 = Data_ﾌﾞﾛｯｸ_単体設定.入力日付 "
    "WHERE Data_ﾌﾞﾛｯｸ_単体設定.ﾃﾞｰﾀID = ? ORDER BY Data_ﾌﾞﾛｯｸ_ﾌﾟﾗｽﾞﾏ.ﾌﾞﾛｯｸ入力ID";

// The part of a Setting_Rows row that the sketch needs, plus the flag that decides whether the
// block is printed at all.
struct Block_Settings {
  double choku_size = 0;
  std::string tankan_min, nobi;
  int16_t kouhou_id = 0;
  std::string kouhou_name;
  bool flagged = false;
};

// The seven sizes of a block in their stored order, with the symbol each belongs to and its slot in
// the item size block.
struct Block_Size {
  const char* column;
  // Index into both Print_Size and Size_Map, so one table entry drives the database read and the
  // slot copy.
  int symbol;
};
constexpr Block_Size Block_Sizes[] = {
    {"W1", Sym::W1}, {"H1", Sym::H1}, {"R1", Sym::R1}, {"F1", Sym::F1},
    {"F2", Sym::F2}, {"F3", Sym::F3}, {"Sita", Sym::Sita1},
};

void Set_Block_Header_Cells() {
  // Assigning {} empties every header cell address, so the angle paint address is saved first and
  // put back at the end. Addresses not set here stay empty.
  const std::string angle_paint = Header_Cells.Cell_AnglePaint;
  Header_Cells = {};
  Header_Cells.Cell_Supplier = "B2";
  Header_Cells.Cell_Site = "B3";
  Header_Cells.Cell_JobNo = "B4";
  Header_Cells.Cell_Floor = "C4";
  Header_Cells.Cell_System = "F2";
  Header_Cells.Cell_Orderer = "F4";
  Header_Cells.Cell_Company = "H1";
  Header_Cells.Cell_Date = "I2";
  Header_Cells.Cell_DueDate = "I3";
  Header_Cells.Cell_DueTime = "J3";
  Header_Cells.Cell_DuePlace = "I4";
  Header_Cells.Cell_AnglePaint = angle_paint;
}

// The sketch inputs of one block, in the order the block figures expect them to be set.
void Prepare_Sketch(db::Recordset& block, const Block_Settings& settings) {
  Shape_Name = block["ﾌﾞﾛｯｸ名称"].AsString("");
  for (const Block_Size& s : Block_Sizes) Print_Size[static_cast<size_t>(s.symbol)] = block[s.column].AsDouble(0);
  // Has to come after Print_Size is filled and before Size_Map is read below, since which slot a
  // symbol gets depends on the block kind. For 角ﾌﾞﾛｯｸ_S管, R1 goes to slot 4, while F3 has no box
  // and goes to the spare slot 99.
  Set_SizeSlots(Print_Size);
  for (const Block_Size& s : Block_Sizes)
    Size_Value[static_cast<size_t>(Size_Map[static_cast<size_t>(s.symbol)])] = Print_Size[static_cast<size_t>(s.symbol)];
  // Both ends get the same joint name, because a block stores one joint method; index 0 is left
  // alone.
  for (size_t end : {1, 2}) {
    Print_Setu_Texts[end][0] = settings.kouhou_name;
    Print_Setu_Texts[end][2] = "0";
  }
  Blk_ChokuSize = vb::CLng(settings.choku_size);
  // The stretch and the minimum length are held as text, so they go through Val before the integer
  // conversion.
  Blk_Nobi = vb::CInt(vb::Val(settings.nobi));
  Blk_TankanMin = vb::CLng(vb::Val(settings.tankan_min));
  Bunkatu_Kouhou[0] = settings.kouhou_id;
}

}  // namespace

void Report_TanpinBlock() {
  Print_Base_X = 1250;
  Print_Base_Y = PrintBK_F->Pic1.Height - 1000;

  db::Recordset blocks;
  blocks.Open(Data_Con, Block_Rows, {Bukken_ID});
  std::map<int32_t, Block_Settings> settings;
  {
    db::Recordset rs;
    rs.Open(Data_Con, Setting_Rows, {Bukken_ID});
    for (; !rs.Eof(); rs.MoveNext()) {
      const int32_t id = rs["ﾌﾞﾛｯｸ入力ID"].AsInt32(0);
      // If the joins return several rows for one block, the first is kept.
      if (settings.count(id)) continue;
      settings[id] = {rs["直管ｻｲｽﾞ・ｻｲｽﾞ"].AsDouble(0), rs["ｻｲｽﾞ"].AsString(""), rs["長さ"].AsString(""),
                      rs["接合設定工法ID"].AsInt16(0), rs["工法名"].AsString(""), rs["日付フラグ"].AsBool(false)};
    }
  }

  // 0 means no block has been placed yet; afterwards this is the sheet row of the current block's
  // picture.
  int32_t anchor = 0;
  int32_t page_end = 20;
  // The first page and its header are written before the loop, so a job with no chosen block still
  // gets them.
  Report_CopyRows(0, 0, 1, 20, Block_Sheet);
  Set_Block_Header_Cells();
  Report_JobHeader(Block_Sheet);

  std::vector<std::string> without_settings;
  for (; !blocks.Eof(); blocks.MoveNext()) {
    const int32_t id = blocks["ﾌﾞﾛｯｸ入力ID"].AsInt32(0);
    const auto found = settings.find(id);
    // The date flag is part of the settings, so this test must come before the flag is read. The
    // block is remembered by its number, such as A-12, and reported at the end.
    if (found == settings.end()) {
      without_settings.push_back(blocks["単品No1"].AsString("") + "-" + vb::CStr(blocks["単品No2"].AsDouble(0)));
      continue;
    }
    // Skipped before the anchor moves, so a block that is not chosen leaves no empty area on the
    // page.
    if (!found->second.flagged) continue;

    // The second area of a page has its anchor four rows above the page end. With page_end 20 the
    // anchors are 8 and 16; the third block then finds 16 == 20 - 4, copies template rows 5-20 to
    // rows 21-36 and gets anchor 24, the fourth gets 32.
    if (anchor != page_end - 4) {
      anchor = anchor == 0 ? 8 : anchor + 8;
    } else {
      const int32_t start = page_end + 1;
      page_end = start + 15;
      Report_CopyRows(5, 20, start, page_end, Block_Sheet);
      anchor = start + 3;
    }
    Prepare_Sketch(blocks, found->second);
    // The sketch on the print form's picture, carried into the sheet with its corner on B(anchor).
    PrintBK_F->Pic1.Cls();
    Byouga_Blk_Call();
    Place_Picture(PrintBK_F->Pic1, Cell_At(anchor, 2));

    sheet::Worksheet& s = *Report_Sheet;
    // The text cells stand above the picture: for anchor 8 the name is in F5 and the number,
    // material, thickness and quantity are in B6 to E6.
    s.Set(anchor - 3, 6, blocks["ﾌﾞﾛｯｸ名称"].AsString(""));
    // The leading apostrophe makes the cell text, so a number like "1 - 2" is not turned into a
    // date.
    s.Set(anchor - 2, 2, "'" + blocks["単品No1"].AsString("") + " - " + vb::CStr(blocks["単品No2"].AsDouble(0)));
    s.Set(anchor - 2, 3, blocks["材質名"].AsString(""));
    s.Set(anchor - 2, 4, blocks["板厚名"].AsString(""));
    s.SetNumber(anchor - 2, 5, blocks["数量"].AsDouble(0));
    Print_Done_Block += 1;
  }

  Report_Sheet->SetActiveCell("A1");
  Report_TemplateSheet = nullptr;
  blocks.Close();
  // Thrown only after the sheet is complete and the recordset closed, so the remaining blocks are
  // already in place when the caller gets the error.
  if (!without_settings.empty()) {
    std::string names;
    for (const std::string& n : without_settings) names += (names.empty() ? "" : ", ") + n;
    throw db::Error("block items without their settings were left off the block sheet: " + names);
  }
}

}  // namespace mrx6
