// 3D描画, 展開図 and 開口入力 of Input_F: the completed item handed to the 3D viewer, the development
// window and the opening entry without being registered.
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "mrx6/common/current_job.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_frame_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/job_db.h"
#include "mrx6/common/msg_catalogue.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/entry/entry_seams.h"
#include "mrx6/entry/input_f_entry.h"
#include "mrx6/entry/registration_support.h"
#include "mrx6/shell/entry_item.h"
#include "mrx6/shell/job_header.h"
#include "mrx6/sketch/lang_spec.h"
#include "platform/db/db_error.h"
#include "platform/dialogs/msgbox.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

void Input_F_Entry::CB_3D_Click() {
  // Asked first: a shape the viewer has no model for (the branches, the tees ...) would be completed in
  // vain, and handed over it would show nothing.
  if (!Family_Rows_Of(Shape_Name).entry_sketch.view3d) {
    vb::MsgBox(UI_Language == "英語" ? "This shape cannot be drawn in 3D." : "この形状は3D描画できません。",
               vb::vbOKOnly, "ERR");
    return;
  }
  if (Figure_Ready != -1) {
    vb::MsgBox("入力を先にしてください", vb::vbOKOnly, "ERR");
    return;
  }
  if (Data3D_Open == 0) {
    vb::MsgBox("3DData.mdbを用意してください。", vb::vbOKOnly, "ERR");
    return;
  }
  Mesh3D_Mode = 0;
  const bool mesh = Family_Rows_Of(Shape_Name).mesh_model;
  int16_t mode = 0;
  // The development is handed the item as the form now holds it.
  Development_Item_Of_Entry_Form();
  if (mesh) {
    // A mesh file left from an earlier item must never reach the viewer: it goes first, and only a
    // file this development writes is shown. Mesh mode lasts for this run alone, so a later
    // development (on screen or for the Ruza hand-over) leaves the file alone.
    std::error_code ec;
    std::filesystem::remove(Mesh3D_File(), ec);
    Mesh3D_Mode = -1;
    try {
      Tenkai_Call(mode);
      Purazuma_Setup(mode);
    } catch (...) {
      Mesh3D_Mode = 0;
      throw;
    }
    Mesh3D_Mode = 0;
    if (!std::filesystem::exists(Mesh3D_File(), ec)) {
      vb::MsgBox("3D形状データを作成できませんでした。", vb::vbOKOnly, "ERR");
      return;
    }
  }
  // Nothing written means no item of ours in 3DData.mdb: the viewer would show another one.
  if (!Data3D_Save(Sizes(), mode)) return;
  try {
    Last_3D_NyuryokuID();
  } catch (const db::Error& e) {
    vb::MsgBox(e.what(), vb::vbOKOnly, "ERR");
    return;
  }
  std::vector<std::string> args{vb::Format(Data3D_No, "0")};
  if (mesh) args.push_back("1");
  Viewer_Start(args);
}

void Input_F_Entry::CB_Tenkai_Click() {
  vb::Form* window = Purazuma_F_Show();
  // Without a development window the entry form must stay usable: nothing would enable it again.
  if (window == nullptr) return;
  Target_Form = window;
  Tenkai_Bun_No = 1;
  Handover_Running = 0;
  for (int16_t end = 1; end <= 4; ++end) {
    Mekura_End[end].Blanked = CK_Mekura[static_cast<int16_t>(end - 1)].Value == vb::vbChecked;
    Mekura_End[end].Joint = Stored_Name(kJointMethods, CB_Kuti[static_cast<int16_t>((end - 1) * 3)]);
  }
  // The development is handed the item as the form now holds it: a check may have repaired its sizes
  // since the item was last classified.
  Development_Item_Of_Entry_Form();
  int16_t mode = 0;
  Tenkai_Call(mode);
  Purazuma_Setup(mode);
  Enabled = false;
  window->Enabled = true;
}

void Input_F_Entry::CB_Kaikou_Click() {
  if (Figure_Ready != -1) {
    Msg_Show(75);
    Entry_Focus(Size[26]);
    return;
  }
  const bool end_in_tfd = CB_Kuti[0].Text == Word_In_TFD || CB_Kuti[3].Text == Word_In_TFD;
  const Opening_Entry rule = Family_Rows_Of(Shape_Name).opening_entry;
  if (MRX_Flag == -1 && rule.no_inner_tfd_mrx && end_in_tfd) {
    Msg_Show(76);
    Entry_Focus(Size[26]);
    return;
  }
  if (rule.chosen_faces) UtiTomoMen_Kaikou = 1;
  Enabled = false;
  // Without an opening form nothing would enable the entry form again.
  if (!Kaikou_Call(Size_Block, 0)) Enabled = true;
}

}  // namespace mrx6
