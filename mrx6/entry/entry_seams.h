// Where the entry form hands an item on to the parts of MRX6 that come after it: the square-item
// records (writing the item, its closing plates, its consecutive pieces and its 3D rows; re-selecting the
// shape; the item list), the opening forms and the 3D viewer. The development run and window, which the
// development reads as well, have their hooks in mrx6/common/development_seams.h, included here.
//
// Each service is a hook named as the procedure it stands for; the module that implements it points it
// there at start-up (the item records do so in Item_Records_Install). Until then a hook does nothing
// visible, and one whose result the form relies on reports "not available" (false or Touroku_Done
// cleared), so the form never takes an item as written or a viewer as started when nothing happened.
// Tests point the hooks at recorders.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "mrx6/common/development_seams.h"
#include "mrx6/common/figure_state.h"  // Item_Size

namespace mrx6 {

// ---- Square-item records.

// Each records hook is handed the sizes of the item it writes: the block of the form the item is on.

// Writes the item on Input_F as a new item (caption 登録) or over the stored one (修正), after asking
// message 34 or 35 unless No_Confirm (entry_state.h) is set; on Cancel it clears Touroku_Done.
// Sets Nyuryoku_ID, clears Koubai_New_Entry, re-selects the shape with Silent_Check set, restores
// the 登録 caption and empties the free text unless it is kept. Default: writes nothing and clears
// Touroku_Done.
extern std::function<void(Item_Size& sizes, int16_t& mode)> DataKaku_Save;
// Writes one item per row of Renzoku_Rows (as many rows as the quantity box of Input_F gives), with the
// closing plates of every piece when the flag is -1. Default: writes nothing.
extern std::function<void(Item_Size& sizes, int16_t mekura)> DataKaku_Save_Ren;
// Writes one closing-plate item for each ticked CK_Mekura, under Kanren_No and Tanpin2_First.
// Default: nothing.
extern std::function<void(Item_Size& sizes, int16_t& mode)> Mekura_Save;
// Writes the item on Input_F into 3DData.mdb as a new item. True when written; default false.
extern std::function<bool(Item_Size& sizes, int16_t& mode)> Data3D_Save;
// Lists the job's square items on the item list DataSelect_F, from which one is loaded back into `sizes`
// (the entry form's block) for modification or deleted. Default: nothing.
extern std::function<void(const std::shared_ptr<Item_Size>& sizes, int16_t& mode)> DataSelect_Make_List;

// -1 from the moment 登録 hands the item to DataKaku_Save; the writer clears it when the user cancels.
extern int16_t Touroku_Done;

// ---- Openings.

// Opens the opening entry (the form named by Kaikou_Form, enabled) for the item on Input_F, of the
// sizes `sizes` (the entry form's block, which the opening form keeps while it is open); the opening form
// enables Input_F again when it closes. True when a form opened; default false.
extern std::function<bool(const std::shared_ptr<Item_Size>& sizes, int16_t mode)> Kaikou_Call;

// ---- 3D viewer.

// Starts the viewer with its command line as an argument list. True when it started; a viewer that
// cannot start has been reported to the user. Empty until Entry_Seams_Install points it at Glimmark_Start.
extern std::function<bool(const std::vector<std::string>& args)> Viewer_Start;
// Starts the suite's viewer, glimmark, maximised in the home folder without waiting for it (found as
// Suite_Program_Start finds it); a viewer that cannot be found or started is reported in a message box
// naming it, and the result is false.
bool Glimmark_Start(const std::vector<std::string>& args);
// Points Viewer_Start at Glimmark_Start: the program's start-up and the reset below both call it.
void Entry_Seams_Install();

// Every hook back to its default and every value above back to its start.
void Reset_Entry_Seams_State();

}  // namespace mrx6
