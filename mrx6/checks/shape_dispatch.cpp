#include "mrx6/checks/shape_dispatch.h"

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "mrx6/checks/branch/check_frame.h"
#include "mrx6/checks/check_options.h"
#include "mrx6/checks/heibei_coeff.h"
#include "mrx6/checks/shape_routes.h"
#include "mrx6/checks/pass_state.h"
#include "mrx6/common/entry_frame_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_option_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/msg_catalogue.h"
#include "mrx6/common/opening_state.h"
#include "mrx6/common/report_state.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/common/size_block.h"
#include "mrx6/common/sketch_text.h"
#include "mrx6/common/stored_names.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/forms/input_f_captions.h"
#include "mrx6/shell/division_defaults.h"
#include "mrx6/shell/job_header.h"
#include "mrx6/shell/spec_apply.h"
#include "mrx6/shell/spec_lists.h"
#include "mrx6/sketch/sketch_clearance.h"
#include "mrx6/shell/spec_refresh.h"
#include "mrx6/sketch/accessory_list.h"
#include "mrx6/sketch/area_caption.h"
#include "mrx6/sketch/lang_spec.h"
#include "mrx6/sketch/size_slots.h"
#include "mrx6/sketch/tenchi_offsets.h"
#include "platform/dialogs/msgbox.h"
#include "platform/text/error.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

