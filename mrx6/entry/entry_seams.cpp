#include "mrx6/entry/entry_seams.h"

#include <filesystem>

#include "mrx6/shell/start_f.h"
#include "platform/files/paths.h"

namespace mrx6 {

std::function<void(int16_t&)> DataKaku_Save;
std::function<void(int16_t)> DataKaku_Save_Ren;
std::function<void(int16_t&)> Mekura_Save;
std::function<bool(int16_t&)> Data3D_Save;
std::function<void(int16_t&)> DataSelect_Make_List;
int16_t Touroku_Done = 0;

std::function<void(int16_t&)> Tenkai_Call;
std::function<void(int16_t&)> Purazuma_Setup;
std::function<void(int16_t&)> Heibei_Calc;
std::function<vb::Form*()> Purazuma_F_Show;
std::array<Mekura_End_Rec, 5> Mekura_End;
int16_t Tenkai_Bun_No = 1;
int16_t Handover_Running = 0;
int16_t Mesh3D_Mode = 0;

std::function<bool(int16_t)> Kaikou_Call;
std::function<bool(const std::vector<std::string>&)> Viewer_Start;

int16_t Seigyoban_Kind = 0;

std::filesystem::path Mesh3D_File() { return vb::HomeFolder() / "InputData.txt"; }

bool Glimmark_Start(const std::vector<std::string>& args) { return Suite_Program_Start("glimmark", args); }

void Entry_Seams_Install() { Viewer_Start = Glimmark_Start; }

namespace {

// The seams to the libraries above the entry do nothing until the program's start-up points them.
void Stand_Ins() {
  DataKaku_Save = [](int16_t&) { Touroku_Done = 0; };
  DataKaku_Save_Ren = [](int16_t) {};
  Mekura_Save = [](int16_t&) {};
  Data3D_Save = [](int16_t&) { return false; };
  DataSelect_Make_List = [](int16_t&) {};
  Tenkai_Call = [](int16_t&) {};
  Purazuma_Setup = [](int16_t&) {};
  Heibei_Calc = [](int16_t&) {};
  Purazuma_F_Show = []() -> vb::Form* { return nullptr; };
  Kaikou_Call = [](int16_t) { return false; };
}

// The stand-ins hold from the start of the run.
const bool seams_ready = (Stand_Ins(), true);

}  // namespace

void Reset_Entry_Seams_State() {
  Stand_Ins();
  Touroku_Done = 0;
  Mekura_End = {};
  Tenkai_Bun_No = 1;
  Handover_Running = 0;
  Mesh3D_Mode = 0;
  Seigyoban_Kind = 0;
  Entry_Seams_Install();
}

}  // namespace mrx6
