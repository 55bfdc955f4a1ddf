#include "mrx6/program/program_install.h"

#include "mrx6/development/core/item_setup.h"
#include "mrx6/development/install.h"
#include "mrx6/entry/entry_seams.h"
#include "mrx6/entry/input_f_entry.h"
#include "mrx6/entry/item_register.h"
#include "mrx6/entry/kaikou_f_entry.h"
#include "mrx6/figures/box_figure.h"
#include "mrx6/figures/branch/figure_registry.h"
#include "mrx6/figures/deformed_box_figure.h"
#include "mrx6/figures/elbow/figure_registry.h"
#include "mrx6/figures/fitting_store_figures.h"
#include "mrx6/figures/hood_sleeve_figures.h"
#include "mrx6/figures/plate_figures.h"
#include "mrx6/figures/s_pipe/s_pipe_figure.h"
#include "mrx6/figures/satellite_figures.h"
#include "mrx6/figures/straight_figure.h"
#include "mrx6/figures/beam_wrap/wrap_figures.h"
#include "mrx6/handover/handover_install.h"
#include "mrx6/handover/select_nest_f.h"
#include "mrx6/reports/print_f_entry.h"
#include "mrx6/view3d/skan_mesh_install.h"

namespace mrx6 {

void Install_MRX6() {
  // The entry form is built with the entry's procedures attached; its 3D button starts the viewer.
  Input_F_Install();
  Entry_Seams_Install();
  // The figures stand above the checks that call them, so the program puts them in the table.
  Register_Elbow_Figures();
  Register_Branch_Figures();
  Register_Wrap_Figures();
  Register_SPipe_Figures();
  Register_Satellite_Figures();
  Register_Straight_Figures();
  Register_Box_Figures();
  Register_Deformed_Box_Figures();
  Register_Plate_Figures();
  Register_Hood_Sleeve_Figures();
  Register_Fitting_Figures();
  // 登録 and 3D描画 of the entry form write through the item records.
  Item_Records_Install();
  // 開口入力 of the entry form opens the opening form.
  Kaikou_F_Install();
  // The development: the settings store, the size set-up of each part, the markings and the window.
  Tenkai_Settings_Install();
  Tenkai_Item_Setup_Install();
  // The S-pipe development hands its solved curve to the mesh builders under the 3D command.
  SKan_Mesh_Install();
  // The transfer to Ruza, and the fabrication outputs of the transfer form as they stand until their
  // library is built.
  Handover_Install();
  SelectNest_Install();
  // The main menu's report button fills and shows the report menu with its procedures.
  Print_F_Install();
}

}  // namespace mrx6
