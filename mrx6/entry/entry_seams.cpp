#include "mrx6/entry/entry_seams.h"

#include "mrx6/shell/start_f.h"

namespace mrx6 {

std::function<void(Item_Size&, int16_t&)> DataKaku_Save;
std::function<void(Item_Size&, int16_t)> DataKaku_Save_Ren;
std::function<void(Item_Size&, int16_t&)> Mekura_Save;
std::function<bool(Item_Size&, int16_t&)> Data3D_Save;
std::function<void(const std::shared_ptr<Item_Size>&, int16_t&)> DataSelect_Make_List;
int16_t Touroku_Done = 0;

std::function<bool(const std::shared_ptr<Item_Size>&, int16_t)> Kaikou_Call;
std::function<bool(const std::vector<std::string>&)> Viewer_Start;

bool Glimmark_Start(const std::vector<std::string>& args) { return Suite_Program_Start("glimmark", args); }

void Entry_Seams_Install() { Viewer_Start = Glimmark_Start; }

namespace {

// The seams to the libraries above the entry do nothing until the program's start-up points them.
void Stand_Ins() {
  DataKaku_Save = [](Item_Size&, int16_t&) { Touroku_Done = 0; };
  DataKaku_Save_Ren = [](Item_Size&, int16_t) {};
  Mekura_Save = [](Item_Size&, int16_t&) {};
  Data3D_Save = [](Item_Size&, int16_t&) { return false; };
  DataSelect_Make_List = [](const std::shared_ptr<Item_Size>&, int16_t&) {};
  Kaikou_Call = [](const std::shared_ptr<Item_Size>&, int16_t) { return false; };
}

// The stand-ins hold from the start of the run.
const bool seams_ready = (Stand_Ins(), true);

}  // namespace

void Reset_Entry_Seams_State() {
  Stand_Ins();
  Touroku_Done = 0;
  Entry_Seams_Install();
}

}  // namespace mrx6
