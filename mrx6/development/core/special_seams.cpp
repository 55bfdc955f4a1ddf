#include "mrx6/development/core/special_seams.h"

#include <cmath>
#include <algorithm>
#include <string_view>
#include <vector>

#include "mrx6/checks/pass_state.h"
#include "mrx6/development/core/connection_cuts.h"
#include "mrx6/development/core/connection_edges.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/geometry.h"
#include "mrx6/development/core/heibei.h"
#include "mrx6/development/core/joint_margins.h"
#include "mrx6/development/core/plate_state.h"
#include "mrx6/development/settings/joint_settings.h"
#include "mrx6/development/settings/plate_settings.h"
#include "mrx6/development/core/seam_edges.h"
#include "mrx6/development/settings/seam_settings.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/shell/spec_refresh.h"
#include "platform/geometry/point2.h"

namespace mrx6 {

std::array<std::array<double, 4>, Offset_Seg_Size> Offset_Seg{};

namespace {


// The seam kinds of the curved strip: where each takes its allowance and its seam-cut row. The round
// seams take the round-duct allowances, which the development window keeps apart from the working ones.
enum class Maru_Siro { S, W, Uchi_S, Uchi_W, Tuma_S, Tuma_W, Box_S, Box_W, Tunagi_S, Tunagi_W, Zero, Kabuse,
                       Org_S, Org_W, Org_Uchi_S, Org_Uchi_W };
struct Maru_Seam_Row {
  std::string_view kind;
  Maru_Siro source;
  int16_t row;
};
constexpr std::array<Maru_Seam_Row, 16> Maru_Seams{{
    {"ﾊｾﾞｼﾝｸﾞﾙ", Maru_Siro::S, 1},
    {"ﾊｾﾞﾀﾞﾌﾞﾙ", Maru_Siro::W, 2},
    {"ﾊｾﾞｼﾝｸﾞﾙ(内ﾊｾﾞ)", Maru_Siro::Uchi_S, 1},
    {"ﾊｾﾞﾀﾞﾌﾞﾙ(内ﾊｾﾞ)", Maru_Siro::Uchi_W, 2},
    {"ﾊｾﾞﾂﾏ板ｼﾝｸﾞﾙ", Maru_Siro::Tuma_S, 1},
    {"ﾊｾﾞﾂﾏ板ﾀﾞﾌﾞﾙ", Maru_Siro::Tuma_W, 2},
    {"ﾎﾞｯｸｽ本体ﾊｾﾞｼﾝｸﾞﾙ", Maru_Siro::Box_S, 1},
    {"ﾎﾞｯｸｽ本体ﾊｾﾞﾀﾞﾌﾞﾙ", Maru_Siro::Box_W, 2},
    {"ﾎﾞｯｸｽ繋ぎﾊｾﾞｼﾝｸﾞﾙ", Maru_Siro::Tunagi_S, 1},
    {"ﾎﾞｯｸｽ繋ぎﾊｾﾞﾀﾞﾌﾞﾙ", Maru_Siro::Tunagi_W, 2},
    {"ﾊｾﾞ抜き", Maru_Siro::Zero, 2},
    {"ﾊｾﾞかぶせ", Maru_Siro::Kabuse, 2},
    {"丸接合ﾊｾﾞｼﾝｸﾞﾙ", Maru_Siro::Org_S, 1},
    {"丸接合ﾊｾﾞﾀﾞﾌﾞﾙ", Maru_Siro::Org_W, 2},
    {"丸繋ぎﾊｾﾞｼﾝｸﾞﾙ", Maru_Siro::Org_Uchi_S, 1},
    {"丸繋ぎﾊｾﾞﾀﾞﾌﾞﾙ", Maru_Siro::Org_Uchi_W, 2},
}};

double Maru_Siro_Of(Maru_Siro source) {
  switch (source) {
    case Maru_Siro::S: return HazeSiro_S;
    case Maru_Siro::W: return HazeSiro_W;
    case Maru_Siro::Uchi_S: return UchiHazeSiro_S;
    case Maru_Siro::Uchi_W: return UchiHazeSiro_W;
    case Maru_Siro::Tuma_S: return TumaHazeSiro_S;
    case Maru_Siro::Tuma_W: return TumaHazeSiro_W;
    case Maru_Siro::Box_S: return BoxHazeSiro_S;
    case Maru_Siro::Box_W: return BoxHazeSiro_W;
    case Maru_Siro::Tunagi_S: return TunagiHazeSiro_S;
    case Maru_Siro::Tunagi_W: return TunagiHazeSiro_W;
    case Maru_Siro::Zero: return 0;
    case Maru_Siro::Kabuse: return HazeCut_Table[1].短管かぶせシロ;
    case Maru_Siro::Org_S: return HazeSiro_S_Org;
    case Maru_Siro::Org_W: return HazeSiro_W_Org;
    case Maru_Siro::Org_Uchi_S: return UchiHazeSiro_S_Org;
    case Maru_Siro::Org_Uchi_W: return UchiHazeSiro_W_Org;
  }
  return 0;
}

// The plain and end-plate seams of the louvre chamber box, in the rows the curved strip's seams take.
constexpr std::array<Maru_Seam_Row, 4> Garari_Seams{{
    {"ﾊｾﾞｼﾝｸﾞﾙ", Maru_Siro::S, 1},
    {"ﾊｾﾞﾀﾞﾌﾞﾙ", Maru_Siro::W, 2},
    {"ﾊｾﾞﾂﾏ板ｼﾝｸﾞﾙ", Maru_Siro::Tuma_S, 1},
    {"ﾊｾﾞﾂﾏ板ﾀﾞﾌﾞﾙ", Maru_Siro::Tuma_W, 2},
}};

// The allowance and the seam-cut row of the seam kind `kind` from the first row of `rows` that names it
// into Haze_Siro and Haze_Row; a kind no row names leaves both as they were.
template <std::size_t N>
void Seam_Row_Set(const std::array<Maru_Seam_Row, N>& rows, const std::string& kind) {
  for (const Maru_Seam_Row& r : rows) {
    if (r.kind == kind) {
      Haze_Siro = Maru_Siro_Of(r.source);
      Haze_Row = r.row;
      return;
    }
  }
}

using vb::Point2;

// (0, dy) turned by angle: the seam's rise at an end of the chain.
Point2 Turned_Rise(double dy, double angle) {
  Point2 p;
  Rotate_Point(0, 0, 0, dy, angle, p.x, p.y);
  return p;
}

}  // namespace

void Haze_Edge_Maru(std::span<const double> X, std::span<const double> Y, double N, const std::string& seamKind,
                    const std::string& cutStart, const std::string& cutEnd, int16_t dir) {
  for (const std::string* cut : {&cutStart, &cutEnd}) {
    if (*cut != Tuma_Cut_Square && *cut != Tuma_Cut_None) {
      throw Tenkai_Error(Tenkai_Msg::Internal, "Curved_Seam_Cut " + *cut);
    }
  }
  if (dir != -1 && dir != 1) throw Tenkai_Error(Tenkai_Msg::Internal, "Curved_Seam_Dir");
  if (!(N >= 1) || N != std::floor(N) || N > static_cast<double>(Offset_Seg_Size)) {
    throw Tenkai_Error(Tenkai_Msg::List_Full, "Curved_Seam 1001");
  }
  const auto n = static_cast<std::size_t>(N);
  if (X.size() <= n || Y.size() <= n) throw Tenkai_Error(Tenkai_Msg::Internal, "Curved_Seam_Chain");

  Seam_Row_Set(Maru_Seams, seamKind);
  const double a = Haze_Siro;
  const double s = -dir;
  // The walking order: from N down for dir -1, from 1 up for dir 1.
  auto index = [&](std::size_t j) { return dir == -1 ? n - j : j + 1; };
  const std::size_t i_first = index(0), i_last = index(n - 1);
  const double deg_first = Vec_Deg(X[i_first], Y[i_first]);
  const double deg_last = Vec_Deg(X[i_last], Y[i_last]);

  for (auto& rec : Offset_Seg) rec.fill(0);

  // The rise off the plate edge at the start: both cuts taken here rise square; "カットなし" leaves the strip
  // starting on the plate edge, so nothing is appended, but the offset lines still start at the rise.
  Point2 sc;
  if (s * a != 0) {
    sc = Turned_Rise(s * a, deg_first);
    Edge_Deg = deg_first;
    if (cutStart == Tuma_Cut_Square) {
      Edge_Move_List m{};
      m[1] = 4097;
      m[2] = 0;
      m[3] = s * a;
      m[4] = 254;
      Edge_Moves_Add(deg_first, m);
    }
  }
  Point2 ec;
  if (s * a != 0) {
    ec = Turned_Rise(-s * a, deg_last);
    Edge_Deg = deg_last;
  }

  // The offset lines, a on the left of the walk, each ended where it meets the next.
  Offset_Seg[0][0] = sc.x;
  Offset_Seg[0][1] = sc.y;
  Point2 P;
  Point2 prev_s, prev_e;
  for (std::size_t j = 0; j < n; ++j) {
    const std::size_t i = index(j);
    const double wx = s * X[i], wy = s * Y[i];
    const double theta = Vec_Deg(wx, wy);
    Point2 S, E;
    Rotate_Point(P.x, P.y, P.x, P.y + a, theta, S.x, S.y);
    P.x += wx;
    P.y += wy;
    Rotate_Point(P.x, P.y, P.x, P.y + a, theta, E.x, E.y);
    if (j > 0) {
      Point2 C;
      if (prev_e.x == S.x && prev_e.y == S.y) {
        C = S;
      } else {
        Line_Cross(prev_s.x, prev_s.y, prev_e.x, prev_e.y, S.x, S.y, E.x, E.y, C.x, C.y);
      }
      Offset_Seg[j][0] = C.x;
      Offset_Seg[j][1] = C.y;
      Offset_Seg[j - 1][2] = C.x;
      Offset_Seg[j - 1][3] = C.y;
    }
    if (j == n - 1) {
      Offset_Seg[j][2] = E.x;
      Offset_Seg[j][3] = E.y;
    }
    prev_s = S;
    prev_e = E;
  }

  for (std::size_t j = 0; j < n; ++j) {
    const double dx = Offset_Seg[j][2] - Offset_Seg[j][0];
    const double dy = Offset_Seg[j][3] - Offset_Seg[j][1];
    const double code = j == 0 ? 257 : (j == n - 1 ? 513 : 1);
    Tenkai_Add(dx, dy, code, Outline_List, Outline_Cnt);
    Heibei_Add(std::sqrt(dx * dx + dy * dy), a, 0, "ハゼ");
  }
  if (cutEnd != Tuma_Cut_None) Tenkai_Add(ec.x, ec.y, Op::Line_Seam, Outline_List, Outline_Cnt);
}

void Haze_EdgeR_BL(double dx, double dy, const std::string& cutStart, const std::string& cutEnd,
                   const std::string& seamKind, double length, double freeStart, double freeEnd, int16_t noEarStart,
                   int16_t noEarEnd) {
  Haze_EdgeR_Seam_Set(seamKind);
  double es = 0, ee = 0, fs = 0, fe = 0;
  Box_Strip_Ends(freeStart, freeEnd, es, ee, fs, fe);
  if (noEarStart == -1) es = 0;
  if (noEarEnd == -1) ee = 0;
  Haze_EdgeR_Box_Strip(dx, dy, cutStart, cutEnd, length, es, ee, fs, fe);
}

void Haze_EdgeR_Garari(double dx, double dy, const std::string& cutStart, const std::string& cutEnd,
                       const std::string& seamKind, double length, double freeStart, double freeEnd) {
  Seam_Row_Set(Garari_Seams, seamKind);
  const double ear = (HazeSiro_S >= 0 && HazeSiro_W >= 0) ? Tuma_Set.ﾊｾﾞ抜きミミ : 0;
  const bool free = HazeSiro_S != 0 && HazeSiro_W != 0;
  Haze_EdgeR_Box_Strip(dx, dy, cutStart, cutEnd, length, ear, ear, free ? freeStart : 0, free ? freeEnd : 0);
}

void Haze_Edge_Naikyou(double endNo, double startClass, double endClass, double length, double angle,
                       const std::string& seamKind) {
  Setu_Work_Clear();
  const double e = std::nearbyint(endNo);
  if (!(e >= 0 && e < static_cast<double>(FG_Siro.size()))) {
    throw Tenkai_Error(Tenkai_Msg::Internal, "UtiTomo_End");
  }
  const double FG = FG_Siro[static_cast<std::size_t>(e)].FG_W;
  const double KA = FG_Siro[static_cast<std::size_t>(e)].FG_Kaesi;
  // The face-specified rows: sizes A, B, C of the outward-bent row, E, F of the inward-bent row.
  const double r3_1 = Naikyou_Men_Work[0], r3_2 = Naikyou_Men_Work[1], r3_3 = Naikyou_Men_Work[2];
  const double r4_1 = Naikyou_Men_Work[4], r4_2 = Naikyou_Men_Work[5];
  const double P4 = KA - r3_3;

  double X = 0;
  if (seamKind == "ﾊｾﾞﾀﾞﾌﾞﾙ") {
    Setu_Siro = HazeSiro_W;
  } else if (seamKind == "ﾊｾﾞｼﾝｸﾞﾙ") {
    Setu_Siro = HazeSiro_S;
    X = r4_2;
  }
  if (endNo == 1) Setu_Tyoku = TyokuSun_W1;
  if (endNo == 2) Setu_Tyoku = TyokuSun_W2;
  if (endNo == 3) Setu_Tyoku = TyokuSun_W3;
  if (endNo == 4) Setu_Tyoku = TyokuSun_W4;
  const double D = std::max(Setu_Tyoku - FG, 0.0);
  Setu_Tyoku = FG;

  const int16_t pattern = SetuKuti.内共板設定;
  const double KS = Naikyou_Work.Kaesi_Siro;
  const double S1 = Naikyou_Work.Size1, S2 = Naikyou_Work.Size2, S3 = Naikyou_Work.Size3, S4 = Naikyou_Work.Size4;
  // What a corner's flange profile runs along the edge.
  auto corner_run = [&](double cls) {
    if (cls == 2) return pattern == 1 ? KS : pattern == 2 ? S1 + S2 : 0.0;
    if (cls == 3) return r3_1 + r3_2;
    if (cls == 4) return X;
    return 0.0;
  };
  const double run = length - corner_run(startClass) - corner_run(endClass);

  // The corner profiles, from the plate edge up to the flange top (start) and back down (end).
  struct Move {
    double dx, dy;
  };
  auto profile = [&](double cls, bool start) -> std::vector<Move> {
    std::vector<Move> up;
    if (cls == 1) {
      up = {{0, KA + FG}};
    } else if (cls == 2 && pattern == 1) {
      up = {{0, FG}, {S3, S1}, {S4, 0}, {0, S2}, {KS - S3 - S4, KS - S1 - S2}};
    } else if (cls == 2 && pattern == 2) {
      up = {{0, FG}, {S1, 0}, {0, S4}, {S2, 0}, {0, S3}};
    } else if (cls == 3) {
      up = {{0, FG - r4_1}, {r3_1, 0}, {0, r4_1 + P4}, {r3_2, 0}, {0, r3_3}};
    } else if (cls == 4) {
      // An inner-flange face stands as high along its whole edge as its pattern's steps rise at a corner
      // it shares with another inner flange (the return for A, the last two steps for B).
      const double top = pattern == 1 ? KS : pattern == 2 ? S4 + S3 : KA;
      up = X > 0 ? std::vector<Move>{{0, top + FG - r3_3}, {X, 0}, {0, r3_3}} : std::vector<Move>{{0, top + FG}};
    }
    if (start) return up;
    // The end corner climbs down the same steps in the mirror order.
    std::vector<Move> down;
    for (auto it = up.rbegin(); it != up.rend(); ++it) down.push_back({it->dx, -it->dy});
    return down;
  };

  // The straight length beyond the flange is stepped up at a flanged corner; an edge of two plain corners
  // keeps none. A plain corner beside a flanged one takes the step as well, so that both corners of the
  // edge stand on the same line and the plate comes back to its start.
  const bool step = D > 0 && (startClass != 1 || endClass != 1);
  if (step) Setu_Work_Add(0, D, 1);
  Setu_Work_Add(Setu_Siro, 0, 1);
  for (const Move& m : profile(startClass, true)) Setu_Work_Add(m.dx, m.dy, 1);
  Setu_Work_Add(run, 0, 3073);
  for (const Move& m : profile(endClass, false)) Setu_Work_Add(m.dx, m.dy, 1);
  Setu_Work_Add(Setu_Siro, 0, 1);
  if (step) Setu_Work_Add(0, -D, 1);
  Setu_Work_End();
  Setu_Work_Transfer(angle, true);
  Heibei_Add(length, KA, 0, "接続口");
}

void Reset_Tenkai_Special_Seams_State() {
  for (auto& rec : Offset_Seg) rec.fill(0);
}

}  // namespace mrx6
