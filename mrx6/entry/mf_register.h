// Registration of the round fitting or secondary-material item on InputMF_F (登録 / 修正): the item row,
// the size row, the kind's row, the angle-steel frames and the consumables, all in one transaction on
// Data_Con: any failure rolls every row back, puts the form's item numbers back as they were and tells
// the user, so the item can be registered again. Afterwards the form is set up afresh for the same kind.
//
// The form reaches these through its hooks DataMF_Save and Make_ListMF (inputmf_f_entry.h);
// MF_Records_Install points them here, once at start-up.
#pragma once

namespace mrx6 {

namespace mf_records {

// Asks "登録しますか?" or "修正しますか?" (by the caption of CB_Out), then writes the item. Cancel writes
// nothing and changes nothing.
void DataMF_Save();

}  // namespace mf_records

// Presses the group button of the form's kind and, where the kind is not the group's first, the option
// that selects it, so the form stands on that kind with its default options.
void MF_Kind_Restore();

// Points InputMF_F's registration and list hooks at the round item records.
void MF_Records_Install();

}  // namespace mrx6