namespace {

struct Figure_Entry {
  std::size_t sizes = Figure_Reads_Any;
  Figure_Proc proc;
  Figure_Proc sizes_proc;
  // The slots of its parameters, for a figure that names them; empty: it takes its sizes by position.
  std::vector<int16_t> slots;
  // A figure that names them whose printed sheet's redraw may hand it none (`least` 0): handed none by
  // name, it runs with none. A recorder in its place keeps this as it keeps the slots.
  bool takes_none = false;
  // For a figure that names them, the fewest of its first parameters it may be handed (by position or
  // by name): its printed sheet's redraw may hand it fewer than it names. A recorder keeps it too.
  std::size_t least = 0;
  // The item's slot of each handed size it keeps (-1: one it keeps in no slot), stored before the figure
  // or its sizes part runs; empty: it keeps none of them.
  std::vector<int16_t> kept;
};

struct Dispatch_State {
  std::map<std::string, Check_Proc, std::less<>> checks;
  std::map<std::string, Figure_Entry, std::less<>> figures;
  bool families_installed = false;
  bool figures_held = false;
  bool checks_held = false;
  std::size_t figure_runs = 0;
  // The block the figures called run on (Figure_Block_Held); none outside a pass or a redraw.
  Item_Size* block = nullptr;
};
Dispatch_State S;

bool Starts_With_TKan() { return Shape_Name.rfind("T管", 0) == 0; }
bool TKan_Sides_Differ(const Figure_Item& item) {
  return Starts_With_TKan() && (item[Sym::F3] > 0 || item[Sym::F4] > 0);
}

constexpr int kNotice = vb::vbOKOnly + vb::vbExclamation;

// A sketch that cannot be drawn is a fault of the program the user must hear of: the item would look
// drawn and checked with an empty picture.
void Figure_Error(Figure_Msg id, const std::vector<std::string>& values) {
  Msg_Text1 = Figure_Msg_Text(id, values);
  Msg_Show(102);
}

// What a new shape starts from.
void First_Pass_Setup() {
  R2_Std = 0;
  Branch_First_Pass_Reset();
  Accessory_Last = -1;
  auto& form = *Input_F;
  const bool chamber = Family_Rows_Of(Shape_Name).closing_plate_boxes;
  for (int16_t k = 0; k < 4; ++k) {
    const bool shown = chamber && k < 2;
    form.CK_Mekura[k].Visible = shown;
    form.CK_Mekura[k].Value = shown ? vb::vbChecked : vb::vbUnchecked;
  }
  if (Siyo_Set_Hook) Siyo_Set_Hook();
  form.OB_Ho_Yoko_Nasi.Value = true;
  // The reinforcement kind list as a new form shows it: an item whose reinforcement was dropped hid it,
  // and a button already at なし raises nothing that would show it again.
  form.CB_Yoko_Ho.Visible = true;
  form.LB_Yoko_Ho.Visible = true;
  form.OB_Ho_Tate_Nasi.Value = true;
  form.OB_Guide_Nasi.Value = true;
  form.OB_Ho_Thilot_Nasi.Value = true;
  Yoko_Hokyo[0] = 0;
  Tate_Hokyo = 0;
  Tailot = 0;
  if (Print_Mode != vb::Text_True) {
    Guide_Ari = 0;
    Guide_Len = 0;
  }
  Item_Length.assign(2, 0.0);
  Hokyo_RefLen = 0;
  SKan_Len = {};
  Show_No_Area();
}

// What every pass starts from.
void Every_Pass_Reset() {
  Bunkatu_Enable = YokoHo_Enable = TateHo_Enable = 0;
  Tenkai_NG_Text.clear();
  MRX_Reason.clear();
  Input_Error = 0;
  Regist_NG = 0;
  MRX_NG = 0;
  Tenkai_NG = 0;
  Div_Joint_Count = 0;
  Yoko_Hokyo_Su = 0;
  Tate_Hokyo_Su = 0;
  Tate_Hokyo_Su2 = 0;
  Haze_CheckLen = 9999;
  Haze_CheckLenKind = 0;
  Tate_Hokyo_Len[0] = 0;
}

// The rules of every shape, shown only outside silent runs.
void Common_Rules(const Figure_Item& item) {
  auto& form = *Input_F;
  const int16_t ends = std::min<int16_t>(Setu_Count, static_cast<int16_t>(Setu_Names.size()));
  if (!Family_Rows_Of(Shape_Name).two_blank_ends) {
    int16_t don = 0;
    for (int16_t j = 0; j < ends; ++j) {
      const std::string& joint = Setu_Names[static_cast<std::size_t>(j)];
      if (joint == Stored_Don_TFD || joint == Stored_Don_FG) {
        if (++don == 2) {
          Msg_Show(83);
          MRX_NG = -1;
          break;
        }
      }
    }
  }
  if (Tenkai_NG == -1) {
    Msg_Show(84);
    Input_Error = 1;
  }
  if (MRX_Flag == -1 && MRX_NG == -1) {
    Check_MsgBox(MRX_Reason + "\r\r上記条件の為MRX変換出来ません！", vb::vbOKOnly + vb::vbCritical, "入力ﾁｪｯｸ");
    Msg_Show(84);
    Input_Error = 1;
  }
  if (Input_Error == 0 && form.OB_Ho_Yoko_Ari.Value) {
    if (TKan_Sides_Differ(item)) {
      Check_MsgBox("T管サイズ違いのときは横補強入りません！", kNotice, "お知らせ");
      form.OB_Ho_Yoko_Nasi.Value = true;
    } else if (Yoko_Hokyo_Su == 0 && Bunkatu_Su[0] == 1) {
      Check_MsgBox("このｻｲｽﾞの時は\r横補強入りません！", kNotice, "お知らせ");
      form.OB_Ho_Yoko_Nasi.Value = true;
    }
  }
  if (Input_Error == 0 && form.OB_Ho_Tate_Ari.Value) {
    if (TKan_Sides_Differ(item)) {
      // The refusal names the vertical reinforcement that was chosen.
      Check_MsgBox("T管サイズ違いのときは縦補強入りません！", kNotice, "お知らせ");
      form.OB_Ho_Tate_Nasi.Value = true;
    } else if (Tate_Hokyo_Su == 0 && Tate_Hokyo_Su2 == 0) {
      Check_MsgBox("仕様の範囲以下の為\r縦補強入りません！", kNotice, "お知らせ");
      form.OB_Ho_Tate_Nasi.Value = true;
    }
  }
  if (Bunkatu_Su[0] > 1) {
    for (int16_t j = 0; j < ends; ++j) {
      if (Setu_Names[static_cast<std::size_t>(j)] == Stored_Close) {
        Check_MsgBox("分割時ｸﾞﾙ巻き出来ません！", kNotice, "お知らせ");
        Input_Error = 1;
      }
    }
  }
}

}  // namespace

std::function<void()> Siyo_Set_Hook = Siyo_Set;
std::function<void(Item_Size& sizes)> Size_Block_Clear_Hook = Size_Block_Clear;

