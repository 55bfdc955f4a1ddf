// Registration of the square item on Input_F (登録 / 修正): the header row, the part rows, the
// development settings row and, from the 登録 button, the closing plates, all in one transaction on
// Data_Con: any failure rolls every row back, puts the entry form's numbers back as they were and tells
// the user, so the item can be registered again. Continuous registration writes one item per row of
// Renzoku_Rows, all copies in one transaction.
//
// The entry form reaches these through its hooks in entry_seams.h (DataKaku_Save, DataKaku_Save_Ren,
// Mekura_Save, Data3D_Save); Item_Records_Install points the hooks here, once at start-up.
#pragma once
#include <cstdint>
#include <string_view>

#include "mrx6/common/figure_state.h"     // Item_Size
#include "mrx6/entry/shape_reselect.h"  // Shape_Reselect, run after every registration
#include "platform/text/error.h"

namespace mrx6 {

namespace kaku_records {

// Registers or modifies the form's item (by the caption of CB_Out), of the sizes `sizes` (the block the
// form was handed), asking message 34 / 35 unless No_Confirm is set or the program drives the form. Cancel or a failure leaves Touroku_Done 0 and the
// database as it was. When the 登録 button registers an item with a ticked closing-plate box, its
// plates are written in the same transaction.
void DataKaku_Save(Item_Size& sizes);
// Registers one new item per entry of Renzoku_Rows (as many as the quantity box gives, at most 301),
// each of quantity 1, with its closing plates when `mekura` is -1; every copy starts from `sizes`, which
// hold the item again afterwards.
void DataKaku_Save_Ren(Item_Size& sizes, int16_t mekura);
// Writes the closing plates of Kanren_No's item in a transaction of their own (the 登録 handler's
// call after DataKaku_Save is skipped when DataKaku_Save has written them already).
void Mekura_Save_Alone(Item_Size& sizes);

}  // namespace kaku_records

// The end-plate split of the development window goes into L1 and L2 of the size row (slots 12 and 13 of
// `sizes`), where the loader and the 3D viewer read it back.
void Keep_Tuma_Split(Item_Size& sizes);

// Points the entry form's hooks at the item records.
void Item_Records_Install();

// Tells the user that `what` failed and why (message box of the dialog host).
void Item_Record_Failed(std::string_view what, const helmcam::Error& e);

void Reset_Item_Register_State();

}  // namespace mrx6
