// Ruza's window layout file (Ruza.ini): opened as at start-up, and a settings window laid out from it as
// the window does when it loads (its placement and docking, its page control and category panels), with
// the column widths and dock streams read as the lists read them. Seeds: layouts Ruza wrote itself.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "fuzzers/fuzz_support.h"
#include "nest/shell/global_setting_form.h"
#include "nest/shell/layout_file.h"
#include "nest/shell/shell_state_reset.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace helmcam::fuzz;
  Answer_Every_Dialog();
  nest::Reset_Nest_Shell_State();
  const std::filesystem::path file = Put_Input("Ruza.ini", data, size);
  Read_Or_Named_Error(file, [&] {
    nest::OpenLayoutFile(file);
    nest::Tfrm全体設定 settings;
    settings.Name = "frm全体設定";
    (void)nest::LoadDockState(settings);
    nest::LoadControlLayout(settings.PageControl, settings.Name);
    for (vb::Frame* c : {&settings.CategoryPanel_全体, &settings.CategoryPanel_シート, &settings.CategoryPanel_ネスティング}) {
      nest::LoadControlLayout(*c, settings.Name);
    }
    // A place or a size the layout gives a window or a control is one a screen can show.
    for (const vb::Control* c : std::initializer_list<const vb::Control*>{&settings.PageControl, &settings.CategoryPanel_全体,
                                                                          &settings.CategoryPanel_シート,
                                                                          &settings.CategoryPanel_ネスティング}) {
      for (double v : {c->Left.get(), c->Top.get(), c->Width.get(), c->Height.get()})
        if (!std::isfinite(v)) std::abort();
    }
    for (double v : {settings.Left.get(), settings.Top.get(), settings.Width.get(), settings.Height.get()})
      if (!std::isfinite(v)) std::abort();
    (void)nest::LoadListViewColumnWidths("frmDuctPartsList", "ListView", 12);
    (void)nest::LoadStringGridColumnWidths("frmDuctSheetList", "StringGrid", {50, 60, 70});
    if (nest::LayoutFile) {
      for (const std::string& section : nest::LayoutFile->Sections()) {
        for (const std::string& key : nest::LayoutFile->Keys(section)) {
          (void)nest::ReadLayoutStream(section, key);
          (void)nest::ReadLayoutInteger(section, key, 0);
        }
      }
    }
    nest::FreeLayoutFile();
  });
  nest::Reset_Nest_Shell_State();
  return 0;
}

// The seeds, made by Ruza's own writer: a settings window's layout moved and docked, with list columns and
// the dock panel's description.
extern "C" void HelmcamFuzzMakeSeeds(const char* dir) {
  const std::filesystem::path file = std::filesystem::path(dir) / "layout.ini";
  std::filesystem::remove(file);
  nest::Reset_Nest_Shell_State();
  nest::OpenLayoutFile(file);
  nest::Tfrm全体設定 settings;
  settings.Name = "frm全体設定";
  settings.Move(300, 450, 12000, 11100);
  nest::SaveDockState(settings);
  nest::SaveControlLayout(settings.PageControl, settings.Name);
  for (vb::Frame* c : {&settings.CategoryPanel_全体, &settings.CategoryPanel_シート, &settings.CategoryPanel_ネスティング}) {
    nest::SaveControlLayout(*c, settings.Name);
  }
  nest::SaveColumnWidths("frmDuctPartsList", "ListViewListColumn", {40, 120, 80, 60});
  nest::WriteLayoutStream("MyPanel", "DockData", nest::kDefaultMyPanelDockData);
  nest::CloseLayoutFile(true);
  nest::Reset_Nest_Shell_State();
}