void Store_Figure_Worked(const Figure_Worked& worked, Item_Size& sizes) {
  for (const Figure_Worked::Size& size : worked.sizes) sizes[static_cast<std::size_t>(size.slot)] = size.value;
}

Figure_Worked& Figure_Worked::Set(int16_t slot, double value) {
  for (Size& size : sizes)
    if (size.slot == slot) {
      size.value = value;
      return *this;
    }
  sizes.push_back({slot, value});
  return *this;
}

Figure_Worked& Figure_Worked::Add(const Figure_Worked& later) {
  for (const Size& size : later.sizes) Set(size.slot, size.value);
  return *this;
}

double Figure_Worked::Of(int16_t slot, double otherwise) const {
  for (const Size& size : sizes)
    if (size.slot == slot) return size.value;
  return otherwise;
}

void Register_Check(Routed_Check check_name, void (*proc)(Item_Size&)) {
  S.checks[std::string(check_name.name())] = Check_Proc(proc);
}

void Register_Check(Routed_Check check_name, void (*proc)()) {
  S.checks[std::string(check_name.name())] = Check_Proc(proc);
}

void Mark_Families_Installed() { S.families_installed = true; }

bool Families_Installed() { return S.families_installed; }

std::string_view Route_Check_Name(std::string_view shape_name) {
  const char* check = Family_Rows_Of(shape_name).check;
  return check == nullptr ? std::string_view{} : std::string_view(check);
}

Check_Proc Route_Check(std::string_view shape_name) {
  const std::string_view check = Route_Check_Name(shape_name);
  if (check.empty()) return nullptr;
  const auto found = S.checks.find(check);
  return found == S.checks.end() ? nullptr : found->second;
}

void Register_Figure(Routed_Shape shape_name, std::size_t sizes, Figure_Proc proc) {
  if (proc) {
    // A figure registered again loses the sizes part of the one it replaces (a test's recorder has none).
    S.figures[std::string(shape_name.name())] = Figure_Entry{sizes, std::move(proc), nullptr};
  } else {
    S.figures.erase(std::string(shape_name.name()));
  }
}

void Register_Figure(Routed_Shape shape_name, Figure_Proc proc) {
  // In place of a figure that names its sizes, it is handed them as that figure would be.
  std::vector<int16_t> slots;
  bool takes_none = false;
  std::size_t least = 0;
  if (const auto found = S.figures.find(shape_name.name()); found != S.figures.end()) {
    slots = found->second.slots;
    takes_none = found->second.takes_none;
    least = found->second.least;
  }
  Register_Figure(shape_name, Figure_Reads_Any, std::move(proc));
  if (const auto found = S.figures.find(shape_name.name()); found != S.figures.end()) {
    found->second.slots = std::move(slots);
    found->second.takes_none = takes_none;
    found->second.least = least;
  }
}

void Register_Figure(Routed_Shape shape_name, std::initializer_list<int16_t> slots, Figure_Proc proc) {
  Register_Figure(shape_name, std::span<const int16_t>(slots.begin(), slots.size()), std::move(proc));
}

void Register_Figure(Routed_Shape shape_name, std::span<const int16_t> slots, Figure_Proc proc) {
  Register_Figure(shape_name, slots, slots.size(), std::move(proc));
}

void Register_Figure(Routed_Shape shape_name, std::span<const int16_t> slots, std::size_t least, Figure_Proc proc) {
  for (const int16_t slot : slots)
    if (slot < 0 || (static_cast<std::size_t>(slot) >= Sketch_Slot_Names.size() && slot < Handed::Error) ||
        slot >= Handed::End)
      throw vb::RuntimeError("the figure of " + std::string(shape_name.name()) + " names no size slot " +
                             std::to_string(slot));
  Register_Figure(shape_name, std::min(least, slots.size()), std::move(proc));
  if (const auto found = S.figures.find(shape_name.name()); found != S.figures.end()) {
    found->second.slots.assign(slots.begin(), slots.end());
    found->second.takes_none = least == 0;
    found->second.least = std::min(least, slots.size());
  }
}

void Register_Kept_Figure(Routed_Shape shape_name, std::span<const int16_t> slots, Figure_Proc proc) {
  Register_Kept_Figure(shape_name, slots, slots.size(), std::move(proc));
}

