#include "mrx6/program/program_install.h"

#include "mrx6/cadlink/cadlink_install.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/development/core/item_setup.h"
#include "mrx6/development/install.h"
#include "mrx6/development_window/install.h"
#include "mrx6/entry/entry_seams.h"
#include "mrx6/entry/input_blk_k_f_entry.h"
#include "mrx6/entry/input_f_entry.h"
#include "mrx6/entry/inputmf_f_entry.h"
#include "mrx6/entry/item_register.h"
#include "mrx6/entry/kaikou_f_entry.h"
#include "mrx6/forms/entry_sizes.h"
#include "mrx6/handover/handover_install.h"
#include "mrx6/handover/select_nest_f.h"
#include "mrx6/reports/print_f_entry.h"
#include "mrx6/transfers/writers/catalogue.h"
#include "mrx6/transfers/job_select.h"
#include "mrx6/transfers/mrx4_select.h"
#include "mrx6/view3d/khen_eru_mesh_install.h"
#include "mrx6/view3d/skan_mesh_install.h"

namespace mrx6 {

void Install_MRX6() {
  // The sizes of the item being entered: one block the entry forms share, made here beside them.
  Entry_Sizes_Hand();
  // The entry form is built with the entry's procedures attached; its 3D button starts the viewer.
  Input_F_Install();
  Entry_Seams_Install();
  // The secondary-material form likewise, with the main menu's two services of it.
  InputMF_F_Install();
  // The block form likewise.
  Input_Blk_K_F_Install();
  // Every shape family: its checks, its figures (they stand above the checks that call them) and its
  // development procedures, one installer per family.
  Install_Catalogue();
  // 登録 and 3D描画 of the entry form write through the item records.
  Item_Records_Install();
  // 開口入力 of the entry form opens the opening form.
  Kaikou_F_Install();
  // The development: the settings store, the size set-up of each part, the markings and the window.
  Tenkai_Settings_Install();
  Development_Window_Install();
  Tenkai_Item_Setup_Install();
  // The S-pipe development hands its solved curve to the mesh builders under the 3D command.
  SKan_Mesh_Install();
  // The angle elbows hand their plan to the variable-elbow mesh builders alike.
  KhenEru_Mesh_Install();
  // The transfer to Ruza, and the fabrication outputs of the transfer form (DXF drawing, line data).
  Handover_Install();
  SelectNest_Install();
  // The main menu's report button fills and shows the report menu with its procedures.
  Print_F_Install();
  // The main menu's CADLink button opens the CAD-link source window.
  CADLink_Install();
  // The MRX4 transfer writes each item through the record writer of its shape.
  mrx4::Install_MRX4_Writers();
  // The main menu's MRX4転送 lists the transfer groups of the job; the transfer form runs them.
  MRX4_Select_Install();
  // トヴァン転送 of the main menu and 物件㎡一覧 of the report menu open the date-range job selection.
  Job_Select_Install();
}

}  // namespace mrx6
