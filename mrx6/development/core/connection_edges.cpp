#include "mrx6/development/core/connection_edges.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <string>

#include "mrx6/checks/pass_state.h"
#include "mrx6/common/development_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/common/stored_names.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/core/connection_cuts.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/geometry.h"
#include "mrx6/development/core/heibei.h"
#include "mrx6/development/core/joint_margins.h"
#include "mrx6/development/settings/joint_settings.h"
#include "mrx6/development/core/joint_variants.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/common/item.h"
#include "mrx6/shell/spec_refresh.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

std::array<Setu_SiroRec_Type, Setu_SiroRec_Size> Setu_SiroRec{};
int16_t Setu_SiroRec_Cnt = 0;
int16_t Setu_SiroRec_Open = 0;

namespace {


void Check_End(int end) {
  if (end < 0 || end > 4) throw Tenkai_Error(Tenkai_Msg::Internal, "Setu_Edge_End " + std::to_string(end));
}

// The slope of the seam cut of a seam row's allowance and ha1, in radians. Every connection edge asks for
// it and a job's settings give each row one pair, so each row keeps its last pair's slope: the arc
// tangent was a good part of an edge's time, and the plates' edges take the two rows by turns. The pair
// is compared bit for bit, so -0 and +0 stay apart.
double Seam_Slope_Rad(int16_t row, double siro, double ha1) {
  struct Kept {
    uint64_t siro = 0, ha1 = 0;
    double rad = 0;
    bool known = false;
  };
  static std::array<Kept, 3> kept;
  Kept& k = kept[static_cast<std::size_t>(row)];
  const uint64_t s = std::bit_cast<uint64_t>(siro), h = std::bit_cast<uint64_t>(ha1);
  if (!k.known || s != k.siro || h != k.ha1) k = {s, h, Deg_Rad(Atn_Deg90(siro, ha1)), true};
  return k.rad;
}

// The seam values of a known seam kind; false for any other text, which keeps the previous edge's.
bool Seam_Values(const std::string& seam) {
  int16_t row = 0;
  if (seam == "ﾊｾﾞﾀﾞﾌﾞﾙ") {
    row = 2;
  } else if (seam == "ﾊｾﾞｼﾝｸﾞﾙ") {
    row = 1;
  } else {
    return false;
  }
  Setu_Siro = row == 2 ? HazeSiro_W : HazeSiro_S;
  Setu_Ha1 = Setu_HazeCut_Ha1(row);
  Setu_HazeNo = row;
  Setu_FGCut = FG_Cut[static_cast<std::size_t>(row)];
  Setu_SlopeRad = Seam_Slope_Rad(row, Setu_Siro, Setu_Ha1);
  return true;
}

void Straight_Length(int end) {
  switch (end) {
    case 1: Setu_Tyoku = TyokuSun_W1; break;
    case 2: Setu_Tyoku = TyokuSun_W2; break;
    case 3: Setu_Tyoku = TyokuSun_W3; break;
    case 4: Setu_Tyoku = TyokuSun_W4; break;
    default: break;
  }
}

}  // namespace

void Earless_Run() {
  Mimi_Set[1] = 1;
  Mimi_Set[2] = 1;
}

void Setu_SiroRec_Write(const std::string& cut1, const std::string& cut2) {
  if (Setu_SiroRec_Open == 0) {
    if (Setu_SiroRec_Cnt + 1 >= Setu_SiroRec_Size) {
      throw Tenkai_Error(Tenkai_Msg::List_Full, "Setu_SiroRec " + std::to_string(Setu_SiroRec_Size - 1));
    }
    Setu_SiroRec_Open = -1;
    ++Setu_SiroRec_Cnt;
  }
  if (Setu_SiroRec_Cnt < 0 || Setu_SiroRec_Cnt >= Setu_SiroRec_Size) {
    throw Tenkai_Error(Tenkai_Msg::Internal, "Setu_SiroRec " + std::to_string(Setu_SiroRec_Cnt));
  }
  auto kept = [](const std::string& cut) { return cut == Tuma_Cut_None || cut == Tuma_Cut_Joint ? Setu_Siro : 0.0; };
  Setu_SiroRec[static_cast<std::size_t>(Setu_SiroRec_Cnt)] = {kept(cut1), kept(cut2)};
}

