/*
 * Holds the hooks and shared values through which callers reach the development, so their state
 * lasts for the whole run. The five hooks set by Development_Stand_Ins are callable before
 * start-up finishes, because the constant at the end runs it during static initialisation. That
 * constant must stay below the hook definitions, since initialisation follows their order here.
 */
#include "mrx6/common/development_seams.h"

#include <cstddef>

#include "mrx6/common/item.h"
#include "platform/files/paths.h"

namespace mrx6 {

std::function<void(int16_t&)> Tenkai_Call;
std::function<void(int16_t&)> Purazuma_Setup;
std::function<void(int16_t&)> Heibei_Calc;
std::function<std::string(const Item&)> Tenkai_Not_Laid;
std::function<vb::Form*()> Purazuma_F_Show;
std::function<void(const std::string&)> HazeSiro_Set;
std::array<Mekura_End_Rec, 5> Mekura_End;
int16_t Tenkai_Bun_No = 1;
int16_t Handover_Running = 0;
int16_t Mesh3D_Mode = 0;

int16_t Seigyoban_Kind = 0;

void Mekura_Ends_Set(const Item& item) {
  // The item's ends count from 0 and the record from 1, so ends[0] fills Mekura_End[1]; element 0
  // is left alone.
  for (std::size_t end = 1; end <= 4; ++end) {
    const Item_End& e = item.ends[end - 1];
    Mekura_End[end].Blanked = e.blanked;
    Mekura_End[end].Joint = e.joint;
  }
}

std::filesystem::path Mesh3D_File() { return vb::HomeFolder() / "InputData.txt"; }

namespace {

// The hooks do nothing until the program's start-up points them at the development.
void Development_Stand_Ins() {
  Tenkai_Call = [](int16_t&) {};
  Purazuma_Setup = [](int16_t&) {};
  Heibei_Calc = [](int16_t&) {};
  Tenkai_Not_Laid = [](const Item&) { return std::string(); };
  Purazuma_F_Show = []() -> vb::Form* { return nullptr; };
}

// The stand-ins hold from the start of the run.
const bool development_seams_ready = (Development_Stand_Ins(), true);

}  // namespace

void Reset_Development_Seams_State() {
  Development_Stand_Ins();
  HazeSiro_Set = nullptr;
  Mekura_End = {};
  Tenkai_Bun_No = 1;
  Handover_Running = 0;
  Mesh3D_Mode = 0;
  Seigyoban_Kind = 0;
}

}  // namespace mrx6