void Register_Kept_Figure(Routed_Shape shape_name, std::span<const int16_t> slots, std::size_t least,
                          Figure_Proc proc) {
  Register_Figure(shape_name, slots, least, std::move(proc));
  if (const auto found = S.figures.find(shape_name.name()); found != S.figures.end()) {
    // A handed value past the slots is the figure's alone: the item keeps it nowhere.
    std::vector<int16_t>& kept = found->second.kept;
    kept.clear();
    for (const int16_t slot : slots) kept.push_back(slot < Handed::Error ? slot : int16_t{-1});
  }
}

void Register_Kept_Figure(Routed_Shape shape_name, std::initializer_list<int16_t> slots, Figure_Proc proc) {
  Register_Kept_Figure(shape_name, std::span<const int16_t>(slots.begin(), slots.size()), std::move(proc));
}

namespace {

// The handed sizes a figure's item keeps, stored before the figure runs (Register_Kept_Figure); a stored
// item's extras beyond the figure's slots are not its sizes.
void Store_Kept_Sizes(const Figure_Entry& figure, std::span<const double> args, Item_Size& block) {
  if (figure.kept.empty()) return;
  Figure_Worked kept;
  for (std::size_t i = 0; i < figure.kept.size() && i < args.size(); ++i)
    if (figure.kept[i] >= 0) kept.Set(figure.kept[i], args[i]);
  Store_Figure_Worked(kept, block);
}

// The block a figure runs on: the one its caller bound. Whoever calls a figure binds the block it works
// on (the pass, a redraw, the round fittings' sketches, a printed sheet): a figure called with none would
// write what it works out into nobody's item, so it is refused, naming the figure.
Item_Size& Bound_Block(std::string_view figure) {
  if (S.block == nullptr)
    throw vb::RuntimeError("the figure " + std::string(figure) + " was called with no size block bound");
  return *S.block;
}

// One run of a figure procedure on the bound block: the figure layer draws it as the item handed.
void Run_On_Block(std::string_view name, const Figure_Entry& figure, const Figure_Proc& proc,
                  std::vector<double>& args) {
  Item_Size& block = Bound_Block(name);
  Store_Kept_Sizes(figure, args, block);
  const Figure_Item item(block);
  Figure_Worked worked;
  Sketch_Pairs_Forget();
  {
    const Drawn_Item_Held drawn(item);
    worked = proc(Figure_Args(args), item);
  }
  Store_Figure_Worked(worked, block);
  Keep_Sketch_Readable();
}

}  // namespace

bool Figure_Registered(std::string_view shape_name) { return S.figures.find(shape_name) != S.figures.end(); }

std::optional<std::size_t> Figure_Arg_Count(std::string_view shape_name) {
  const auto found = S.figures.find(shape_name);
  if (found == S.figures.end()) return std::nullopt;
  return found->second.sizes;
}

namespace {

// One run of a shape's figure, however its check handed the sizes.
void Run_Figure(std::string_view shape_name, std::span<const double> sizes) {
  if (S.figures_held) return;
  const auto found = S.figures.find(shape_name);
  if (found == S.figures.end()) {
    // A shape whose figure is not built yet has nothing to draw; a routed shape whose descriptor row
    // promises a figure the start-up did not install is a fault.
    const Family_Shape& shape = Family_Rows_Of(shape_name);
    if (S.families_installed && shape.check != nullptr && shape.sketch_figure) {
      Figure_Error(Figure_Msg::Not_Installed, {std::string(shape_name)});
    }
    return;
  }
  const std::size_t wanted = found->second.sizes;
  if (wanted != Figure_Reads_Any && sizes.size() < wanted) {
    Figure_Error(Figure_Msg::Too_Few_Sizes, {std::string(shape_name), std::to_string(wanted), std::to_string(sizes.size())});
    return;
  }
  std::vector<double> args(sizes.begin(), sizes.end());
  // Copies of the entry and its procedure: a figure may register figures itself.
  const Figure_Entry figure = found->second;
  ++S.figure_runs;
  Run_On_Block(shape_name, figure, figure.proc, args);
}

}  // namespace