namespace {

bool Is_Butt(const std::string& k) { return k == Stored_Don_TFD || k == Stored_Don_FG || k == Stored_KD_TFD || k == Stored_KD_FG; }

// The connection strip along the edge and, where the edge has ears, the two corner ears (a ﾒｯﾂ ear
// stands on the flange less its set-back).
void Book_Areas(int end, bool ears, bool metz, double length) {
  const FG_Siro_Rec& rec = FG_Siro[static_cast<std::size_t>(end)];
  Heibei_Add(length, rec.FG_Kaesi, 0, "接続口");
  if (ears) {
    const double flange = metz ? rec.FG_W - Metz_Siro[static_cast<std::size_t>(end)] : rec.FG_W;
    Heibei_Add(flange, 2 * Setu_Siro, 0, "ハゼ");
  }
}

}  // namespace

void Setu_Work_Transfer(double angle, bool cancel) {
  if (Setu_Work[1] == 0) return;
  const double turn = angle - 90;
  double sx = 0, sy = 0, px = 0, py = 0;
  for (std::size_t i = 1; i + 2 < Setu_Work.size() && Setu_Work[i] != Op::List_End; i += 3) {
    const double code = Setu_Work[i];
    if (!Setu_Is_Line_Code(code)) continue;
    sx += Setu_Work[i + 1];
    sy += Setu_Work[i + 2];
    double tx = 0, ty = 0;
    Rotate_Point(0, 0, sx, sy, turn, tx, ty);
    const double mx = tx - px, my = ty - py;
    px += mx;
    py += my;
    // A tab that starts by going straight back along the move that brought the outline to the corner
    // cancels it, so no zero-width sliver is cut.
    if (cancel && i == 1 && mx == 0 && Outline_Cnt >= 3) {
      const auto prev = static_cast<std::size_t>(Outline_Cnt) - 3;
      if (Outline_List[prev + 1] == 0 && Outline_List[prev + 2] + my == 0) {
        Outline_Cnt -= 3;
        continue;
      }
    }
    Outline_Add(mx, my, code - 1);
  }
}

void Setu_Edge(double angle, int end, const std::string& seam, double angle1, double angle2,
               const std::string& cut1, const std::string& cut2, double length) {
  Check_End(end);
  const Connection_Edge_Rows& rows = Family_Rows_Of(Tenkai_Shape).connection_edges;
  if (rows.earless) Earless_Run();
  Seam_Values(seam);
  Setu_SiroStart = Setu_SiroEnd = Setu_Siro;
  Straight_Length(end);
  Setu_Mimi = 0;
  if (end == 1) Setu_SiroRec_Write(cut1, cut2);
  if (rows.no_straight.plain) Setu_Tyoku = 0;
  Setu_Work_Clear();
  Setu_Len = length;

  const std::string& k = Development_Joint(end);
  const FG_Siro_Rec& rec = FG_Siro[static_cast<std::size_t>(end)];
  const double s = Setu_Siro;
  if (k == Stored_In_TFD) {
    Setu_Var_InTFD(length, cut1, cut2);
  } else if (k == Stored_TFD) {
    Setu_Var_TFD(end, cut1, cut2, angle1, angle2, s, s);
  } else if (Is_Butt(k)) {
    if (rows.duct_butt.plain) {
      Setu_Var_DonDuct(rec.FG_W, rec.FG_Kaesi, length, cut1, cut2, k);
    } else {
      Setu_Var_Don(end, cut1, cut2, angle1, angle2, length, s, s, k);
    }
  } else if (k == Stored_In_FG) {
    // Stepping over the corner's own allowance, or where the shape's row does not say so the last seam's.
    const bool own = Family_Rows_Of(Tenkai_Shape).flange_sides.own_corner;
    Setu_Var_InFG(end, cut1, cut2, own ? Setu_SiroStart : Haze_Siro, own ? Setu_SiroEnd : Haze_Siro);
  } else if (k == Stored_No_Seam) {
    Setu_Var_NoSeam(end, cut1, cut2, angle1, angle2, s, s, Setu_HazeNo, k, length);
  } else if (k == Stored_In_S || k == Stored_In_W) {
    Setu_Var_Insert(end, cut1, cut2, angle1, angle2, s, s, Setu_HazeNo, k, length);
  } else if (k == Stored_Op_TFD) {
    Setu_Var_Mimi(end, cut1, cut2, angle1, angle2, s, s, Setu_HazeNo);
  } else {
    Setu_Var_Std(end, cut1, cut2, angle1, angle2, s, s);
  }
  Setu_Work_Transfer(angle, true);
  Book_Areas(end, Setu_Mimi == -1, k == Stored_Metz, length);
}

