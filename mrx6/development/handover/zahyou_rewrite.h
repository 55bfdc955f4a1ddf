// The cut-path form of 座標.dat for Ruza. Before a transfer the appended coordinate streams are rewritten
// entry by entry: only the entries Ruza knows survive, arcs and circles become runs of short line segments
// whose first and last segments carry the curve marks 256 and 512, small round holes get the pierce
// commands (10, 4) before and (11, 0) after them, and for the VA-ZIV transfer the first line after every
// contour start carries the mark 2048. 座標CAD.dat keeps the streams as appended.
//
// The rewrite never leaves a half-written file: the new stream goes into the working copy コピー座標.dat,
// which then replaces 座標.dat in one rename; a failure on the way leaves 座標.dat as it was. A stream
// that ends without its end mark 255.0 is converted up to its last whole piece and closed with the mark.
#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/text/error.h"

namespace mrx6 {

// The shape name of each developed part by its running part number (the number after code 98 in the
// streams, Double 1 of the kind record). Both rewrites look the name up at each part header; a number
// with no entry gives the empty name. Both the nest hand-over and the VA-ZIV transfer read it from
// 種類.dat (Syurui_Read).
extern std::map<int32_t, std::string> Syurui_Table;
// The stored item (入力ＩＤ, Double 3 of the kind record) of each developed part by the same number.
extern std::map<int32_t, double> Syurui_Items;

// A part of 座標.dat the rewrite cannot turn into cut paths (an arc no arc-division setting covers, an
// arc without sweep): the development's reason, with the stored item of the part, 0 when 種類.dat names
// none, so that the user is told which item to correct.
class Zahyou_Part_Error : public helmcam::Error {
 public:
  Zahyou_Part_Error(double item, const std::string& reason) : helmcam::Error(reason), item_(item) {}
  double Item() const { return item_; }

 private:
  double item_;
};

// Reads every kind record of 種類.dat in the work folder Nest_Folder up to its end mark and enters the
// shape name of its shape id (Kei_Name_List) under its running part number. A missing or empty file
// leaves the table empty.
void Syurui_Read();

// Rewrites 座標.dat of Nest_Folder into the cut-path form, then hands the files over (NestData_Handover).
// Zahyou_Rewrite serves the nest hand-over form, Zahyou_Rewrite_Nest the main menu's VA-ZIV NEST転送,
// which also marks the first line after each contour start. A control-panel kind (Seigyoban_Kind) other
// than 0 or 1 cannot be written: the user is told, nothing is changed and nothing handed over (false).
// A file that cannot be read or written raises vb::FileError with 座標.dat untouched. True when rewritten.
//
// The VA-ZIV transfer hands over what the development window appended, maybe under other settings: an
// item with a part it cannot write as cut paths is first taken out of all nine files and named to the
// user with its reason (Handover_Left_Out_Tell), and the rest is rewritten and handed over; when no item
// is left nothing is written and the result is false. The nest hand-over checks each item before it
// appends it (Zahyou_Item_Check), so its rewrite meets no such part; one it met would end it.
bool Zahyou_Rewrite();
bool Zahyou_Rewrite_Nest();

// Whether the item just developed (parts 1 to Part_Count(0) of the item streams) can be written as cut
// paths, as the rewrite will write them: a part it cannot write raises Zahyou_Part_Error with the
// development's reason (item 0), before anything of the item is appended. Nothing else changes; a control
// panel kind the rewrite refuses is left to the rewrite.
void Zahyou_Item_Check();

// Tells the user in one box the items a hand-over leaves out, each as its name and the reason it gave
// (none when the reason is empty). Nothing when there are none.
void Handover_Left_Out_Tell(const std::vector<std::pair<std::string, std::string>>& items);

// Copies the files for Ruza into a new NESTData folder; the hand-over points it there. Default: nothing.
extern std::function<void()> NestData_Handover;

// Called with the path of the finished working copy just before it replaces 座標.dat: tests throw from
// it to break a rewrite. Empty in the program.
extern std::function<void(const std::filesystem::path&)> Zahyou_Write_Check;

void Reset_Tenkai_Zahyou_Rewrite_State();

}  // namespace mrx6