void Call_Figure(std::string_view shape_name, std::initializer_list<double> sizes) {
  Run_Figure(shape_name, std::span<const double>(sizes.begin(), sizes.size()));
}

void Call_Figure(std::string_view shape_name, std::span<const double> sizes) { Run_Figure(shape_name, sizes); }

namespace {

// Figure_Sizes by slot: entry n is the size of slot n (Sketch_Slot_Names[n]), then the handed values.
constexpr Figure_Size Figure_Sizes::*Named_Sizes[] = {
    &Figure_Sizes::W1,     &Figure_Sizes::H1,     &Figure_Sizes::W2,     &Figure_Sizes::H2,
    &Figure_Sizes::W3,     &Figure_Sizes::H3,     &Figure_Sizes::W4,     &Figure_Sizes::H4,
    &Figure_Sizes::F1,     &Figure_Sizes::F2,     &Figure_Sizes::F3,     &Figure_Sizes::F4,
    &Figure_Sizes::L1,     &Figure_Sizes::L2,     &Figure_Sizes::L3,     &Figure_Sizes::L4,
    &Figure_Sizes::R1,     &Figure_Sizes::R2,     &Figure_Sizes::R3,     &Figure_Sizes::R4,
    &Figure_Sizes::R5,     &Figure_Sizes::R6,     &Figure_Sizes::R7,     &Figure_Sizes::R8,
    &Figure_Sizes::R9,     &Figure_Sizes::R10,    &Figure_Sizes::R11,    &Figure_Sizes::R12,
    &Figure_Sizes::S1,     &Figure_Sizes::S2,     &Figure_Sizes::S3,     &Figure_Sizes::C1,
    &Figure_Sizes::C2,     &Figure_Sizes::C3,     &Figure_Sizes::C4,     &Figure_Sizes::C5,
    &Figure_Sizes::C6,     &Figure_Sizes::C7,     &Figure_Sizes::Sita1,  &Figure_Sizes::Sita2,
    &Figure_Sizes::UP,     &Figure_Sizes::SitaR1, &Figure_Sizes::SitaR2, &Figure_Sizes::SitaR3,
    &Figure_Sizes::SitaR4, &Figure_Sizes::SitaR5, &Figure_Sizes::SitaR6, &Figure_Sizes::SitaR7,
    &Figure_Sizes::SitaR8, &Figure_Sizes::R1_Max, &Figure_Sizes::R2_Max, &Figure_Sizes::Sin_Fure,
    // The handed values past the slots, in the order of Handed.
    &Figure_Sizes::Error, &Figure_Sizes::Leg1_Straight, &Figure_Sizes::Leg2_Straight,
    &Figure_Sizes::Leg3_Straight, &Figure_Sizes::Leg4_Straight, &Figure_Sizes::Common_Run,
    &Figure_Sizes::Run_A, &Figure_Sizes::Run_B, &Figure_Sizes::Split_Length, &Figure_Sizes::Offset_Angle1,
    &Figure_Sizes::Offset_Angle2, &Figure_Sizes::Offset_Angle3, &Figure_Sizes::Offset_Angle4,
    &Figure_Sizes::C8, &Figure_Sizes::R3_Max, &Figure_Sizes::R4_Max, &Figure_Sizes::Bend1_Rest,
    &Figure_Sizes::Bend2_Rest, &Figure_Sizes::Offset_Side, &Figure_Sizes::Lfree_A, &Figure_Sizes::Lfree_B,
    &Figure_Sizes::Ca1, &Figure_Sizes::Ca2, &Figure_Sizes::Ca3, &Figure_Sizes::Ca4, &Figure_Sizes::Cb1,
    &Figure_Sizes::Cb2, &Figure_Sizes::Cb3, &Figure_Sizes::Cb4, &Figure_Sizes::Rise, &Figure_Sizes::Body_Length,
};
static_assert(std::size(Named_Sizes) == Sketch_Slot_Names.size() + Handed_Value_Names.size());
static_assert(Handed_Value_Names.size() == Handed::End - Handed::Error);
static_assert(sizeof(Figure_Sizes) == std::size(Named_Sizes) * sizeof(Figure_Size));

// The entry of Named_Sizes of a slot or handed value a figure names.
std::size_t Named_Index(int16_t slot) {
  return slot < Handed::Error ? static_cast<std::size_t>(slot)
                              : Sketch_Slot_Names.size() + static_cast<std::size_t>(slot - Handed::Error);
}

// The name of entry n of Named_Sizes, as the check writes it.
std::string Named_Size_Name(std::size_t n) {
  return std::string(n < Sketch_Slot_Names.size() ? Sketch_Slot_Names[n]
                                                   : Handed_Value_Names[n - Sketch_Slot_Names.size()]);
}

[[noreturn]] void Hand_Over_Fault(std::string_view shape_name, const std::string& what) {
  throw vb::RuntimeError("the check hands the figure of " + std::string(shape_name) + " " + what);
}

}  // namespace

