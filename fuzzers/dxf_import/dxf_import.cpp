// DXF drawings through Ruza's import: read into the primitive pool on its layers, the loose lines and arcs
// chained into outlines, every outermost outline made a part, and each part written into a shape store as
// the import window writes it. The seeds are those of the platform's reader.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "fuzzers/dxf_seeds.h"
#include "fuzzers/fuzz_support.h"
#include "nest/draw/draw_class.h"
#include "nest/dxf/dxf_reader.h"
#include "nest/dxf/dxf_state_reset.h"
#include "nest/model/parts_model.h"
#include "nest/shell/main_setting.h"
#include "nest/shell/nest_main.h"
#include "nest/shell/ruza_folders.h"
#include "platform/picture/picture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace helmcam::fuzz;
  Answer_Every_Dialog();
  nest::Reset_Nest_Dxf_State();
  nest::Register_Parts_Model_Services();
  nest::Register_Draw_Services();
  nest::SetRuzaFolders(Work_Folder());
  std::filesystem::create_directories(nest::NestFolder);
  nest::TempFolder = Work_Folder() / "Temp";
  std::filesystem::create_directories(nest::TempFolder);
  nest::MainSetting = std::make_unique<nest::T_MainSettingClass>();
  nest::MainSetting->LoadFromFile();
  nest::MainSetting->SelectMachine(1);
  nest::InitDXFRoleNames();
  const std::filesystem::path file = Put_Input("drawing.dxf", data, size);
  Read_Or_Named_Error(file, [&] {
    vb::Picture picture;
    picture.SetPictureSize(600 * 15, 400 * 15);
    nest::T_ShapeDataClass preview;
    nest::T_DrawClass sink(&picture, &preview);
    sink.SetViewSize(600, 400);
    nest::T_DXFClass reader(&sink);
    if (reader.ReadFile(file) != 0) return;
    reader.BuildParts();
    nest::T_DXFPrimitive& pool = reader.Pool();
    reader.ClearWritten();
    pool.ApplyLayerRoles();
    nest::T_ShapeDataClass out;
    for (nest::T_DXFPrimitiveData* head : pool.PartRows) {
      out.BeginParts(out.NewPartsHeader());
      (void)reader.OutputPart(out, head);
      out.EndParts();
      // An outline the import takes has an area it can hold.
      if (!std::isfinite(reader.GetPartArea(head))) std::abort();
    }
  });
  nest::MainSetting.reset();
  nest::Reset_Nest_Dxf_State();
  return 0;
}

extern "C" void HelmcamFuzzMakeSeeds(const char* dir) { helmcam::fuzz::Write_DXF_Seeds(dir); }
