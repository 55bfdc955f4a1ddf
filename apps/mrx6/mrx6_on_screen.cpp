#include "apps/mrx6/mrx6_on_screen.h"

#include <cstdio>

#include "mrx6/development/tenkai_settings_install.h"
#include "mrx6/entry/input_f_entry.h"
#include "mrx6/entry/item_register.h"
#include "mrx6/entry/kaikou_f_entry.h"
#include "mrx6/figures/branch_figure_registry.h"
#include "mrx6/figures/elbow_figure_registry.h"
#include "mrx6/figures/fitting_store_figures.h"
#include "mrx6/figures/s_pipe_figure.h"
#include "mrx6/figures/satellite_figures.h"
#include "mrx6/figures/wrap_figures.h"
#include "mrx6/handover/handover_install.h"
#include "mrx6/handover/select_nest_f.h"
#include "mrx6/reports/print_f_entry.h"
#include "mrx6/shell/start_f.h"
#include "mrx6/view3d/skan_mesh_install.h"
#include "platform/files/paths.h"
#include "platform/forms/runtime.h"
#include "platform/qt/qt_application.h"

namespace mrx6 {

int Run_On_Screen(int& argc, char** argv) {
  // The entry form is built with the entry's procedures attached.
  Input_F_Install();
  // The figures stand above the checks that call them, so the program puts them in the table.
  Register_Elbow_Figures();
  Register_Branch_Figures();
  Register_Wrap_Figures();
  Register_SPipe_Figures();
  Register_Satellite_Figures();
  Register_Fitting_Figures();
  // 登録 and 3D描画 of the entry form write through the item records.
  Item_Records_Install();
  // 開口入力 of the entry form opens the opening form.
  Kaikou_F_Install();
  // The start-up, the menu and the database form open and copy 展開Data.mdb through the settings store.
  Tenkai_Settings_Install();
  // The S-pipe development hands its solved curve to the mesh builders under the 3D command.
  SKan_Mesh_Install();
  Handover_Install();
  // Ruza is started with the arguments MRX6 was started with.
  Mrx6_Args.assign(argv + 1, argv + argc);
  // The main menu's report button fills and shows the report menu with its procedures.
  Print_F_Install();
  vb::App.Path = vb::HomeFolder().string();
  vb::App.EXEName = "mrx6";
  // 終了 and the menu's close end the run on screen: the event loop stops and every form goes.
  End_Program = [] {
    Program_Ended = true;
    vb::EndQtApplication();
  };
  bool started = false;
  const vb::QtRunResult run = vb::RunQtApplication(argc, argv, [&started] {
    Start_F_Form& menu = *Start_F;
    if (!menu.Form_Initialize()) {  // the user has been told why
      vb::EndQtApplication();
      return;
    }
    menu.Show();
    started = true;
  });
  if (!run.error.empty()) std::fprintf(stderr, "MRX6: %s\n", run.error.c_str());
  if (run.exit_code != 0) return run.exit_code;
  return started ? 0 : 1;
}

}  // namespace mrx6
