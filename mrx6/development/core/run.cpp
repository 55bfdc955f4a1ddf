#include "mrx6/development/core/run.h"

#include <map>
#include <stdexcept>

#include "mrx6/checks/pass_state.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/msg_catalogue.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/common/development_state.h"
#include "mrx6/development/core/connection_edges.h"
#include "mrx6/development/core/bend_state.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/item_setup.h"
#include "mrx6/development/core/joint_margins.h"
#include "mrx6/development/settings/round_settings.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/core/view.h"
#include "mrx6/entry/entry_seams.h"
#include "mrx6/entry/tenkai_setting_row.h"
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

// A row whose procedure is not registered yet: the run develops nothing for the item and says so.
struct Not_Registered {};

void Call(const char* name, Tenkai_Args& args) {
  const auto it = Registry().find(std::string_view(name));
  if (it == Registry().end()) throw Not_Registered{};
  it->second(args);
}

Tenkai_Args Args() { return Tenkai_Args{Tenkai_Shape, 0, {}}; }

void Call(const char* name) {
  Tenkai_Args a = Args();
  Call(name, a);
}

double Slot_Sum(const std::array<int8_t, 4>& slots) {
  double sum = 0;
  for (int8_t s : slots)
    if (s >= 0) sum += Input_Size[static_cast<std::size_t>(s)];
  return sum;
}

