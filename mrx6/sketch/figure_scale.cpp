#include "mrx6/sketch/figure_scale.h"

#include <cmath>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/report_state.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/sketch/figure_controls.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "platform/text/error.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

float Scale_Factor = 0;

namespace {

using namespace scale;

// The rules of the tables below are written as mrx6/common/sketch_rows.h describes; a shape's own ladders
// are its descriptor's (Sketch_Scale). The secondary materials and the block ducts are no family's shapes:
// their kinds are matched here by name.
struct Row {
  std::string_view names;  // names separated by '|'; "*" stands for any name
  Rule rule;
};

// A shape without a ladder gets 3 on the entry form ("T管", "ｸﾛｽ管", "変形ﾎﾞｯｸｽ_山", "BL6面ﾎﾞｯｸｽ分割"
// among them) and keeps 1 on a printed sheet ("T管", "ｸﾛｽ管", "90°S管_R", "90°S管_内角", "90°S管_両角"
// among them).
constexpr double Entry_Default = 3;
constexpr double Print_Default = 1;

// --- Secondary-material kinds: each applies when its name is not empty, the later ones win ---------

constexpr Row Maru_Entry[] = {
  {"丸_S", Just(KB(3500))},
  {"*", {Key::B, {{400, Fix(6)}, {Else, KB(2500)}}}},
};
constexpr Row Maru_Print[] = {
  {"丸_S", Just(Q(1.4))},
  {"*", Just(Q(1.1))},
};
// The secondary-material figure puts the factor itself into Scale_BaseSize for these kinds.
constexpr Row Kisei_Any[] = {
  {"*", Just(Base(1))},
};
constexpr Row FG_Entry[] = {
  {"*", Just(Fix(3.5))},
};
constexpr Row FG_Print[] = {
  {"FG_穴有|FG_穴無|共板ﾌﾗﾝｼﾞ", Just(Fix(2))},
  {"ﾀﾞｸﾄ足", Just(Fix(3))},
  {"ﾌﾞﾗｹｯﾄ1|ﾌﾞﾗｹｯﾄ2|ﾌﾞﾗｹｯﾄ3|ﾌﾞﾗｹｯﾄ4|L型", Just(Fix(1.5))},
  {"*", Just(Fix(2))},
};
constexpr Row Hood_Entry[] = {
  {"*", Just(Base(1))},
};
constexpr Row Hood_Print[] = {
  {"金網|ｷｬﾝﾊﾞｽ", Just(Fix(2))},
  {"*", Just(Base(0.5))},
};

// --- Block square ducts -----------------------------------------------------------------------------

constexpr std::string_view Block_Shapes = "角ﾌﾞﾛｯｸ_直管|角ﾌﾞﾛｯｸ_ｴﾙﾎﾞ1|角ﾌﾞﾛｯｸ_ｴﾙﾎﾞ2|角ﾌﾞﾛｯｸ_ｴﾙﾎﾞ3|角ﾌﾞﾛｯｸ_S管";
constexpr Row Block_Print[] = {
  {"角ﾌﾞﾛｯｸ_直管", Just(Fix(1.7))},
  {"角ﾌﾞﾛｯｸ_ｴﾙﾎﾞ1|角ﾌﾞﾛｯｸ_ｴﾙﾎﾞ2|角ﾌﾞﾛｯｸ_ｴﾙﾎﾞ3|角ﾌﾞﾛｯｸ_S管", {Key::B, {{1000, Fix(1.65)}, {1500, Fix(1.4)}, {2000, Fix(1.2)}, {2500, Fix(1.05)}, {3500, Fix(0.95)}, {6000, Q(4.1)}, {Else, Q(3.9)}}}},
};
// The block entry form fits the figure to its picture: the margin taken off the width or height.
constexpr double Block_Margin_Width = 5000;
constexpr double Block_Margin_Height = 2200;

// --- The walk ---------------------------------------------------------------------------------------

struct Inputs {
  double B;  // the governing size as the Single it is
  bool printing;
};

// A size of the item the figure being drawn was handed. Asked with no figure drawing (a scale worked out
// again once the figure has drawn), whoever asks hands the item it draws for (Drawn_Item_Held, as the
// opening faces do): a scale keyed on the item's sizes is refused without one, naming the shape, rather
// than read off whatever form was drawn on last.
double Drawn_Size(int symbol) {
  if (const Figure_Item* item = Drawn_Item()) return (*item)[symbol];
  throw vb::RuntimeError("the scale of " + Shape_Name +
                         " reads the item's sizes, but no figure is drawing and no item was handed to it");
}

double Key_Value(const Rule& rule, const Inputs& in) {
  switch (rule.key) {
    case Key::B: return in.B;
    case Key::IS0: return Drawn_Size(Sym::W1);
    case Key::IS1: return Drawn_Size(Sym::H1);
    case Key::IS12: return Drawn_Size(Sym::L1);
    case Key::IS15: return Drawn_Size(Sym::L4);
    case Key::PS0: return Print_Size[0];
    case Key::PS2: return Print_Size[2];
    case Key::PS12: return Print_Size[12];
    case Key::PS15: return Print_Size[15];
    case Key::Own: return rule.read != nullptr ? rule.read({Print_Size, Muki_LR}) : 0;
  }
  return 0;
}

bool Holds(const Val& v) {
  switch (v.pred) {
    case Pred::None: return false;
    case Pred::UtiTomo_Opening: return UtiTomoMen_Kaikou == 1;
    case Pred::Kaikou_Opening: return Kaikou_On == -1;
    case Pred::Muki_Standing: return Muki_Tate == "立上げ" || Muki_Tate == "立下げ";
    case Pred::PS0_Over_400: return Print_Size[0] > 400;
    case Pred::Own: return v.holds != nullptr && v.holds({Print_Size, Muki_LR});
  }
  return false;
}

bool Divisible(double B) { return B > 0 && std::isfinite(B); }

// K/B in single precision; the constant per metre when B cannot divide.
double Quotient(double k, double B) { return static_cast<float>(k / (Divisible(B) ? B : 1000.0)); }
// C per metre of B, in double precision; C itself when B cannot divide.
double Per_Metre(double c, double B) { return Divisible(B) ? c / (B / 1000) : c; }

std::optional<double> Evaluate(const Rule& rule, const Inputs& in);

std::optional<double> Evaluate(const Val& v, const Inputs& in) {
  switch (v.kind) {
    case Kind::Empty: return std::nullopt;
    case Kind::Fix: return v.c;
    case Kind::KB: return Quotient(v.c, in.B);
    case Kind::Q: return Per_Metre(v.c, in.B);
    case Kind::Base: return static_cast<double>(static_cast<float>(in.B * v.c));
    case Kind::Sub: return Evaluate(*v.yes, in);
    case Kind::When: return Evaluate(Holds(v) ? *v.yes : *v.no, in);
    case Kind::Cap: return Print_Size[12] > v.limit ? Quotient(v.k, in.B) : v.c;
  }
  return std::nullopt;
}

std::optional<double> Evaluate(const Rule& rule, const Inputs& in) {
  const double x = Key_Value(rule, in);
  for (const Band& band : rule.bands) {
    if (!(x > band.upto)) return Evaluate(band.v, in);  // every test asks "greater than the bound?"
  }
  return std::nullopt;
}

// The rule of the first row that lists the name, or nullptr.
const Rule* Find_In(std::span<const Row> table, std::string_view name) {
  for (const Row& row : table) {
    if (Name_In(row.names, name)) return &row.rule;
  }
  return nullptr;
}

// The same, remembered: a figure asks for its scale at every point it draws, always under the same shape
// name, and the tables never change. The last name asked of each table is kept with its row.
const Rule* Find(std::span<const Row> table, std::string_view name) {
  struct Found {
    const Row* table;
    std::string name;
    const Rule* rule;
  };
  static thread_local std::vector<Found> found;
  for (Found& f : found) {
    if (f.table != table.data()) continue;
    if (f.name != name) {
      f.name = name;
      f.rule = Find_In(table, name);
    }
    return f.rule;
  }
  found.push_back({table.data(), std::string(name), Find_In(table, name)});
  return found.back().rule;
}

// Whether the name is a block item's, remembered for the last name asked, as the rows of Find are.
bool Block_Shape(std::string_view name) {
  struct Known {
    std::string name;
    bool block = false;
  };
  static thread_local std::optional<Known> last;
  if (!last || last->name != name) last = Known{std::string(name), Name_In(Block_Shapes, name)};
  return last->block;
}

// The block entry form: the figure fills the picture's width or height less a margin, cut down to
// one decimal. No value when the axis is unknown or the factor would not be positive.
std::optional<double> Block_Entry_Scale(double B) {
  double room;
  if (Blk_Scale_Axis == "縮尺_横") {
    room = Form_Picture("Input_Blk_K_F").ScaleWidth() - Block_Margin_Width;
  } else if (Blk_Scale_Axis == "縮尺_縦") {
    room = Form_Picture("Input_Blk_K_F").ScaleHeight() - Block_Margin_Height;
  } else {
    return std::nullopt;
  }
  if (!Divisible(B)) return std::nullopt;
  const double factor = Round_Down(room / B, -1);
  if (!(factor > 0) || !std::isfinite(factor)) return std::nullopt;
  return factor;
}

}  // namespace

