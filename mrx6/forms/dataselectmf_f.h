// DataSelectMF_F (副資材データ　修正・削除): the list of the current job's round fittings and
// secondary-material items, with the column headings over it and the buttons 選　択, 削　除 and 戻　る. The
// round item records (mrx6/entry) build it as their DataSelectMF_F_Entry, which attaches the event
// procedures; here are the controls and their places.
#pragma once
#include "platform/forms/form.h"

namespace mrx6 {

class DataSelectMF_F_Form : public vb::Form {
 public:
  DataSelectMF_F_Form();

  vb::ListBox List_Data{this, "List_Data"};
  vb::CommandButton CB_Load{this, "CB_Load"};  // "選　択"
  vb::CommandButton CB_Del{this, "CB_Del"};    // "削　除"
  vb::CommandButton CB_Exit{this, "CB_Exit"};  // "戻　る"
  // Column headings 0 and 3-8 (1 and 2 are not used by this list).
  vb::ControlArray<vb::Label> Label1{this, "Label1", {0, vb::Range(3, 8)}};
};

// The layout the item lists share: the headings 3, 4, 0, 7, 6, 5, 8 in the order of the list's columns,
// the list, and the three buttons at the foot (select, delete, return) with their captions.
void Item_List_Lay_Out(vb::ControlArray<vb::Label>& headings, vb::ListBox& list, vb::CommandButton& load,
                       vb::CommandButton& del, vb::CommandButton& exit);

inline auto& DataSelectMF_F = vb::DefaultInstance<DataSelectMF_F_Form>("DataSelectMF_F");

}  // namespace mrx6
