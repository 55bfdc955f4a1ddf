// The hand-over of the selected square items of the current job: each one is read from its rows in the
// job database (Item_Of_Stored), developed as that item and appended to the development files of the work
// folder; then the coordinate file is rewritten and the files handed over; only then are the items that
// arrived flagged as transferred, all in one transaction. What the development still takes from the entry
// side beside the item (the top and bottom offsets its figure works out, the directions and division
// counts its checks set) comes from loading the item into the entry form, drawn for no one.
//
// An item that cannot be read or developed is skipped: it is named to the user with the reason, its entry
// is deselected and its flag stays unset. A hand-over whose files did not arrive sets no flag and reports false, so no
// Ruza is started on it.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "mrx6/common/item.h"

namespace mrx6 {

// The marking texts of the stored square item `id` before its development, by the marking setting
// 系統名表示: 0 labels the parts with 単品番号2 alone and drops the system name and its separator
// (KeitouNo_Hyphen, until the marking settings are loaded again); 1 with 単品番号1, the separator and
// 単品番号2, the system name being 単品番号1; any other value leaves the label and system name. In every
// case 単品番号2 as a number, the free text 単品予備 (Free_Text), the job's site name, the quantity and the id.
void NestItem_Marking_Texts(double id);
// After the item's classification, the connection sizes (共板 and other) of the handed-over `item`: the
// shape settings' straight-duct sizes with 内共板 at end 1 or end 2 (the development's joints of the ends),
// whatever the shape, and for the item's shapes joined as ducts; none for the others.
void Handover_Connection_Sizes(const Item& item);

// The items skipped by the last Nest_Items_Handover, each as its item numbers (or its 入力ＩＤ when its
// row is gone).
extern std::vector<std::string> NestItem_Skipped;
// Beside each skipped item, the reason its development gave (Tenkai_Error_Text), or that its rows are
// incomplete and why.
extern std::vector<std::string> NestItem_Skip_Reasons;

// Empties the work folder (NestData_Clear) and the per-part shape table, develops every selected square
// entry of Nest_Item_List in list order, rewrites and hands over the files (Zahyou_Rewrite, which ends in
// the hand-over), and flags the items that arrived (NestFlag_Set 1). True when Ruza may be started.
// Every failure is told to the user here.
bool Nest_Items_Handover();

// The hand-over without the flags, for a drawing made of it: the items are flagged (Nest_Items_Flag) only
// once the drawing stands, so that a failure or a kill before it leaves them to be sent again.
bool Nest_Items_Handover_Unflagged();

// Flags every entry still selected in Nest_Item_List as sent, in one transaction; a database that refuses
// is told to the user. True when flagged.
bool Nest_Items_Flag();

// The same for the maker's CAD program, which reads the development files of the work folder itself:
// the selected items are developed and flagged, with no coordinate rewrite and no hand-over folder.
// True when the program may be started.
bool Nest_Items_Develop();

// Takes back the flags of the last hand-over or development when the program it was for could not be
// started: every entry still selected in Nest_Item_List is unflagged in one transaction. A database that
// refuses is told to the user, the flags then as they were.
void Nest_Items_Unflag();

void Reset_Nest_Transfer_State();

}  // namespace mrx6