double Figure_Scale(int16_t) {
  Scale_Factor = 0;
  const bool printing = Print_Mode == vb::Text_True;
  const Inputs in{static_cast<double>(Scale_BaseSize), printing};
  const double fallback = printing ? Print_Default : Entry_Default;

  std::optional<double> result = fallback;
  const Sketch_Scale& ladders = Family_Rows_Of(Shape_Name).sketch_scale;
  if (const Rule* rule = printing ? ladders.print : ladders.entry) result = Evaluate(*rule, in);

  struct Kind_Name {
    const std::string& name;
    std::span<const Row> entry, print;
  };
  const Kind_Name kinds[] = {
    {MF_Maru_Name, Maru_Entry, Maru_Print},
    {MF_Kisei_Name, Kisei_Any, Kisei_Any},
    {MF_FG_Name, FG_Entry, FG_Print},
    {MF_Hood_Name, Hood_Entry, Hood_Print},
  };
  for (const Kind_Name& kind : kinds) {
    if (kind.name.empty()) continue;
    if (const Rule* rule = Find(printing ? kind.print : kind.entry, kind.name)) result = Evaluate(*rule, in);
  }

  if (Block_Shape(Shape_Name)) {
    std::optional<double> block;
    if (printing) {
      if (const Rule* rule = Find(Block_Print, Shape_Name)) block = Evaluate(*rule, in);
    } else {
      block = Block_Entry_Scale(in.B);
    }
    if (block) result = block;
  }

  // No rule may hand a figure a scale of 0 or one that is not finite: the sketch would collapse onto
  // its origin or vanish. What is left of such a case gets the default of the table.
  double scale = result.value_or(0);
  if (!(scale > 0) || !std::isfinite(scale)) scale = fallback;
  Scale_Factor = static_cast<float>(scale);
  return scale;
}

double Figure_ScaleX(const double& x) { return static_cast<double>(Scale_Factor) * x; }
double Figure_ScaleY(const double& y) { return static_cast<double>(Scale_Factor) * y; }

void Reset_Figure_Scale_State() { Scale_Factor = 0; }

}  // namespace mrx6
