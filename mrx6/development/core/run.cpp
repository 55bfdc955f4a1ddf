#include "mrx6/development/core/run.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <map>
#include <stdexcept>
#include <unordered_map>

#include "mrx6/checks/pass_state.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/item.h"
#include "mrx6/common/msg_catalogue.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/common/stored_names.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/common/development_state.h"
#include "mrx6/development/core/connection_edges.h"
#include "mrx6/development/core/bend_state.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/item_setup.h"
#include "mrx6/development/core/joint_margins.h"
#include "mrx6/development/core/run_steps.h"
#include "mrx6/development/settings/round_settings.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/core/view.h"
#include "mrx6/common/development_seams.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/shell/startup.h"
#include "mrx6/sketch/arc_division.h"
#include "mrx6/sketch/size_slots.h"

namespace mrx6 {

int16_t Remap_Flag = 0;
int16_t File_Item_No = 0;
double Mata_A1 = 0, Mata_A2 = 0, Mata_A3 = 0, Mata_C3 = 0, Mata_B1 = 0, Mata_B2 = 0, Mata_B3 = 0;
std::array<int16_t, 5> Mimi_End_S{}, Mimi_End_W{};
std::array<int16_t, 3> ShortRun_Flag{};
std::string Tenkai_Error_Text;
std::optional<Tenkai_Msg> Tenkai_Error_Id;
int16_t BunNum_Visible = 0;
std::array<int16_t, 5> SlectBun_Visible{};
int16_t SetuCut_Visible = -1;
std::function<void()> Tenkai_Selector_Apply;

namespace {

bool Installed = false;

std::map<std::string, Tenkai_Proc, std::less<>>& Registry() {
  static std::map<std::string, Tenkai_Proc, std::less<>> procs;
  return procs;
}

// The registered procedures by the pointer of the name they were called with, each with its registered
// name. The rows and entries call by literal names, so a pointer found once is found again at the next
// call, until the registry changes (every change drops these); a pointer that comes back with another
// text (a caller's own buffer) is looked up again. A look-up by text compared the name with a dozen
// others at every step of every item.
using Registered = std::map<std::string, Tenkai_Proc, std::less<>>::const_iterator;
std::unordered_map<const char*, Registered>& Resolved() {
  static std::unordered_map<const char*, Registered> procs;
  return procs;
}

// A row whose procedure is not registered yet: the run develops nothing for the item and says so.
struct Not_Registered {};

double Slot_Sum(const std::array<int8_t, 4>& slots) {
  double sum = 0;
  for (int8_t s : slots)
    if (s >= 0) sum += Development_Item().sizes[static_cast<std::size_t>(s)];
  return sum;
}

}  // namespace

Tenkai_Args Tenkai_Run::Args() const { return Tenkai_Args{Tenkai_Shape, 0, {}, Sizes}; }

namespace tenkai_step {

void Call(const char* name, Tenkai_Args& args) {
  auto at = Resolved().find(name);
  if (at == Resolved().end() || at->second->first != name) {
    const auto it = Registry().find(std::string_view(name));
    if (it == Registry().end()) throw Not_Registered{};
    at = Resolved().insert_or_assign(name, Registered(it)).first;
  }
  at->second->second(args);
}

void Call(Tenkai_Run& run, const char* name) {
  Tenkai_Args a = run.Args();
  Call(name, a);
}

void Scale_Set(const Scale_Rule& rule) {
  const double a = Slot_Sum(rule.a), b = Slot_Sum(rule.b);
  switch (rule.kind) {
    case Scale_Kind::PS: View_Scale = Preview_Scale(a, b); break;
    case Scale_Kind::PS2: View_Scale = Preview_Scale2(a, b); break;
    case Scale_Kind::PSM: View_Scale = Preview_Scale_Maru(a, b); break;
    case Scale_Kind::PS_Max: {
      const double b0 = Development_Item().sizes[static_cast<std::size_t>(rule.b[0])];
      const double b1 = Development_Item().sizes[static_cast<std::size_t>(rule.b[1])];
      View_Scale = Preview_Scale(a, std::max(b0, b1));
      break;
    }
    case Scale_Kind::Fixed: View_Scale = rule.fixed; break;
    case Scale_Kind::None: break;
  }
}

void Ears_1() {
  Mimi_Set[1] = 1;
  Mimi_Set[2] = 1;
  SetuCut_Visible = 0;
}

void First_Part(int16_t parts) {
  Part_Count[0] = parts;
  Part_Count[1] = static_cast<int16_t>(Part_Count[1] + 1);
}
void Next_Part() {
  Part_Next();
  Part_Count[1] = static_cast<int16_t>(Part_Count[1] + 1);
}

std::string Other_Side(const std::string& side) {
  if (side == "右") return "左";
  if (side == "左") return "右";
  return side;
}

void Elbow_By_Slot(std::size_t r_slot, Tenkai_Args& a) {
  Tenkai_Shape = Development_Item().sizes[r_slot] == 1 ? "内ﾃｰﾊﾟｰｴﾙﾎﾞ" : "ｴﾙﾎﾞ";
  a.Shape = Tenkai_Shape;
  Call(shared_tenkai::Elbow, a);
}

}  // namespace tenkai_step

namespace tenkai_entry {

using namespace tenkai_step;

void Plain(Tenkai_Run& run, const Tenkai_Row& row) {
  Tenkai_Args a = run.Args();
  Call(row.proc, a);
  Scale_Set(row.scale);
  Part_Close(run.Sizes);
}

void Ears(Tenkai_Run& run, const Tenkai_Row& row) {
  Ears_1();
  Plain(run, row);
}

void Text(Tenkai_Run& run, const Tenkai_Row& row) {
  Tenkai_Args a = run.Args();
  a.Shape = row.text;
  Call(row.proc, a);
  Scale_Set(row.scale);
  Part_Close(run.Sizes);
}

void Remap(Tenkai_Run& run, const Tenkai_Row& row) {
  Remap_Flag = -1;
  Part_Count[0] = 1;
  if (row.text != nullptr) Tenkai_Shape = row.text;
  Call(run, row.proc);
  Scale_Set(row.scale);
  Part_Close(run.Sizes);
}

void One_Or_Two_Parts(Tenkai_Run& run, const Tenkai_Row& row) {
  const int16_t n = Bunkatu_Su[0];
  if (n == 1 || n == 2) Divided(run, n, row.scale, [&](int16_t) { Call(run, row.proc); });
}

}  // namespace tenkai_entry

namespace {

// A row without an entry develops as a plain one.
void Run_Entry(Tenkai_Run& run, const Tenkai_Row& row) {
  (row.entry != nullptr ? row.entry : &tenkai_entry::Plain)(run, row);
}

// Back to a run that stored nothing: item streams and records empty, one part counted, the working lists
// holding only their headers.
void Nothing_Stored() {
  Parts_Clear();
  Item_Report = {};
  Item_Order = {};
  Item_Zahyou_Last = {};
  Item_Rib_Last = {};
  Item_Ori_Last = {};
}

void Run_End() {
  for (std::size_t end = 1; end <= 4; ++end) {
    if (Development_Joint(static_cast<int>(end)) == Stored_Metz) FG_Siro[end].FG_Kaesi = Metz_Siro[end];
  }
  if (!(Outline_List[0] > 0)) return;
  // The Ruza hand-over develops item after item with no one watching the development window: it is
  // drawn again when it is opened.
  if (Handover_Running != -1) Tenkai_Byouga_Fit();
  if (Part_Count[0] >= 2) {
    BunNum_Visible = -1;
    SlectBun_Visible[2] = Part_Count[0] > 2 ? -1 : 0;
    SlectBun_Visible[3] = Part_Count[0] > 3 ? -1 : 0;
    SlectBun_Visible[4] = Part_Count[0] >= 5 ? -1 : 0;
  } else {
    BunNum_Visible = 0;
  }
  if (Tenkai_Selector_Apply) Tenkai_Selector_Apply();
}

void Run_Start() {
  Outline_List.fill(0);
  Kei_List.fill(0);
  Ori_List.fill(0);
  Rib_List.fill(0);
  Maru_Piece_List = {};
  Parts_Clear();
  Mimi_End_S = {};
  Mimi_End_W = {};
  ShortRun_Flag = {};
  Corner_RightCut_Clear();
  if (Part_Serial == 0) Part_Serial = 1;
  Outline_Cnt = Kei_Cnt = Ori_Cnt = Rib_Cnt = 0;
  Part_Count = {1, 0};
  Edge_Flag = 0;
  if (File_Item_No == 0) File_Item_No = 1;
  // The end-1 corner allowances the straight ducts' and boxes' marking reads are this run's own: a shape
  // with no end-1 edge (a duct wrapped at end 1) reads none, not those the last run left.
  Reset_Tenkai_Connection_Edges_State();
  // Nor the end-plate split an earlier run took for an item that chose none.
  Tenkai_TumaIta_Split = 0;
  Marking_Clear();
  Tenkai_View_Reset();
  Tenkai_Shape = Development_Item().shape;
  Remap_Flag = 0;
  Tenkai_DrawMode = "描画_通常";
  Outline_List[0] = Rib_List[0] = Ori_List[0] = Op::Part_Head;
  Outline_List[1] = Rib_List[1] = Ori_List[1] = Tenkai_Item_Seq;
  Outline_Cnt = Rib_Cnt = Ori_Cnt = 2;
  Tenkai_Error_Text.clear();
  Tenkai_Error_Id.reset();
}

}  // namespace

bool Is_Tenkai_Proc(std::string_view name) {
  for (const Shape_Family& family : Shape_Families()) {
    for (const Tenkai_Row& row : family.tenkai) {
      if (row.proc != nullptr && name == row.proc) return true;
      if (row.proc2 != nullptr && name == row.proc2) return true;
    }
  }
  for (const char* p : Tenkai_Branch_Procs)
    if (name == p) return true;
  return false;
}

void Register_Tenkai(std::string_view name, Tenkai_Proc proc) {
  // A family installed before any descriptor is registered (a test of the family alone) is held to its
  // rows when the catalogue installs it.
  if (!Shape_Families().empty() && !Is_Tenkai_Proc(name)) {
    throw std::invalid_argument("No row of the development table calls " + std::string(name));
  }
  Resolved().clear();
  if (proc) {
    Registry()[std::string(name)] = std::move(proc);
  } else {
    Registry().erase(std::string(name));
  }
}

bool Tenkai_Registered(std::string_view name) { return Registry().find(name) != Registry().end(); }

const Tenkai_Row* Tenkai_Row_Of(std::string_view shape_name) {
  for (const Shape_Family& family : Shape_Families())
    for (const Tenkai_Row& row : family.tenkai)
      for (const char* name : row.names)
        if (name != nullptr && shape_name == name) return &row;
  return nullptr;
}

void Mark_Tenkai_Installed() { Installed = true; }

bool Tenkai_Installed() { return Installed; }

namespace {

// A root of a negative or a tangent at 90 degrees that the geometry did not catch leaves a value that is
// no number in the plates. It must reach neither the development window nor the hand-over files: the sizes
// do not make the shape, as when the geometry raises its error.
bool Developed_Finite() {
  const auto finite = [](const Tenkai_List& list) {
    return std::all_of(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(list.reach()),
                       [](double v) { return std::isfinite(v); });
  };
  if (!finite(Outline_List) || !finite(Kei_List) || !finite(Rib_List) || !finite(Ori_List)) return false;
  for (const Tenkai_Item_Stream* stream : {&Item_Zahyou, &Item_Kei, &Item_Rib, &Item_Ori})
    for (int part = 0; part < Tenkai_Part_Slots; ++part)
      for (int j = 0; j < stream->Reach(part); ++j)
        if (!std::isfinite((*stream)(part, j))) return false;
  return true;
}

}  // namespace

void Tenkai_Run_Item() {
  Run_Start();
  // The block of the part being developed belongs to this run: each part's set-up refills it from the item.
  Tenkai_Run run;
  try {
    if (const Tenkai_Row* row = Tenkai_Row_Of(Tenkai_Shape)) Run_Entry(run, *row);
    if (!Developed_Finite()) {
      Nothing_Stored();
      Part_Count = {0, 0};
      Tenkai_Error_Text = Tenkai_Msg_Text(Tenkai_Msg::Sizes_Not_Developable, {Tenkai_Shape});
      Tenkai_Error_Id = Tenkai_Msg::Sizes_Not_Developable;
      return;
    }
    // Drawing the plates divides their arcs as their cut paths will: an arc the drawing cannot divide
    // (one without sweep) is a plate no one can cut, refused as the development's own error.
    Run_End();
  } catch (const Not_Registered&) {
    // The shape's family is not built yet. Stored without a word it would reach the shop as an item with
    // no plates: until the family lands it is a development error that names the shape.
    Nothing_Stored();
    Part_Count = {0, 0};
    Tenkai_Error_Text = Tenkai_Msg_Text(Tenkai_Msg::Not_Developed_Yet, {Development_Item().shape});
    Tenkai_Error_Id = Tenkai_Msg::Not_Developed_Yet;
    return;
  } catch (const Tenkai_Error& e) {
    Nothing_Stored();
    Part_Count = {0, 0};
    Tenkai_Error_Text = e.what();
    Tenkai_Error_Id = e.id();
    return;
  } catch (const MathError&) {
    // A division by zero or a root of a negative deep in the geometry: the sizes do not make the shape.
    Nothing_Stored();
    Part_Count = {0, 0};
    Tenkai_Error_Text = Tenkai_Msg_Text(Tenkai_Msg::Sizes_Not_Developable, {Tenkai_Shape});
    Tenkai_Error_Id = Tenkai_Msg::Sizes_Not_Developable;
    return;
  }
}

void Tenkai_Error_Tell() {
  if (Tenkai_Error_Text.empty()) return;
  Msg_Text1 = Tenkai_Error_Text;
  Msg_Show(100);
}

void Reset_Tenkai_Run_State() {
  Remap_Flag = 0;
  File_Item_No = 0;
  Mata_A1 = Mata_A2 = Mata_A3 = Mata_C3 = Mata_B1 = Mata_B2 = Mata_B3 = 0;
  Mimi_End_S = {};
  Mimi_End_W = {};
  ShortRun_Flag = {};
  Tenkai_Error_Text.clear();
  Tenkai_Error_Id.reset();
  BunNum_Visible = 0;
  SlectBun_Visible = {};
  SetuCut_Visible = -1;
  Tenkai_Selector_Apply = [] {};
  Registry().clear();
  Resolved().clear();
  Installed = false;
}

}  // namespace mrx6
