// What the sheet windows and the new-sheet dialog ask of the sheet list window, which owns the sheets,
// and of the part list, which owns the parts. The lists point these at their own operations when they are
// built; until then they are empty and the callers do nothing (a new sheet cannot be had).
#pragma once
#include <cstdint>
#include <functional>

#include "nest/shape/shape_record.h"

namespace nest {

class T_DuctSheetDataClass;

struct Sheet_List_Seams {
  // TfrmDuctSheetList::GetFreeSheet: a sheet for the current machine, or null when none can be had.
  std::function<T_DuctSheetDataClass*()> GetFreeSheet;
  // TfrmDuctSheetList::NextSheetNumber: the number the next sheet shows in its name.
  std::function<int32_t()> NextSheetNumber;
  // TfrmDuctSheetList::OpenNewSheet: the sheet gets its window and row and loads its machine setting.
  std::function<void(T_DuctSheetDataClass*)> OpenNewSheet;
  // TfrmDuctSheetList::SelectSheet: the sheet becomes the current one (row selected, property window).
  std::function<void(T_DuctSheetDataClass*)> SelectSheet;
  // TfrmDuctSheetList::SheetWindowClosed: the sheet's window closed.
  std::function<void(T_DuctSheetDataClass*)> SheetWindowClosed;
};
extern Sheet_List_Seams Sheet_List;

struct Parts_List_Seams {
  // TfrmDuctPartsList::SelectPartOfRecord: the row of the part picked on a sheet is chosen and the
  // property window shows the piece where it lies (none: no row chosen).
  std::function<void(ShapeRecord record)> SelectPartOfRecord;
};
extern Parts_List_Seams Parts_List;

void Reset_Sheet_List_Seams_State();

}  // namespace nest
