// The list sheets of the report workbook and the block single-item sheet: what the shop orders and
// prices from. Each procedure prepares its sheet from the template (Report_CopyRows), writes the job
// header (Report_JobHeader) and lists the current job's items of the chosen input dates. A failure it
// does not absorb is thrown to the report run, which records it (message 30); what was written stays.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace mrx6 {

// "単品図_ﾌﾞﾛｯｸ": one area per block item of the chosen dates, two to a page, each with its kind, number,
// material, thickness, quantity and its sketch drawn on PrintBK_F.Pic1. A block whose settings are
// missing is left out and reported at the end.
void Report_TanpinBlock();

// "ﾀﾞｸﾄ㎡ﾘｽﾄ" (kind 0, the perimeter area) or "ﾀﾞｸﾄ㎡ﾘｽﾄ(ﾌﾟﾗｽﾞﾏ)" (kind 1, the developed-sheet area): one
// line per square item, the members of a block of one shape on one line, the product area x quantity in
// its plate-thickness column, and the total line.
void Report_DuctM2List(int16_t kind);
// "ﾀﾞｸﾄ㎡比較ﾘｽﾄ": both areas side by side, each with its own thickness columns.
void Report_DuctM2Compare();

// "丸ﾀﾞｸﾄﾘｽﾄ": the round sheet-metal items summed per kind over the chosen dates, then the flexible ducts
// per kind, length and date, under the port-lettering legend.
void Report_MaruDuctList();
// Draws the legend of the round duct list on PrintPlus_F.Pic_Maru.
void Maru_Legend_Draw();

// "定尺ﾘｽﾄ": the standard-length straight ducts, a line per block, and the totals of quantity and area.
void Report_TeisyakuList();

// The consumables of the square items ("消耗品ﾘｽﾄ") and of the round and secondary items
// ("消耗品ﾘｽﾄ(丸副資材)"), counted over the items of the chosen dates only.
void Report_ShoumouList();
void Report_ShoumouMaruList();

// What the square consumables list lays out: the totals of the chosen dates (when there are such items)
// and the packing, flange and guide sizes with their counts.
struct Shoumou_Packing {
  std::string material, size;
  double total_mm = 0;
};
struct Shoumou_Size {
  double a = 0, b = 0, count = 0;
};
struct Shoumou_Kaku_Sets {
  bool totals = false;
  double bolts = 0, clips = 0, hex = 0, corners = 0, rivets = 0;
  std::vector<Shoumou_Packing> packing;
  std::vector<Shoumou_Size> flanges, guides;
};
// Writes the lines of the square consumables list onto the prepared sheet, from row 6.
void Shoumou_Kaku_Write(const std::string& material, const Shoumou_Kaku_Sets& sets);

// Points the report run's sheet slots at these procedures.
void Report_Lists_Install();

}  // namespace mrx6
