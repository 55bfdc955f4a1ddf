#include "mrx6/development/branch/run_entry.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/development/core/run_steps.h"
#include "mrx6/development/core/shared_procedures.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/core/view.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/common/item.h"
#include "mrx6/sketch/size_slots.h"

namespace mrx6 {

namespace {

using tenkai_step::Call;
using tenkai_step::Elbow_By_Slot;
using tenkai_step::First_Part;
using tenkai_step::Next_Part;
using tenkai_step::Other_Side;
using tenkai_step::Scale_Set;

// A leg by its angle: below 90 a variable elbow, 90 the elbow by its R slot, above 90 nothing.
void Leg_By_Angle(const Fork_Item& item, std::size_t angle_slot, std::size_t r_slot, Tenkai_Args& a) {
  const double angle = item.entered[angle_slot];
  if (angle < 90) {
    Tenkai_Shape = "可変ｴﾙﾎﾞ_内";
    a.Shape = Tenkai_Shape;
    Call(shared_tenkai::Bent_Piece, a);
  } else if (angle == 90) {
    Elbow_By_Slot(r_slot, a);
  }
}

void Fure_Set(const Fork_Item& item, std::size_t s1, std::size_t s2) {
  const double a = item.entered[s1], b = item.entered[s2];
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
void Centre_Leg(const Fork_Item& item, std::size_t s1, std::size_t s2, const std::array<double, 4>& values) {
  if (item.entered[s1] == 0 && item.entered[s2] == 0) {
    Tenkai_Shape = "ﾎｯﾊﾟｰ";
    Call(item.run, shared_tenkai::Hopper_Piece);
  } else {
    Tenkai_Shape = "ﾎｯﾊﾟｰR";
    Tenkai_Args a = item.run.Args();
    a.V = values;
    Call(shared_tenkai::R_Hopper, a);
  }
}

// A pair handed to the R hopper as its left pair for "左", its right pair for "右".
std::array<double, 4> Pair_By_Side(const Fork_Item& item, double x, double y) {
  if (item.side == "左") return {x, y, 0, 0};
  if (item.side == "右") return {0, 0, x, y};
  return {};
}

void S_Pipe(Tenkai_Run& run, const std::string& side) {
  Tenkai_Shape = "S管_R_中直";
  Muki_LR = side;
  Call(run, shared_tenkai::S_Pipe);
}

// The second leg of the S-S and KR-S forks: by the offset kind, the centre leg or an S pipe to one side.
void S_Second_Leg(const Fork_Item& item, std::size_t s1, std::size_t s2, const std::array<double, 4>& centre) {
  if (Fure_Kind == "芯ﾌﾚ") {
    Centre_Leg(item, s1, s2, centre);
  } else if (Fure_Kind == "内ﾌﾚ") {
    S_Pipe(item.run, item.side);
  } else if (Fure_Kind == "外ﾌﾚ") {
    S_Pipe(item.run, Other_Side(item.side));
  }
}

void Branch_Part(Tenkai_Run& run, int16_t k, int16_t n, const std::function<void()>& step,
                 const Scale_Rule* scale = nullptr) {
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
  Part_Close(run.Sizes);
}

// The first leg of the KR-S and R-C forks, a leg by its angle to the side chosen, which hands its three
// results on to the second.
void KR_First_Leg(const Fork_Item& item) {
  const std::string same = item.side;
  Branch_Part(item.run, 1, 2, [&] {
    Muki_LR = same;
    Tenkai_Args a = item.run.Args();
    Leg_By_Angle(item, Sym::Sita1, Sym::R1, a);
    Mata_A1 = a.V[0];
    Mata_A2 = a.V[1];
    Mata_A3 = a.V[2];
  });
}


}  // namespace

void Branch_Entry(Tenkai_Run& run, const Tenkai_Row&) {
  if (const auto legs = Family_Rows_Of(Tenkai_Shape).fork_parts)
    legs({run, Development_Item().sizes, Muki_LR2, Muki_Tate});
}

void Tenkai_Fork_RR(const Fork_Item& item) {
  using tenkai_scale::PS;
  using tenkai_scale::Sl;
  const std::string same = item.side;
  const bool known = item.rise == "横" || item.rise == "立下げ" || item.rise == "立上げ";
  const Scale_Rule s1 = known ? PS(Sl(Sym::W2), Sl(Sym::S1)) : Scale_Rule{Scale_Kind::Fixed, Sl(), Sl(), 4};
  const Scale_Rule s2 = known ? PS(Sl(Sym::W3), Sl(Sym::S2)) : Scale_Rule{Scale_Kind::Fixed, Sl(), Sl(), 4};
  // A turned branch lays both legs to its own side, falling as rising: its check holds the turned leg's
  // sizes in the plane it turns in, and laid lying instead (left, then right) its elbow's side plates
  // missed their start by up to the leg's width.
  Branch_Part(item.run, 1, 2, [&] {
    if (!known) return;
    Muki_LR = item.rise != "横" ? same : "左";
    Tenkai_Args a = item.run.Args();
    Elbow_By_Slot(Sym::R1, a);
  }, &s1);
  Branch_Part(item.run, 2, 2, [&] {
    if (!known) return;
    Muki_LR = item.rise != "横" ? same : "右";
    Tenkai_Args a = item.run.Args();
    Elbow_By_Slot(Sym::R3, a);
  }, &s2);
}

void Tenkai_Fork_RS(const Fork_Item& item) {
  const std::string same = item.side;
  Fure_Set(item, Sym::F3, Sym::F4);
  if (Fure_Kind != "芯ﾌﾚ" && Fure_Kind != "内ﾌﾚ" && Fure_Kind != "外ﾌﾚ") return;
  const bool yoko = item.rise == "横";
  const bool tate = item.rise == "立上げ" || item.rise == "立下げ";
  Branch_Part(item.run, 1, 2, [&] {
    Tenkai_Args a = item.run.Args();
    bool third_only = false;
    if (Fure_Kind == "芯ﾌﾚ") {
      if (yoko) {
        if (item.side == "左" || item.side == "右") Muki_LR = item.side;
      } else if (item.rise == "立上げ") {
        Muki_LR = Other_Side(same);
        third_only = true;
      } else if (item.rise == "立下げ") {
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
    Elbow_By_Slot(Sym::R1, a);
    if (!third_only) {
      Mata_A1 = a.V[0];
      Mata_A2 = a.V[1];
    }
    Mata_A3 = a.V[2];
  });
  Branch_Part(item.run, 2, 2, [&] {
    if (Fure_Kind == "芯ﾌﾚ") {
      if (yoko) {
        Centre_Leg(item, Sym::F3, Sym::F4, Pair_By_Side(item, Mata_A2, Mata_A3));
      } else if (tate) {
        if (item.entered[Sym::F3] == 0 && item.entered[Sym::F4] == 0) {
          Centre_Leg(item, Sym::F3, Sym::F4, {});
        } else {
          // Standing legs hand only the third result, to the side the elbow was turned to; the centre
          // keeps the hopper's name.
          Tenkai_Shape = "ﾎｯﾊﾟｰ";
          Tenkai_Args a = item.run.Args();
          if (Muki_LR == "左") a.V[1] = Mata_A3;
          if (Muki_LR == "右") a.V[3] = Mata_A3;
          Call(shared_tenkai::R_Hopper, a);
        }
      }
    } else if (Fure_Kind == "内ﾌﾚ") {
      S_Pipe(item.run, same);
    } else if (yoko || tate) {
      S_Pipe(item.run, Other_Side(same));
    }
  });
}

void Tenkai_Fork_SS(const Fork_Item& item) {
  const std::string same = item.side;
  Fure_Set(item, Sym::F3, Sym::F4);
  Branch_Part(item.run, 1, 2, [&] {
    Tenkai_Shape = "S管_R_中直";
    Muki_LR = same;
    Tenkai_Args a = item.run.Args();
    Call(shared_tenkai::S_Pipe, a);
    Mata_A2 = a.V[1];
  });
  Branch_Part(item.run, 2, 2, [&] {
    std::array<double, 4> centre{};
    if (item.side == "左") centre[0] = Mata_A2;
    if (item.side == "右") centre[2] = Mata_A2;
    S_Second_Leg(item, Sym::F3, Sym::F4, centre);
  });
}

void Tenkai_Fork_SC(const Fork_Item& item) {
  const std::string same = item.side;
  Branch_Part(item.run, 1, 2, [&] { S_Pipe(item.run, same); });
  Branch_Part(item.run, 2, 2, [&] {
    Tenkai_Shape = "ﾎｯﾊﾟｰ";
    Call(item.run, shared_tenkai::Hopper_Piece);
  });
}

void Tenkai_Fork_CC(const Fork_Item& item) {
  Branch_Part(item.run, 1, 2, [&] {
    Tenkai_Shape = "ﾎｯﾊﾟｰ";
    Call(item.run, shared_tenkai::Hopper_Piece);
  });
  Branch_Part(item.run, 2, 2, [&] { Call(item.run, shared_tenkai::Hopper_Piece); });
}

void Tenkai_Fork_KRKR(const Fork_Item& item) {
  Branch_Part(item.run, 1, 2, [&] {
    Muki_LR = "左";
    Tenkai_Args a = item.run.Args();
    Leg_By_Angle(item, Sym::Sita1, Sym::R1, a);
  });
  Branch_Part(item.run, 2, 2, [&] {
    Muki_LR = "右";
    Tenkai_Args a = item.run.Args();
    Leg_By_Angle(item, Sym::Sita2, Sym::R3, a);
  });
}

void Tenkai_Fork_KRS(const Fork_Item& item) {
  KR_First_Leg(item);
  Fure_Set(item, Sym::F1, Sym::F2);
  Branch_Part(item.run, 2, 2, [&] { S_Second_Leg(item, Sym::F1, Sym::F2, Pair_By_Side(item, Mata_A2, Mata_A3)); });
}

void Tenkai_Fork_RC(const Fork_Item& item) {
  KR_First_Leg(item);
  Branch_Part(item.run, 2, 2, [&] {
    Tenkai_Shape = "ﾎｯﾊﾟｰ";
    Call(item.run, shared_tenkai::Hopper_Piece);
  });
}

void Tenkai_Fork_3(const Fork_Item& item) {
  Branch_Part(item.run, 1, 3, [&] {
    Muki_LR = "左";
    Tenkai_Args a = item.run.Args();
    Leg_By_Angle(item, Sym::Sita1, Sym::R1, a);
    Mata_A1 = a.V[0];
    Mata_A2 = a.V[1];
    Mata_C3 = a.V[2];
  });
  Branch_Part(item.run, 2, 3, [&] {
    Muki_LR = "右";
    Tenkai_Args a = item.run.Args();
    Leg_By_Angle(item, Sym::Sita2, Sym::R3, a);
    Mata_B1 = a.V[0];
    Mata_B2 = a.V[1];
    Mata_B3 = a.V[2];
  });
  Fure_Set(item, Sym::F1, Sym::F2);
  Branch_Part(item.run, 3, 3, [&] {
    if (Fure_Kind == "芯ﾌﾚ") {
      Centre_Leg(item, Sym::F1, Sym::F2, {Mata_A2, Mata_C3, Mata_B2, Mata_B3});
    } else if (Fure_Kind == "内ﾌﾚ") {
      S_Pipe(item.run, "左");
    } else if (Fure_Kind == "外ﾌﾚ") {
      S_Pipe(item.run, "右");
    }
  });
}

}  // namespace mrx6