namespace {

// The sizes handed by name, in the parameter order of the figure they are handed to; none for a shape
// without a figure (Run_Figure tells what that means).
std::vector<double> Named_Arguments(std::string_view shape_name, const Figure_Sizes& sizes,
                                    Sizes_Handed handed = Sizes_Handed::All) {
  const auto found = S.figures.find(shape_name);
  std::vector<double> args;
  if (found == S.figures.end()) return args;
  const std::vector<int16_t>& slots = found->second.slots;
  if (!slots.empty() || found->second.sizes == 0) {
    std::array<bool, std::size(Named_Sizes)> read{};
    // A figure whose redraw may hand it none reads the item alone when it is handed none at all.
    const bool none = std::none_of(std::begin(Named_Sizes), std::end(Named_Sizes),
                                   [&sizes](const auto size) { return (sizes.*size).given; });
    if ((found->second.sizes == 0 || found->second.takes_none) && none) return args;
    // A figure whose printed sheet's redraw hands it its first parameters only (`least`) is handed
    // them by name alike: the sizes handed stop at the first it is not handed.
    const std::size_t least = handed == Sizes_Handed::Leading ? found->second.least : slots.size();
    bool stopped = false;
    for (const int16_t slot : slots) {
      const std::size_t n = Named_Index(slot);
      const Figure_Size& size = sizes.*Named_Sizes[n];
      if (stopped) {
        if (size.given && !read[n])
          Hand_Over_Fault(shape_name, Named_Size_Name(n) + " after a size before it that it was not handed");
        continue;
      }
      if (!size.given) {
        if (args.size() < least) Hand_Over_Fault(shape_name, "no " + Named_Size_Name(n));
        stopped = true;
        continue;
      }
      args.push_back(size.value);
      read[n] = true;
    }
    for (std::size_t n = 0; n < read.size(); ++n)
      if ((sizes.*Named_Sizes[n]).given && !read[n])
        Hand_Over_Fault(shape_name, Named_Size_Name(n) + ", which it does not read");
  } else if (found->second.sizes == Figure_Reads_Any) {
    for (const auto size : Named_Sizes)
      if ((sizes.*size).given) args.push_back((sizes.*size).value);
  } else {
    Hand_Over_Fault(shape_name, "its sizes by name, and it takes them by position");
  }
  return args;
}

}  // namespace

Figure_Size& Figure_Size_Named(Figure_Sizes& sizes, int size) {
  if (size < 0 || static_cast<std::size_t>(size) >= std::size(Named_Sizes))
    throw vb::RuntimeError("no size of a figure is numbered " + std::to_string(size));
  return sizes.*Named_Sizes[static_cast<std::size_t>(size)];
}

void Figure_Size_Put(Figure_Sizes& sizes, int size, double value, std::string_view whose, std::string_view text) {
  Figure_Size& named = Figure_Size_Named(sizes, size);
  if (named.given) throw helmcam::Error(std::string(whose) + " names a size twice: \"" + std::string(text) + "\"");
  named = value;
}

Figure_Sizes Figure_Sizes_Of(std::span<const Sketch_Argument> arguments, std::span<const double> slots,
                             Sketch_Named_Value named, std::string_view whose, std::string_view text) {
  Figure_Sizes sizes;
  for (const Sketch_Argument& a : arguments) {
    if (a.size < 0)
      throw helmcam::Error(std::string(whose) + " names no size for an item of \"" + std::string(text) + "\"");
    Figure_Size_Put(sizes, a.size, Sketch_Argument_Value(a, slots, named), whose, text);
  }
  return sizes;
}