void Setu_Edge_Uchi(double angle, int end, const std::string& seam, double angle1, double angle2,
                    const std::string& cut1, const std::string& cut2, double length, int16_t inner1,
                    int16_t inner2) {
  Check_End(end);
  if (Seam_Values(seam)) {
    const bool dbl = Setu_HazeNo == 2;
    const double inner = dbl ? UchiHazeSiro_W : UchiHazeSiro_S;
    Setu_SiroStart = inner1 == -1 ? inner : Setu_Siro;
    Setu_SiroEnd = inner2 == -1 ? inner : Setu_Siro;
  } else {
    Setu_SiroStart = Setu_SiroEnd = 0;
  }
  Straight_Length(end);
  if (end == 1) Setu_SiroRec_Write(cut1, cut2);
  const Connection_Edge_Rows& rows = Family_Rows_Of(Tenkai_Shape).connection_edges;
  if (rows.no_straight.inner_seam) Setu_Tyoku = 0;
  Setu_Work_Clear();
  Setu_Len = length;

  const std::string& k = Development_Joint(end);
  const FG_Siro_Rec& rec = FG_Siro[static_cast<std::size_t>(end)];
  const double s1 = Setu_SiroStart, s2 = Setu_SiroEnd;
  if (k == Stored_In_TFD) {
    Setu_Var_InTFD(length, cut1, cut2);
  } else if (k == Stored_TFD) {
    Setu_Var_TFD(end, cut1, cut2, angle1, angle2, s1, s2);
  } else if (Is_Butt(k)) {
    if (rows.duct_butt.inner_seam) {
      Setu_Var_DonDuct(rec.FG_W, rec.FG_Kaesi, length, cut1, cut2, k);
    } else {
      Setu_Var_Don(end, cut1, cut2, angle1, angle2, length, s1, s2, k);
    }
  } else if (k == Stored_Op_TFD) {
    Setu_Var_Mimi(end, cut1, cut2, angle1, angle2, s1, s2, Setu_HazeNo);
  } else if (k == Stored_No_Seam || k == Stored_In_S || k == Stored_In_W) {
    Setu_Var_NoSeam(end, cut1, cut2, angle1, angle2, s1, s2, Setu_HazeNo, k, length);
  } else if (k == Stored_In_FG) {
    // The inner-seam edge knows the allowance of each corner's seam, inner or not: the flange steps over
    // that one (the last seam laid may be the other, and the plate was open by the difference).
    Setu_Var_InFG(end, cut1, cut2, s1, s2);
  } else {
    Setu_Var_Std(end, cut1, cut2, angle1, angle2, s1, s2);
  }
  Setu_Work_Transfer(angle, false);
  Book_Areas(end, true, false, length);  // the inner-seam plates always book their ears
}

void Reset_Tenkai_Connection_Edges_State() {
  Setu_SiroRec = {};
  Setu_SiroRec_Cnt = 0;
  Setu_SiroRec_Open = 0;
}

}  // namespace mrx6
