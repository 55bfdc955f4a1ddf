#include "mrx6/development/core/joint_margins.h"

#include <cstddef>

#include "mrx6/checks/pass_state.h"
#include "mrx6/common/development_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/common/stored_names.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/core/classify.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/common/item.h"
#include "mrx6/shell/spec_refresh.h"
#include "platform/text/vb_number.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

Naikyou_Rec Naikyou_Work;

namespace {

// Where a joint's margins come from.
enum class Source { Setu, Angle, Metz, None, In_TFD, In_Bend2 };

struct Joint_Row {
  std::string_view name;
  int16_t kind;  // the working joint kind the name sets; -1 leaves it as it is
  Source source;
};

// The joint names in the order they are tested. ｸﾞﾙ巻き sets kind 0 and gives no margins; 内共板 and
// 内ﾋｮｯﾄｺ keep the kind of the end before.
const Joint_Row kJoints[] = {
    {Stored_TFD, 1, Source::Setu},       {Stored_TFD_FG, 2, Source::Setu},     {Stored_Don_TFD, 3, Source::Setu},
    {Stored_KD_TFD, 3, Source::Setu},    {Stored_Free_Seam, 4, Source::Setu},  {Stored_FG, 1, Source::Angle},
    {Stored_Don_FG, 2, Source::Angle},   {Stored_KD_FG, 2, Source::Angle},     {Stored_Com_FG, 3, Source::Angle},
    {Stored_In_FG, 4, Source::Angle},    {Stored_In_Bend, 5, Source::Angle},   {Stored_Out_Bend, 6, Source::Angle},
    {Stored_Close, 0, Source::None},     {Stored_Metz, 7, Source::Metz},       {Stored_Op_TFD, 8, Source::Setu},
    {Stored_In_S, 6, Source::Setu},      {Stored_In_W, 7, Source::Setu},       {Stored_No_Seam, 5, Source::Setu},
    {Stored_In_TFD, -1, Source::In_TFD}, {Stored_In_Bend2, -1, Source::In_Bend2},
};

// A cell of a [material][kind][row][column] joint table; 0 outside the table, as only a damaged settings
// file can ask for.
template <class Table>
double Cell(const Table& table, int m, int k, int row, int column) {
  if (m < 0 || static_cast<std::size_t>(m) >= table.size()) return 0;
  const auto& kinds = table[static_cast<std::size_t>(m)];
  if (k < 0 || static_cast<std::size_t>(k) >= kinds.size()) return 0;
  if (row < 1 || row > 2 || column < 0 || column > 8) return 0;
  return kinds[static_cast<std::size_t>(k)][static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

// The angle class of end n from the last two characters of its steel size (of the item the development
// works on): 25, 30, 40, 50, 65, 75 give 1-6; other text keeps the class of the end before.
void Angle_Class(int n, int16_t& a) {
  const std::string tail = vb::Right(Development_Item().ends[static_cast<std::size_t>(n - 1)].steel_size, 2);
  if (!vb::IsNumeric(tail)) return;
  const double size = vb::Val(tail);
  constexpr double kSizes[] = {25, 30, 40, 50, 65, 75};
  for (int16_t c = 0; c < 6; ++c) {
    if (size == kSizes[c]) {
      a = static_cast<int16_t>(c + 1);
      return;
    }
  }
}

std::array<double*, 5> Straight_Lengths() {
  return {nullptr, &TyokuSun_W1, &TyokuSun_W2, &TyokuSun_W3, &TyokuSun_W4};
}

}  // namespace

int16_t TyokuSun_Group(const std::string& shape) { return Family_Rows_Of(shape).straight_group; }

void Naikyou_Set_Item() {
  const int m = Zai_TenkaiID;
  const int t = ItaAtsu_Code;
  int16_t kind = 0;   // one working joint kind for the whole item
  int16_t angle = 0;  // one working angle class likewise
  for (int n = 1; n <= 4; ++n) {
    const std::string& name = Tenkai_Setu_Names[static_cast<std::size_t>(n)];
    FG_Siro_Rec& end = FG_Siro[static_cast<std::size_t>(n)];
    if (name.empty()) {
      // An end without a joint (one the shape does not have, or one not chosen yet before "+") adds
      // nothing. Kept as it was, it held the margins of the item classified before: a check then bounded
      // this item's lengths by another item's flanges, and a development added them.
      end = {};
      Metz_Siro[static_cast<std::size_t>(n)] = 0;
      continue;
    }
    end.Kouhou = name;
    Source source = Source::None;
    for (const Joint_Row& row : kJoints) {
      if (name != row.name) continue;
      if (row.kind >= 0) kind = row.kind;
      source = row.source;
      break;
    }
    switch (source) {
      case Source::Setu:
        end.FG_W = Cell(Siro_Setu_Ary, m, kind, 1, t);
        end.FG_Kaesi = Cell(Siro_Setu_Ary, m, kind, 2, t);
        break;
      case Source::Metz:
        end.FG_W = Cell(Siro_Angle_Ary, m, 7, 1, t);
        Metz_Siro[static_cast<std::size_t>(n)] = Cell(Siro_Angle_Ary, m, 7, 2, t);
        end.FG_Kaesi = 0;
        break;
      case Source::Angle:
        Angle_Class(n, angle);
        end.FG_W = Cell(Siro_Angle_Ary, m, kind, 1, angle);
        end.FG_Kaesi = Cell(Siro_Angle_Ary, m, kind, 2, angle);
        break;
      case Source::None:
        end.FG_W = end.FG_Kaesi = 0;
        break;
      case Source::In_TFD:
        end.FG_W = Naikyou_Work.FG_Siro;
        end.FG_Kaesi = Naikyou_Work.Kaesi_Siro;
        break;
      case Source::In_Bend2:
        for (FG_Siro_Rec& e : FG_Siro) e.FG_W = e.FG_Kaesi = 0;
        break;
    }
  }
  // The classified item's shape, not the shape the last development ran: an open box developed before
  // would take the next item's end 1 flange margin away.
  if (Family_Rows_Of(Development_Item().shape).open_end1) FG_Siro[1].FG_W = 0;
}

void TyokuSun_Set_Item() {
  std::array<double, 5> table{};
  const auto lengths = Straight_Lengths();
  for (std::size_t n = 1; n <= 4; ++n) {
    const FG_Siro_Rec& end = FG_Siro[n];
    const std::string& name = Tenkai_Setu_Names[n];
    if (name == Stored_TFD || name == Stored_In_TFD) {
      const int16_t g = TyokuSun_Group(Development_Item().shape);
      const int t = ItaAtsu_Code;
      table[n] = g > 0 && t >= 0 && t <= 8 ? TyokuSun_Ary[static_cast<std::size_t>(g)][static_cast<std::size_t>(t)] : 0;
    } else if (name == Stored_FG || name == Stored_Don_FG || name == Stored_TFD_FG || name == Stored_In_FG ||
               name == Stored_Com_FG || name == Stored_Don_TFD || name == Stored_Free_Seam || name == Stored_KD_TFD ||
               name == Stored_KD_FG) {
      table[n] = end.FG_W;
    } else if (name == Stored_Metz) {
      table[n] = end.FG_W + end.FG_Kaesi;
    }
  }
  for (std::size_t n = 1; n <= 4; ++n)
    if (*lengths[n] == 0) *lengths[n] = table[n];
  for (std::size_t n = 1; n <= 4; ++n) *lengths[n] = Max_Of(*lengths[n], FG_Siro[n].FG_W);
  if (Family_Rows_Of(Development_Item().shape).no_end_straights) {
    TyokuSun_W1 = 0;
    TyokuSun_W2 = 0;
  }
}

void Naikyou_Pattern_Get_Item() {
  const int16_t p = SetuKuti.内共板設定;
  Naikyou_Work = p >= 0 && static_cast<std::size_t>(p) < Naikyou_Ary.size() ? Naikyou_Ary[static_cast<std::size_t>(p)]
                                                                            : Naikyou_Rec{};
}

void Reset_Tenkai_Joint_Margins_State() {
  Metz_Siro = {};
  Naikyou_Work = {};
}

}  // namespace mrx6