void Scale_Set(const Scale_Rule& rule) {
  const double a = Slot_Sum(rule.a), b = Slot_Sum(rule.b);
  switch (rule.kind) {
    case Scale_Kind::PS: View_Scale = Preview_Scale(a, b); break;
    case Scale_Kind::PS2: View_Scale = Preview_Scale2(a, b); break;
    case Scale_Kind::PSM: View_Scale = Preview_Scale_Maru(a, b); break;
    case Scale_Kind::PS_Max: {
      const double b0 = Input_Size[static_cast<std::size_t>(rule.b[0])];
      const double b1 = Input_Size[static_cast<std::size_t>(rule.b[1])];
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

// The first part of a divided entry, and the change to every further part.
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

bool Wrap_Around_End() { return Tenkai_Setu_Names[1] == Word_Close || Tenkai_Setu_Names[2] == Word_Close; }

void Straight_Body(const Tenkai_Row& row) {
  Ears_1();
  Tenkai_Args a = Args();
  Call(Wrap_Around_End() ? row.proc2 : row.proc, a);
}

// The closing-plate shape of a blanked end's joint; empty for a joint that takes no closing plate.
std::string Closing_Plate_Of(const std::string& joint) {
  if (joint == Word_Kind_TFD || joint == Word_Op_TFD) return "閉止板共板";
  if (joint == Word_Kind_FG) return "閉止板FG";
  return {};
}

void Chamber(const Tenkai_Row& row) {
  // Only a joint that maps to a closing plate gets one: another joint has no plate to cut.
  bool plates = false;
  for (std::size_t i = 1; i <= 4; ++i)
    if (Mekura_End[i].Blanked && !Closing_Plate_Of(Mekura_End[i].Joint).empty()) plates = true;
  if (plates) Part_Count[1] = static_cast<int16_t>(Part_Count[1] + 1);
  Straight_Body(row);
  Scale_Set(row.scale);
  Part_Close();
  for (std::size_t i = 1; i <= 4; ++i) {
    if (!Mekura_End[i].Blanked) continue;
    const std::string plate = Closing_Plate_Of(Mekura_End[i].Joint);
    if (plate.empty()) continue;
    Part_Count[0] = static_cast<int16_t>(Part_Count[0] + 1);
    Next_Part();
    Tenkai_Shape = plate;
    Call("Tenkai_Heishiban");
    Part_Close();
  }
}

// Parts 1 to n, each by its own step, with the scale of the row after each.
template <typename Step>
void Divided(int16_t n, const Scale_Rule& scale, Step step) {
  for (int16_t k = 1; k <= n; ++k) {
    if (k == 1) {
      First_Part(n);
    } else {
      Next_Part();
    }
    step(k);
    Scale_Set(scale);
    Part_Close();
  }
}

void Erubo(const Tenkai_Row& row) {
  const int16_t n = Bunkatu_Su[0];
  if (n == 1) {
    Part_Count[1] = 0;
    Call(row.proc);
    Scale_Set(row.scale);
    Part_Close();
    return;
  }
  // The division itself holds for any count; a development keeps at most five parts (the window's five
  // piece buttons, the parts of the hand-over files), so the sixth piece has nowhere to go.
  if (n > Tenkai_Part_Slots - 1) {
    throw Tenkai_Error(Tenkai_Msg::Erubo_Pieces_Max, n, Tenkai_Part_Slots - 1);
  }
  if (n < 1) {
    Part_Count[0] = n;
    return;
  }
  Divided(n, row.scale, [&](int16_t k) {
    Tenkai_Shape = "可変ｴﾙﾎﾞ_内";
    Arc_Div_Calc(n, k);
    Call(row.proc2);
  });
}

// The elbow of a leg by its R slot: "内ﾃｰﾊﾟｰｴﾙﾎﾞ" when the slot is exactly 1.
void Elbow_By_Slot(std::size_t r_slot, Tenkai_Args& a) {
  Tenkai_Shape = Input_Size[r_slot] == 1 ? "内ﾃｰﾊﾟｰｴﾙﾎﾞ" : "ｴﾙﾎﾞ";
  a.Shape = Tenkai_Shape;
  Call("Tenkai_Erubo", a);
}

// A leg by its angle: below 90 a variable elbow, 90 the elbow by its R slot, above 90 nothing.
void Leg_By_Angle(std::size_t angle_slot, std::size_t r_slot, Tenkai_Args& a) {
  const double angle = Input_Size[angle_slot];
  if (angle < 90) {
    Tenkai_Shape = "可変ｴﾙﾎﾞ_内";
    a.Shape = Tenkai_Shape;
    Call("Tenkai_KahenErubo", a);
  } else if (angle == 90) {
    Elbow_By_Slot(r_slot, a);
  }
}

void Fure_Set(std::size_t s1, std::size_t s2) {
  const double a = Input_Size[s1], b = Input_Size[s2];
  if (a <= 0 && b >= 0) {
    Fure_Kind = "芯ﾌﾚ";
  } else if (a < 0 && b < 0) {
    Fure_Kind = "内ﾌﾚ";
  } else if (a > 0 && b > 0) {
    Fure_Kind = "外ﾌﾚ";
  }
}

// The centre leg after a centred offset: the plain hopper when both offsets are 0, else the R hopper
// with the legs' values.
void Centre_Leg(std::size_t s1, std::size_t s2, const std::array<double, 4>& values) {
  if (Input_Size[s1] == 0 && Input_Size[s2] == 0) {
    Tenkai_Shape = "ﾎｯﾊﾟｰ";
    Call("Tenkai_Hopper");
  } else {
    Tenkai_Shape = "ﾎｯﾊﾟｰR";
    Tenkai_Args a = Args();
    a.V = values;
    Call("Tenkai_HopperR", a);
  }
}

// A pair handed to the R hopper as its left pair for "左", its right pair for "右".
std::array<double, 4> Pair_By_Side(double x, double y) {
  if (Muki_LR2 == "左") return {x, y, 0, 0};
  if (Muki_LR2 == "右") return {0, 0, x, y};
  return {};
}

void S_Pipe(const std::string& side) {
  Tenkai_Shape = "S管_R_中直";
  Muki_LR = side;
  Call("Tenkai_SKan");
}

// The second leg of the S-S and KR-S forks: by the offset kind, the centre leg or an S pipe to one side.
void S_Second_Leg(std::size_t s1, std::size_t s2, const std::array<double, 4>& centre) {
  if (Fure_Kind == "芯ﾌﾚ") {
    Centre_Leg(s1, s2, centre);
  } else if (Fure_Kind == "内ﾌﾚ") {
    S_Pipe(Muki_LR2);
  } else if (Fure_Kind == "外ﾌﾚ") {
    S_Pipe(Other_Side(Muki_LR2));
  }
}

void Branch_Part(int16_t k, int16_t n, const std::function<void()>& step, const Scale_Rule* scale = nullptr) {
  if (k == 1) {
    First_Part(n);
  } else {
    Next_Part();
  }
  step();
  if (scale != nullptr) {
    Scale_Set(*scale);
  } else {
    View_Scale = 4;
  }
  Part_Close();
}

// The first leg of the KR-S and R-C forks, a leg by its angle to the side chosen, which hands its three
// results on to the second.
void KR_First_Leg() {
  const std::string same = Muki_LR2;
  Branch_Part(1, 2, [&] {
    Muki_LR = same;
    Tenkai_Args a = Args();
    Leg_By_Angle(38, 16, a);
    Mata_A1 = a.V[0];
    Mata_A2 = a.V[1];
    Mata_A3 = a.V[2];
  });
}

}  // namespace

void Tenkai_Fork_RR() {
  using tenkai_scale::PS;
  using tenkai_scale::Sl;
  const std::string same = Muki_LR2;
  const bool known = Muki_Tate == "横" || Muki_Tate == "立下げ" || Muki_Tate == "立上げ";
  const Scale_Rule s1 = known ? PS(Sl(2), Sl(28)) : Scale_Rule{Scale_Kind::Fixed, Sl(), Sl(), 4};
  const Scale_Rule s2 = known ? PS(Sl(4), Sl(29)) : Scale_Rule{Scale_Kind::Fixed, Sl(), Sl(), 4};
  Branch_Part(1, 2, [&] {
    if (!known) return;
    Muki_LR = Muki_Tate == "立上げ" ? same : "左";
    Tenkai_Args a = Args();
    Elbow_By_Slot(16, a);
  }, &s1);
  Branch_Part(2, 2, [&] {
    if (!known) return;
    Muki_LR = Muki_Tate == "立上げ" ? same : "右";
    Tenkai_Args a = Args();
    Elbow_By_Slot(18, a);
  }, &s2);
}

void Tenkai_Fork_RS() {
  const std::string same = Muki_LR2;
  Fure_Set(10, 11);
  if (Fure_Kind != "芯ﾌﾚ" && Fure_Kind != "内ﾌﾚ" && Fure_Kind != "外ﾌﾚ") return;
  const bool yoko = Muki_Tate == "横";
  const bool tate = Muki_Tate == "立上げ" || Muki_Tate == "立下げ";
  Branch_Part(1, 2, [&] {
    Tenkai_Args a = Args();
    bool third_only = false;
    if (Fure_Kind == "芯ﾌﾚ") {
      if (yoko) {
        if (Muki_LR2 == "左" || Muki_LR2 == "右") Muki_LR = Muki_LR2;
      } else if (Muki_Tate == "立上げ") {
        Muki_LR = Other_Side(same);
        third_only = true;
      } else if (Muki_Tate == "立下げ") {
        Muki_LR = same;
        third_only = true;
      } else {
        return;
      }
    } else if (Fure_Kind == "内ﾌﾚ" || yoko) {
      Muki_LR = same;
    } else if (tate) {
      Muki_LR = "左";
      third_only = true;
    } else {
      return;
    }
    Elbow_By_Slot(16, a);
    if (!third_only) {
      Mata_A1 = a.V[0];
      Mata_A2 = a.V[1];
    }
    Mata_A3 = a.V[2];
  });
  Branch_Part(2, 2, [&] {
    if (Fure_Kind == "芯ﾌﾚ") {
      if (yoko) {
        Centre_Leg(10, 11, Pair_By_Side(Mata_A2, Mata_A3));
      } else if (tate) {
        if (Input_Size[Sym::F3] == 0 && Input_Size[Sym::F4] == 0) {
          Centre_Leg(10, 11, {});
        } else {
          // Standing legs hand only the third result; the centre keeps the hopper's name.
          Tenkai_Shape = "ﾎｯﾊﾟｰ";
          Tenkai_Args a = Args();
          if (Muki_LR2 == "左") a.V[1] = Mata_A3;
          if (Muki_LR2 == "右") a.V[3] = Mata_A3;
          Call("Tenkai_HopperR", a);
        }
      }
    } else if (Fure_Kind == "内ﾌﾚ") {
      S_Pipe(same);
    } else if (yoko || tate) {
      S_Pipe(Other_Side(same));
    }
  });
}

void Tenkai_Fork_SS() {
  const std::string same = Muki_LR2;
  Fure_Set(10, 11);
  Branch_Part(1, 2, [&] {
    Tenkai_Shape = "S管_R_中直";
    Muki_LR = same;
    Tenkai_Args a = Args();
    Call("Tenkai_SKan", a);
    Mata_A2 = a.V[1];
  });
  Branch_Part(2, 2, [&] {
    std::array<double, 4> centre{};
    if (Muki_LR2 == "左") centre[0] = Mata_A2;
    if (Muki_LR2 == "右") centre[2] = Mata_A2;
    S_Second_Leg(10, 11, centre);
  });
}

void Tenkai_Fork_SC() {
  const std::string same = Muki_LR2;
  Branch_Part(1, 2, [&] { S_Pipe(same); });
  Branch_Part(2, 2, [&] {
    Tenkai_Shape = "ﾎｯﾊﾟｰ";
    Call("Tenkai_Hopper");
  });
}

void Tenkai_Fork_CC() {
  Branch_Part(1, 2, [&] {
    Tenkai_Shape = "ﾎｯﾊﾟｰ";
    Call("Tenkai_Hopper");
  });
  Branch_Part(2, 2, [&] { Call("Tenkai_Hopper"); });
}

void Tenkai_Fork_KRKR() {
  Branch_Part(1, 2, [&] {
    Muki_LR = "左";
    Tenkai_Args a = Args();
    Leg_By_Angle(38, 16, a);
  });
  Branch_Part(2, 2, [&] {
    Muki_LR = "右";
    Tenkai_Args a = Args();
    Leg_By_Angle(39, 18, a);
  });
}

void Tenkai_Fork_KRS() {
  KR_First_Leg();
  Fure_Set(8, 9);
  Branch_Part(2, 2, [&] { S_Second_Leg(8, 9, Pair_By_Side(Mata_A2, Mata_A3)); });
}

void Tenkai_Fork_RC() {
  KR_First_Leg();
  Branch_Part(2, 2, [&] {
    Tenkai_Shape = "ﾎｯﾊﾟｰ";
    Call("Tenkai_Hopper");
  });
}

void Tenkai_Fork_3() {
  Branch_Part(1, 3, [&] {
    Muki_LR = "左";
    Tenkai_Args a = Args();
    Leg_By_Angle(38, 16, a);
    Mata_A1 = a.V[0];
    Mata_A2 = a.V[1];
    Mata_C3 = a.V[2];
  });
  Branch_Part(2, 3, [&] {
    Muki_LR = "右";
    Tenkai_Args a = Args();
    Leg_By_Angle(39, 18, a);
    Mata_B1 = a.V[0];
    Mata_B2 = a.V[1];
    Mata_B3 = a.V[2];
  });
  Fure_Set(8, 9);
  Branch_Part(3, 3, [&] {
    if (Fure_Kind == "芯ﾌﾚ") {
      Centre_Leg(8, 9, {Mata_A2, Mata_C3, Mata_B2, Mata_B3});
    } else if (Fure_Kind == "内ﾌﾚ") {
      S_Pipe("左");
    } else if (Fure_Kind == "外ﾌﾚ") {
      S_Pipe("右");
    }
  });
}

namespace {

void Run_Entry(const Tenkai_Row& row) {
  using E = Tenkai_Entry;
  const int16_t n = Bunkatu_Su[0];
  switch (row.entry) {
    case E::Plain:
    case E::Ears:
    case E::Text: {
      if (row.entry == E::Ears) Ears_1();
      Tenkai_Args a = Args();
      if (row.entry == E::Text) a.Shape = row.text;
      Call(row.proc, a);
      Scale_Set(row.scale);
      Part_Close();
      break;
    }
    case E::Straight:
      Straight_Body(row);
      Scale_Set(row.scale);
      Part_Close();
      break;
    case E::Chamber: Chamber(row); break;
    case E::Remap:
      Remap_Flag = -1;
      Part_Count[0] = 1;
      if (row.text != nullptr) Tenkai_Shape = row.text;
      Call(row.proc);
      Scale_Set(row.scale);
      Part_Close();
      break;
    case E::HopperR:
      if (Input_Size[Sym::F1] == 0 && Input_Size[Sym::F2] == 0) {
        Remap_Flag = -1;
        Part_Count[0] = 1;
        Tenkai_Shape = "ﾎｯﾊﾟｰ";
        Call(row.proc);
      } else {
        Call(row.proc2);
      }
      Scale_Set(row.scale);
      Part_Close();
      break;
    case E::Hopper_Div:
    case E::Kahen_Div:
      if (n == 1 || n == 2) Divided(n, row.scale, [&](int16_t) { Call(row.proc); });
      break;
    case E::Erubo: Erubo(row); break;
    case E::Taper_Div:
      if (n == 1) Divided(1, row.scale, [&](int16_t) { Call(row.proc); });
      if (n == 2) {
        Divided(2, row.scale, [&](int16_t k) {
          Tenkai_Args a = Args();
          a.Piece = k;
          Call(row.proc2, a);
        });
      }
      break;
    case E::Sirent_Div:
      if (n == 1) {
        Call(row.proc);
        Scale_Set(row.scale);
        Part_Close();
      } else if (n == 2) {
        Divided(2, row.scale, [&](int16_t k) {
          Tenkai_Args a = Args();
          a.Piece = k;
          Call(row.proc2, a);
        });
      }
      break;
    case E::SKan_2:
    case E::SKan_3: {
      const int16_t parts = row.entry == E::SKan_2 ? 2 : 3;
      Divided(parts, row.scale, [&](int16_t k) {
        if (k == 1) {
          if (Muki_LR3 == "右" || Muki_LR3 == "左") Muki_LR = Muki_LR3;
          Call(row.proc);
        } else if (k == parts) {
          Muki_LR = Other_Side(Muki_LR);
          Call(row.proc);
        } else {
          Call(row.proc2);
        }
      });
      break;
    }
    case E::Hari_Div: {
      using tenkai_scale::PS;
      using tenkai_scale::Sl;
      const std::array<Scale_Rule, 3> scales{PS(Sl(1), Sl(4)), PS(Sl(4), Sl(6)), PS(Sl(3), Sl(6))};
      for (int16_t k = 1; k <= 3; ++k) {
        if (k == 1) {
          First_Part(3);
        } else {
          Next_Part();
        }
        Tenkai_Args a = Args();
        if (k == 2) {
          Tenkai_Shape = "U字管";
          Call(row.proc2);
        } else {
          Muki_LR = "右";
          const std::size_t angle = k == 1 ? 38 : 39, r = k == 1 ? 16 : 19;
          if (Input_Size[angle] != 90) {
            Tenkai_Shape = "可変ｴﾙﾎﾞ_内";
            Call(row.proc);
          } else {
            Elbow_By_Slot(r, a);
          }
        }
        Scale_Set(scales[static_cast<std::size_t>(k - 1)]);
        Part_Close();
      }
      break;
    }
    case E::BL6_Bunkatu:
      Part_Count[0] = Bunkatu_Su[0];
      Call(row.proc);
      break;
    case E::BL6_Bunri:
      Bunkatu_Su[0] = 2;
      Divided(2, row.scale, [&](int16_t k) { Call(k == 1 ? row.proc : row.proc2); });
      break;
    case E::Branch:
      if (const auto legs = Family_Rows_Of(Tenkai_Shape).fork_parts) legs();
      break;
    case E::Maru_AB: {
      const double pattern = Maru_Duct.丸T_Y管繋ぎ部ﾊﾟﾀｰﾝ設定;
      if (pattern == 0) {
        Call(row.proc);
      } else if (pattern == 1) {
        Call(row.proc2);
      } else {
        // Any other value chooses no joint pattern: closed empty, the part would pass for developed.
        throw Tenkai_Error(Tenkai_Msg::Maru_No_Layout, Tenkai_Shape, "丸T・Y管繋ぎ部ﾊﾟﾀｰﾝ設定", pattern);
      }
      Scale_Set(row.scale);
      Part_Close();
      break;
    }
  }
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
    if (Tenkai_Setu_Names[end] == Word_Metz) FG_Siro[end].FG_Kaesi = Metz_Siro[end];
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
  Setu_SiroRec_Cnt = 0;
  Marking_Clear();
  Tenkai_View_Reset();
  Tenkai_Shape = Shape_Name;
  Remap_Flag = 0;
  Tenkai_DrawMode = "描画_通常";
  Outline_List[0] = Rib_List[0] = Ori_List[0] = Op::Part_Head;
  Outline_List[1] = Rib_List[1] = Ori_List[1] = Tenkai_Item_Seq;
  Outline_Cnt = Rib_Cnt = Ori_Cnt = 2;
  Tenkai_Error_Text.clear();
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

void Tenkai_Run_Item() {
  Run_Start();
  try {
    if (const Tenkai_Row* row = Tenkai_Row_Of(Tenkai_Shape)) Run_Entry(*row);
  } catch (const Not_Registered&) {
    // The shape's family is not built yet. Stored without a word it would reach the shop as an item with
    // no plates: until the family lands it is a development error that names the shape.
    Nothing_Stored();
    Part_Count = {0, 0};
    Tenkai_Error_Text = Tenkai_Msg_Text(Tenkai_Msg::Not_Developed_Yet, {Shape_Name});
    return;
  } catch (const Tenkai_Error& e) {
    Nothing_Stored();
    Part_Count = {0, 0};
    Tenkai_Error_Text = e.what();
    return;
  } catch (const MathError&) {
    // A division by zero or a root of a negative deep in the geometry: the sizes do not make the shape.
    Nothing_Stored();
    Part_Count = {0, 0};
    Tenkai_Error_Text = Tenkai_Msg_Text(Tenkai_Msg::Sizes_Not_Developable, {Tenkai_Shape});
    return;
  }
  Run_End();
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
  BunNum_Visible = 0;
  SlectBun_Visible = {};
  SetuCut_Visible = -1;
  Tenkai_Selector_Apply = [] {};
  Registry().clear();
  Installed = false;
}

}  // namespace mrx6