std::vector<double> Figure_Arguments(std::string_view shape_name, const Figure_Sizes& sizes, Sizes_Handed handed) {
  return Named_Arguments(shape_name, sizes, handed);
}

void Call_Figure(std::string_view shape_name, const Figure_Sizes& sizes) {
  Run_Figure(shape_name, Named_Arguments(shape_name, sizes));
}

void Call_Figure(std::string_view shape_name, const Figure_Sizes& sizes, Sizes_Handed handed) {
  Run_Figure(shape_name, Named_Arguments(shape_name, sizes, handed));
}

void Register_Figure_Sizes(Routed_Shape shape_name, Figure_Proc sizes_proc) {
  const auto found = S.figures.find(shape_name.name());
  if (found == S.figures.end())
    throw vb::RuntimeError("sizes registered for a shape with no figure: " + std::string(shape_name.name()));
  found->second.sizes_proc = std::move(sizes_proc);
}

namespace {

// One run of a shape's sizes part, however the sizes were handed.
bool Run_Figure_Sizes(std::string_view shape_name, std::span<const double> sizes) {
  const auto found = S.figures.find(shape_name);
  if (found == S.figures.end() || !found->second.sizes_proc) return false;
  const std::size_t wanted = found->second.sizes;
  if (wanted != Figure_Reads_Any && sizes.size() < wanted) return false;
  std::vector<double> args(sizes.begin(), sizes.end());
  const Figure_Entry figure = found->second;
  Run_On_Block(shape_name, figure, figure.sizes_proc, args);
  return true;
}

}  // namespace

bool Call_Figure_Sizes(std::string_view shape_name, std::span<const double> sizes) {
  return Run_Figure_Sizes(shape_name, sizes);
}

bool Call_Figure_Sizes(std::string_view shape_name, const Figure_Sizes& sizes) {
  return Run_Figure_Sizes(shape_name, Named_Arguments(shape_name, sizes));
}

std::size_t Figure_Runs() { return S.figure_runs; }

Figures_Held::Figures_Held() : was_(std::exchange(S.figures_held, true)) {}
Figures_Held::~Figures_Held() { S.figures_held = was_; }
Figure_Block_Held::Figure_Block_Held(Item_Size& sizes) : was_(std::exchange(S.block, &sizes)) {}
Figure_Block_Held::~Figure_Block_Held() { S.block = was_; }
Item_Size& Figure_Block() {
  if (S.block == nullptr) throw vb::RuntimeError("no size block is bound for the figures");
  return *S.block;
}
Checks_Held::Checks_Held(bool held) : was_(S.checks_held) { S.checks_held = was_ || held; }
Checks_Held::~Checks_Held() { S.checks_held = was_; }

void NumSet_Call(Item_Size& sizes) {
  if (S.checks_held) return;
  const Figure_Block_Held block(sizes);
  Lang_Input_F_Notes();
  if (First_Pass != vb::Text_True && Silent_Check == -1) return;
  if (Size_Entered == -1 && Size_Block_Clear_Hook) Size_Block_Clear_Hook(sizes);
  if (First_Pass == vb::Text_True) First_Pass_Setup();
  Every_Pass_Reset();
  Shape_KindCode();
  Kaikou_List_Erase();
  if (Check_Proc check = Route_Check(Shape_Name)) check(sizes);
  // A complete item checked again (a size typed after its completion) is one whose requirement follows
  // its sizes now; the completion itself sets it with the division defaults that follow this check.
  if (Figure_Ready == -1 && Size_Entered != -1 && Silent_Check == 0) Yoko_Hokyo_Requirement_Set();
  if (Silent_Check == 0) Common_Rules(Figure_Item(sizes));
  Regist_NG = (Input_Error == 1 || Joint_Rule_NG == -1) ? -1 : 0;
  First_Pass = vb::Text_False;
  Option_Changed = 0;
}

void Reset_Shape_Dispatch_State() {
  S = Dispatch_State{};
  Siyo_Set_Hook = Siyo_Set;
  Size_Block_Clear_Hook = Size_Block_Clear;
}

}  // namespace mrx6
