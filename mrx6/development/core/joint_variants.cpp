#include "mrx6/development/core/joint_variants.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "mrx6/checks/pass_state.h"
#include "mrx6/common/development_state.h"
#include "mrx6/development/core/joint_margins.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/common/stored_names.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/core/connection_cuts.h"
#include "mrx6/development/core/connection_edges.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/settings/joint_settings.h"
#include "mrx6/development/settings/plate_settings.h"
#include "mrx6/development/settings/seam_settings.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/common/item.h"
#include "platform/text/vb_number.h"

namespace mrx6 {


namespace {


// How the uncut flange sides of the developed shape stand.
const Flange_Sides& Sides_Of(const std::string& shape) { return Family_Rows_Of(shape).flange_sides; }

FG_Siro_Rec& End_Rec(int end) {
  if (end < 0 || end >= static_cast<int>(FG_Siro.size())) {
    throw Tenkai_Error(Tenkai_Msg::Internal, "Joint_Edge_End " + std::to_string(end));
  }
  return FG_Siro[static_cast<std::size_t>(end)];
}

double& Metz_Of(int end) {
  End_Rec(end);
  return Metz_Siro[static_cast<std::size_t>(end)];
}

const std::string& Kouhou_Of(int end) {
  End_Rec(end);
  return Development_Joint(end);
}

}  // namespace

int16_t Mimi_Setting() {
  if (Setu_HazeNo < 0 || Setu_HazeNo >= static_cast<int16_t>(Mimi_Set.size())) {
    throw Tenkai_Error(Tenkai_Msg::Internal, "Mimi_Row " + std::to_string(Setu_HazeNo));
  }
  return Mimi_Set[static_cast<std::size_t>(Setu_HazeNo)];
}

namespace {

bool Ear_Setting() { return Mimi_Setting() == 2 || Mimi_Setting() == 3; }
bool Half_Ears() { return Mimi_Setting() == 3; }

// Ears where the seam side asks for them and the flange is tall enough to carry them.
void Ears_Rule() { Setu_Mimi = (Ear_Setting() && Setu_Flange > 10) ? -1 : 0; }

// The run of the seam slope over the allowance; without an allowance there is no slope and no ear.
void Slope_Run_Rule() {
  if (Setu_Siro > 0) {
    Setu_SlopeRun = Div_Checked(Setu_Siro, std::tan(Setu_SlopeRad));
  } else {
    Setu_Mimi = 0;
  }
}

// Main-run code of the variants that write their own moves: both edge marks unless a port cut takes the
// run's ends, then the edge's own marks.
double Main_Run_Code(const std::string& cut1, const std::string& cut2) {
  return (cut1 != Tuma_Cut_Joint && cut2 != Tuma_Cut_Joint) ? 3073 : Edge_Flag + 1;
}

// Codes of run, start side and end side where port cuts may stand at the corners: a port cut moves the
// edge mark of its end from the run onto the cut.
struct Port_Codes {
  double run, start, end;
};
Port_Codes Port_Cut_Codes(const std::string& cut1, const std::string& cut2) {
  const bool p1 = cut1 == Tuma_Cut_Joint, p2 = cut2 == Tuma_Cut_Joint;
  if (!p1 && !p2) return {3073, 1, 1};
  if (!p1 && p2) return {2049, 1, 4097};
  if (p1 && !p2) return {1025, 4097, 1};
  return {1, 4097, 4097};
}

enum class Pattern_Kind { TFD, Std, Mimi };

}  // namespace

void Ear_Seam_Side(const std::string& side, int16_t c, double siro, double angle, const std::string& cut,
                   double tab_h, int16_t& flag) {
  Setu_Cut_Check(Setu_CornerSiro, Setu_Ha1, siro, angle, cut, flag);
  // A wide seam may only take the slope at a shallow corner.
  const bool slope_ok = !(Haze_Siro > 20) || angle <= 20;
  if (Setu_V(c, 4) >= 5 && flag == 0 && slope_ok) {
    Setu_Side_Slope(side);
  } else {
    const double keep = Setu_TabH;
    Setu_TabH = tab_h;
    Setu_Side_Step(side, cut);
    Setu_TabH = keep;
  }
}

namespace {

// 共板, the methods without their own form and ﾐﾐ付共板: the edge composed of the side patterns.
void Pattern_Variant(Pattern_Kind kind, int end, const std::string& cut1, const std::string& cut2,
                     double angle1, double angle2, double siro1, double siro2, int16_t haze_no) {
  FG_Siro_Rec& rec = End_Rec(end);
  const double F = rec.FG_W;
  const double Y0 = Setu_Tyoku;
  const bool metz = Kouhou_Of(end) == Stored_Metz;
  const std::string& shape = Tenkai_Shape;

  Setu_Flange = kind == Pattern_Kind::TFD ? Setu_Tyoku - F : F;

  if (kind == Pattern_Kind::Mimi) {
    if (haze_no == 1) {
      Setu_Mimi = Setu_Flange > 10 ? -1 : 0;
      Slope_Run_Rule();
    } else {
      Setu_Mimi = 0;
    }
    if (cut1 == Tuma_Cut_Joint && cut2 == Tuma_Cut_Joint) Setu_Mimi = 0;
  } else {
    Ears_Rule();
    Slope_Run_Rule();
  }

  double w = 0, d = 0;
  Setu_PortCut_Size(w, d, end, cut1, cut2, kind == Pattern_Kind::Std ? "" : "共板");

  // Corner values of the cut corners; half ears replace the corner allowances on the formed flanges.
  const bool half = kind != Pattern_Kind::Mimi && Half_Ears();
  auto corner = [&](double angle, double siro, int16_t c, const std::string& cut) {
    if (cut != Tuma_Cut_None && angle > 0) {
      if (half) {
        Setu_CornerSiro = Setu_Mimi_Long();
        Setu_Corner_CalcMimi(angle, Setu_Tyoku, rec.FG_Kaesi, F, c);
      } else {
        Setu_CornerSiro = siro;
        Setu_Corner_Calc(angle, Setu_Tyoku, rec.FG_Kaesi, F, c);
      }
    } else if (kind == Pattern_Kind::Mimi) {
      Setu_V(c, 4) = siro;
    }
  };
  corner(angle1, siro1, 1, cut1);
  corner(angle2, siro2, 2, cut2);
  if (half) {
    Setu_CornerSiro = Setu_Mimi_Long();
    siro1 = siro2 = Setu_Mimi_Long();
  }

  if (kind == Pattern_Kind::Std && metz) Setu_Mimi = 0;

  int16_t flag = 0;
  if (Setu_Mimi == -1) {
    const double R = rec.FG_Kaesi;
    if (kind == Pattern_Kind::TFD) {
      Setu_TabH = R + F;
      Setu_FGSiro = F + R;
    } else {
      Setu_TabH = R;
      Setu_Tyoku = F;
      Setu_FGSiro = R;
    }
    // Start side.
    Setu_CornerSiro = siro1;
    if (cut1 == Tuma_Cut_Joint) {
      Setu_Side_PortCut(Setu_Side_L, w, d);
    } else if (cut1 == Tuma_Cut_None && kind != Pattern_Kind::Mimi) {
      if (kind == Pattern_Kind::TFD) Setu_Tyoku = Setu_Flange;
      Setu_Side_Plain(Setu_Side_L);
    } else {
      if (cut1 == Tuma_Cut_None) Setu_Work_Add(siro1, 0, 1);  // ﾐﾐ付共板: the ear stands beside the allowance
      // The step stands as high as the end side comes down, or the tab would not return to the plate
      // edge: the straight length and the return on 共板, whose flange is what the straight leaves above
      // the margin; the flange and the return on the variants that stand on the flange alone, whether
      // or not the cut line meets the seam slope (the end's straight length plays no part there).
      Setu_Cut_Check(Setu_CornerSiro, Setu_Ha1, siro1, angle1, cut1, flag);
      const double tab_h = kind == Pattern_Kind::TFD ? Y0 + R : R + F;
      Ear_Seam_Side(Setu_Side_L, 1, siro1, angle1, cut1, tab_h, flag);
    }
    Port_Part(cut1, cut2, w, d, true);
    // End side.
    Setu_CornerSiro = siro2;
    if (cut2 == Tuma_Cut_Joint) {
      Setu_Side_PortCut(Setu_Side_R, w, d);
    } else if (cut2 == Tuma_Cut_None && kind != Pattern_Kind::Mimi) {
      if (kind == Pattern_Kind::TFD) Setu_Tyoku = Setu_Flange;
      Setu_Side_Plain(Setu_Side_R);
    } else {
      const double tab_h = kind == Pattern_Kind::TFD ? Y0 + R : R + F;
      Ear_Seam_Side(Setu_Side_R, 2, siro2, angle2, cut2, tab_h, flag);
      if (cut2 == Tuma_Cut_None) Setu_Work_Add(siro2, 0, 1);
    }
  } else {
    if (kind == Pattern_Kind::TFD) {
      Setu_TabH = Setu_Tyoku + rec.FG_Kaesi;
      Setu_FGSiro = F + rec.FG_Kaesi;
      if (Setu_Tyoku == 0) Setu_Flange = F;
    } else {
      Setu_TabH = rec.FG_Kaesi + F;
      Setu_Tyoku = F;
      Setu_FGSiro = rec.FG_Kaesi;
      Setu_Flange = F;
      if (kind == Pattern_Kind::Std && metz) {
        // A ﾒｯﾂ return entered negative is its set-back: it moves to the ﾒｯﾂ margin for the rest of the run.
        if (rec.FG_Kaesi < 0) {
          Metz_Of(end) = rec.FG_Kaesi;
          rec.FG_Kaesi = 0;
          Setu_FGSiro = 0;
        }
        Setu_TabH = Setu_Tyoku = Metz_Of(end) + F;
      }
    }
    const double R = rec.FG_Kaesi;
    auto plain_side = [&](const std::string& side) {
      if (kind == Pattern_Kind::TFD) {
        Setu_Tyoku = Setu_Flange;
        if (!Sides_Of(shape).straight_common) {
          Setu_Side_Plain(side);
        } else {
          Setu_Side_Length(side, 0, R + F);
        }
      } else if (kind == Pattern_Kind::Std) {
        // Setu_Tyoku and Setu_FGSiro hold the flange (with the ﾒｯﾂ set-back) and the return here.
        Setu_Side_Plain(side);
      } else {
        Setu_Side_Length(side, 0, R + F);
      }
    };
    // The formed flanges cut a slope-cut corner square: the flange has no sloped seam to follow.
    auto step_cut = [](const std::string& cut) {
      return cut == "ハゼ勾配カット" ? std::string("ハゼ直角カット") : cut;
    };
    Setu_CornerSiro = siro1;
    if (cut1 == Tuma_Cut_Joint) {
      Setu_Side_PortCut(Setu_Side_L, w, d);
    } else if (cut1 == Tuma_Cut_None) {
      plain_side(Setu_Side_L);
    } else {
      Setu_Side_Step(Setu_Side_L, kind == Pattern_Kind::Mimi ? cut1 : step_cut(cut1));
    }
    Port_Part(cut1, cut2, w, d, false);
    Setu_CornerSiro = siro2;
    if (cut2 == Tuma_Cut_Joint) {
      Setu_Side_PortCut(Setu_Side_R, w, d);
    } else if (cut2 == Tuma_Cut_None) {
      plain_side(Setu_Side_R);
    } else {
      Setu_Side_Step(Setu_Side_R, step_cut(cut2));
    }
  }
  Setu_Work_End();
}

}  // namespace

void Port_Part(const std::string& cut1, const std::string& cut2, double w, double d, bool ears) {
  const bool p1 = cut1 == Tuma_Cut_Joint, p2 = cut2 == Tuma_Cut_Joint;
  if (p1 && p2) {
    Setu_Side_PortCut(Setu_Side_Port, w, d);
  } else if (p1 || p2) {
    Setu_Side_PortCut(Setu_Side_Port, w / 2, d);
  } else if (ears) {
    Setu_Side_Slope(Setu_Side_Port);
  } else {
    Setu_Side_Step(Setu_Side_Port, "");
  }
}

void Setu_Var_TFD(int end, const std::string& cut1, const std::string& cut2, double angle1, double angle2,
                  double siro1, double siro2) {
  Pattern_Variant(Pattern_Kind::TFD, end, cut1, cut2, angle1, angle2, siro1, siro2, Setu_HazeNo);
}

void Setu_Var_Std(int end, const std::string& cut1, const std::string& cut2, double angle1, double angle2,
                  double siro1, double siro2) {
  Pattern_Variant(Pattern_Kind::Std, end, cut1, cut2, angle1, angle2, siro1, siro2, Setu_HazeNo);
}

void Setu_Var_Mimi(int end, const std::string& cut1, const std::string& cut2, double angle1, double angle2,
                   double siro1, double siro2, int16_t haze_no) {
  Pattern_Variant(Pattern_Kind::Mimi, end, cut1, cut2, angle1, angle2, siro1, siro2, haze_no);
}

void Setu_Var_InFG(int end, const std::string& cut1, const std::string& cut2, double siro1, double siro2) {
  const FG_Siro_Rec& rec = End_Rec(end);
  const double F = rec.FG_W, K = rec.FG_Kaesi;
  if (cut1 == Tuma_Cut_None) Setu_Work_Add(siro1, 0, 1);
  if (cut1 != Tuma_Cut_Joint) Setu_Work_Add(0, F, 1);
  Setu_Work_Add(K, K, 1);
  Setu_PortLen = Setu_Len - 2 * K;
  Setu_Work_Add(Setu_PortLen, 0, Main_Run_Code(cut1, cut2));
  Setu_Work_Add(K, -K, 1);
  if (cut2 != Tuma_Cut_Joint) Setu_Work_Add(0, -F, 1);
  if (cut2 == Tuma_Cut_None) Setu_Work_Add(siro2, 0, 1);
  Setu_Work_End();
}

void Setu_Var_InTFD(double /*length*/, const std::string& cut1, const std::string& cut2) {
  const Port_Codes k = Port_Cut_Codes(cut1, cut2);
  const double FS = Naikyou_Work.FG_Siro, KS = Naikyou_Work.Kaesi_Siro;
  const double S1 = Naikyou_Work.Size1, S2 = Naikyou_Work.Size2, S3 = Naikyou_Work.Size3, S4 = Naikyou_Work.Size4;
  const double T = Setu_Tyoku, H1 = Setu_Ha1;
  const int16_t pattern = SetuKuti.内共板設定;

  Setu_CornerSiro = Half_Ears() ? Setu_Mimi_Long() : Setu_SiroStart;
  Setu_SlopeRun = T - FS - H1;
  if (Setu_SlopeRun < 5) Setu_SlopeRun = 0;
  const bool ear = Ear_Setting() && Setu_SlopeRun > 0;
  const bool short_end = Family_Rows_Of(Development_Item().shape).inner_common_rise;

  if (pattern == 1 || pattern == 2) {
    if (cut1 == Tuma_Cut_None) Setu_Work_Add(Setu_SiroStart, 0, 1);
    if (ear) {
      Setu_Work_Add(-Setu_CornerSiro, H1, 1);
      Setu_Work_Add(0, Setu_SlopeRun, 1);
      Setu_Work_Add(Setu_CornerSiro, 0, 1);
    } else {
      Setu_Work_Add(0, T, pattern == 1 ? k.start : 1);
    }
    if (short_end) Setu_Work_Add(0, FS, k.start);
    if (pattern == 1) {
      Setu_Work_Add(S3, S1, 1);
      Setu_Work_Add(S4, 0, 1);
      Setu_Work_Add(0, S2, 1);
      Setu_Work_Add(KS - S3 - S4, KS - S1 - S2, 1);
      Setu_Work_Add(Setu_Len - 2 * KS, 0, k.run);
      Setu_Work_Add(KS - S3 - S4, -(KS - S1 - S2), 1);
      Setu_Work_Add(0, -S2, 1);
      Setu_Work_Add(S4, 0, 1);
      Setu_Work_Add(S3, -S1, 1);
    } else {
      Setu_Work_Add(S1, 0, 1);
      Setu_Work_Add(0, S4, 1);
      Setu_Work_Add(S2, 0, 1);
      Setu_Work_Add(0, S3, 1);
      Setu_Work_Add(Setu_Len - 2 * (S2 + S1), 0, k.run);
      Setu_Work_Add(0, -S3, 1);
      Setu_Work_Add(S2, 0, 1);
      Setu_Work_Add(0, -S4, 1);
      Setu_Work_Add(S1, 0, 1);
    }
    if (short_end) Setu_Work_Add(0, -FS, k.end);
    Setu_CornerSiro = Half_Ears() ? Setu_Mimi_Long() : Setu_SiroEnd;
    if (ear) {
      Setu_Work_Add(Setu_CornerSiro, 0, 1);
      Setu_Work_Add(0, -Setu_SlopeRun, 1);
      Setu_Work_Add(-Setu_CornerSiro, -H1, 1);
    } else {
      Setu_Work_Add(0, -T, pattern == 1 ? k.end : 1);
    }
    if (cut2 == Tuma_Cut_None) Setu_Work_Add(Setu_SiroEnd, 0, 1);
  }
  Setu_Work_End();
}

void Kizami_Layout(double length, int32_t& count, double& end_piece) {
  const double D = SetuKuti.ﾄﾞﾝ付カット幅;
  const double Ha = SetuKuti.ドン付キザミHa;
  const double M = SetuKuti.ドン付キザミ最低寸法;
  const double h = length / 2 - D - Ha / 2;
  if (h < 0) {
    // Shorter than half a pitch beside the cuts: no notch fits.
    count = 0;
    end_piece = length;
    return;
  }
  // The end piece is what the whole pitches leave of the half-run, to the fraction: the run laid is then
  // 2r + (2q + 1)·Ha = 2h + Ha, the edge between its cuts, whatever the length. Taken from the rounded
  // half-run it missed the edge by a millimetre on every edge whose half ends in a half.
  int32_t q = vb::CLng(std::floor(Div_Checked(h, Ha)));
  double r = h - q * Ha;
  if (r < M) {
    r += Ha;
    q -= 1;
  }
  count = 2 * q + 3;
  end_piece = count == 1 ? length : r;
}

void Kizami_Moves(int32_t count, double end_piece, double depth, const std::string& cut1,
                  const std::string& cut2) {
  const double D = SetuKuti.ﾄﾞﾝ付カット幅;
  const double Ha = SetuKuti.ドン付キザミHa;
  const double Hb = SetuKuti.ドン付キザミHb;
  const double fs = cut1 != Tuma_Cut_Joint ? 2048 : 0;
  const double fe = cut2 != Tuma_Cut_Joint ? 1024 : 0;
  if (count < 1) {
    // No notch fits: one straight run keeps the outline closed, carrying the marks of both ends.
    Setu_Work_Add(end_piece - 2 * D, 0, fs + fe + 1);
    return;
  }
  if (count == 1) {
    Setu_Work_Add(end_piece - 2 * D, 0, Main_Run_Code(cut1, cut2));
    return;
  }
  for (int32_t j = 1; j <= count; ++j) {
    if (j == 1) {
      Setu_Work_Add(end_piece - Hb / 2, 0, fs + 1);
    } else {
      Setu_Work_Add(Hb / 2, depth, 1);
      if (j == count) {
        Setu_Work_Add(end_piece - Hb / 2, 0, fe + 1);
        break;
      }
      Setu_Work_Add(Ha - Hb, 0, 1);
    }
    Setu_Work_Add(Hb / 2, -depth, 1);
  }
}

namespace {

// The run of a butt joint between its end cuts `d` wide: one straight run for ﾄﾞﾝ付, the V-notched run of
// notches `depth` deep for KD.
void Butt_Run(const std::string& joint, double length, double d, double depth, double code, const std::string& cut1,
              const std::string& cut2) {
  if (joint == Stored_Don_TFD || joint == Stored_Don_FG) {
    Setu_Work_Add(length - 2 * d, 0, code);
  } else if (joint == Stored_KD_TFD || joint == Stored_KD_FG) {
    int32_t n = 0;
    double e = 0;
    Kizami_Layout(length, n, e);
    Kizami_Moves(n, e, depth, cut1, cut2);
  }
}

}  // namespace

void Setu_Var_Don(int end, const std::string& cut1, const std::string& cut2, double angle1, double angle2,
                  double length, double siro1, double siro2, const std::string& joint) {
  const FG_Siro_Rec& rec = End_Rec(end);
  const double F = rec.FG_W, K = rec.FG_Kaesi;
  const double D = SetuKuti.ﾄﾞﾝ付カット幅;
  const double T = Setu_Tyoku, H1 = Setu_Ha1;
  const double c = Main_Run_Code(cut1, cut2);

  Setu_Flange = F - H1;
  if (Ear_Setting()) {
    Setu_Mimi = Setu_Flange > 10 ? -1 : 0;
    if (std::abs(angle1) > 30 || std::abs(angle2) > 30) Setu_Mimi = 0;
  } else {
    Setu_Mimi = 0;
  }
  Slope_Run_Rule();

  Setu_CornerSiro = Half_Ears() ? Setu_Mimi_Long() : siro1;
  if (cut1 == Tuma_Cut_None) {
    Setu_Work_Add(0, T, 1);
    Setu_Work_Add(siro1, 0, 1);
  } else if (Setu_Mimi == -1) {
    Setu_Work_Add(-Setu_CornerSiro, H1, 1);
    Setu_Work_Add(0, Setu_Flange, 1);
    Setu_Work_Add(Setu_CornerSiro, 0, 1);
  } else if (cut1 != Tuma_Cut_Joint) {
    Setu_Work_Add(0, T, 1);
  }
  Setu_Work_Add(D, K, 1);
  Butt_Run(joint, length, D, K, c, cut1, cut2);
  Setu_Work_Add(D, -K, 1);
  Setu_CornerSiro = Half_Ears() ? Setu_Mimi_Long() : siro2;
  if (cut2 == Tuma_Cut_None) {
    Setu_Work_Add(siro2, 0, 1);
    Setu_Work_Add(0, -T, 1);
  } else if (Setu_Mimi == -1) {
    Setu_Work_Add(Setu_CornerSiro, 0, 1);
    Setu_Work_Add(0, -Setu_Flange, 1);
    Setu_Work_Add(-Setu_CornerSiro, -H1, 1);
  } else if (cut2 != Tuma_Cut_Joint) {
    Setu_Work_Add(0, -T, 1);
  }
  Setu_Work_End();
}

void Setu_Var_DonDuct(double fg, double kaesi, double length, const std::string& cut1, const std::string& cut2,
                      const std::string& joint) {
  // The straight ducts' butt cut is a whole millimetre, at the plate's corners and at the port cuts alike:
  // the run between gives up the rounded width at each end, and a port cut's diagonal of another width
  // would stand its V notch off the bend between the faces and widen the plate by the difference.
  const double Dr = static_cast<double>(vb::CLng(SetuKuti.ﾄﾞﾝ付カット幅));
  // Without a return the port cut takes the depth of the zero-return V notch.
  const double Kp = kaesi == 0 ? HazeCut_Table[1].Vノッチハゼ0_ha2 : kaesi;
  const double c = Main_Run_Code(cut1, cut2);
  if (cut1 == Tuma_Cut_None) {
    Setu_Work_Add(0, fg, 1);
    Setu_Work_Add(Setu_Siro, 0, 1);
    Setu_Work_Add(Dr, kaesi, 1);
  } else if (cut1 == Tuma_Cut_Joint) {
    Setu_Work_Add(Dr, Kp, 1);
  }
  Butt_Run(joint, length, Dr, Kp, c, cut1, cut2);
  if (cut2 == Tuma_Cut_None) {
    Setu_Work_Add(Dr, -kaesi, 1);
    Setu_Work_Add(Setu_Siro, 0, 1);
    Setu_Work_Add(0, -fg, 1);
  } else if (cut2 == Tuma_Cut_Joint) {
    Setu_Work_Add(Dr, -Kp, 1);
  }
  Setu_Work_End();
}

namespace {

// The ear decision shared by the seamless and socket ends.
void Socket_Ears(int end, const std::string& cut1, const std::string& cut2, double angle1, double angle2,
                 double siro1, int16_t haze_no, const std::string& joint) {
  const FG_Siro_Rec& rec = End_Rec(end);
  const double F = rec.FG_W, K = rec.FG_Kaesi;
  Setu_Flange = F;
  Setu_Tyoku = F + K;
  Setu_Mimi = Setu_Flange > 10 ? -1 : 0;
  Slope_Run_Rule();
  if (SetuKuti.ﾊｾﾞ差ミミフラグ == 0 && haze_no == 2 && joint == Stored_In_W) Setu_Mimi = 0;
  if (std::abs(angle1) > 30 || std::abs(angle2) > 30) Setu_Mimi = 0;
  Setu_Flange = F - Setu_Ha1;
  Slope_Run_Rule();
  Setu_CornerSiro = siro1;
  if (cut1 == Tuma_Cut_Joint || cut2 == Tuma_Cut_Joint) Setu_Mimi = 0;
}

}  // namespace

void Setu_Var_NoSeam(int end, const std::string& cut1, const std::string& cut2, double angle1, double angle2,
                     double siro1, double siro2, int16_t haze_no, const std::string& joint, double length) {
  const FG_Siro_Rec& rec = End_Rec(end);
  const double F = rec.FG_W, K = rec.FG_Kaesi;
  const double H1 = Setu_Ha1;
  const Port_Codes f = Port_Cut_Codes(cut1, cut2);
  const double fg0 = KeijoBetu_Set.FG0幅;
  const double C0 = KeijoBetu_Set.接合部カットH_0 >= F ? F : KeijoBetu_Set.接合部カットH_0;
  const double P = fg0 / 2 * ((cut1 == Tuma_Cut_Joint ? 1 : 0) + (cut2 == Tuma_Cut_Joint ? 1 : 0));

  Socket_Ears(end, cut1, cut2, angle1, angle2, siro1, haze_no, joint);
  const double T = Setu_Tyoku;

  double A1 = 0, A2 = 0;
  if (joint == Stored_In_S || joint == Stored_No_Seam) {
    A1 = SetuKuti.差込ｶｯﾄ_Ha1;
    A2 = SetuKuti.差込ｶｯﾄ_Ha2;
  }
  if (joint == Stored_No_Seam) Setu_Mimi = 0;
  const bool notched = A1 > 0 || A2 > 0;

  if (Setu_Mimi == -1) {
    if (cut1 != Tuma_Cut_None) {
      Setu_Work_Add(-Setu_CornerSiro, H1, 1);
      Setu_Work_Add(0, Setu_Flange, 1);
      Setu_Work_Add(Setu_CornerSiro, 0, 1);
    } else {
      Setu_Work_Add(0, F, 1);
      Setu_Work_Add(siro1, 0, 1);
    }
    if (notched) {
      Setu_Work_Add(A2, 0, 1);
      Setu_Work_Add(A1, K, 1);
    } else {
      Setu_Work_Add(0, K, 1);
    }
  } else {
    if (cut1 == Tuma_Cut_None) Setu_Work_Add(siro1, 0, 1);
    if (notched) {
      Setu_Work_Add(0, F, f.start);
      Setu_Work_Add(A2, 0, 1);
      Setu_Work_Add(A1, K, 1);
    } else {
      Setu_Work_Add(0, T, f.start);
    }
  }
  Setu_Work_Add(length - 2 * (A2 + A1) - P, 0, f.run);
  Setu_CornerSiro = Half_Ears() ? Setu_Mimi_Long() : siro2;
  if (Setu_Mimi == -1) {
    if (notched) {
      Setu_Work_Add(A1, -K, 1);
      Setu_Work_Add(A2, 0, 1);
    } else {
      Setu_Work_Add(0, -K, 1);
    }
    if (cut2 != Tuma_Cut_None) {
      Setu_Work_Add(Setu_CornerSiro, 0, 1);
      Setu_Work_Add(0, -Setu_Flange, 1);
      Setu_Work_Add(-Setu_CornerSiro, -H1, 1);
    } else {
      Setu_Work_Add(siro2, 0, 1);
      Setu_Work_Add(0, -F, 1);
    }
  } else {
    if (notched) {
      Setu_Work_Add(A1, -K, 1);
      Setu_Work_Add(A2, 0, 1);
      Setu_Work_Add(0, -F, f.end);
    } else {
      Setu_Work_Add(0, -T, f.end);
    }
    if (cut2 == Tuma_Cut_None) Setu_Work_Add(siro2, 0, 1);
  }
  // A port cut replaces the corner's first or last move by its diagonal, keeping the move's code. The edge
  // alone then does not come back to the plate edge, and must not: a port cut stands only at a bend between
  // two faces of one plate, where this face's diagonal and the neighbour's make one V notch of FG0幅 and
  // 接合部カットH_0 (the flange at most) from the tab's top, and the two tabs close together.
  if (cut1 == Tuma_Cut_Joint && Setu_Work_Cnt >= 4) {
    Setu_Work[2] = fg0 / 2;
    Setu_Work[3] = C0;
  }
  if (cut2 == Tuma_Cut_Joint && Setu_Work_Cnt >= 4) {
    const auto last = static_cast<std::size_t>(Setu_Work_Cnt) - 3;
    Setu_Work[last + 1] = fg0 / 2;
    Setu_Work[last + 2] = -C0;
  }
  Setu_Work_End();
}

void Setu_Var_Insert(int end, const std::string& cut1, const std::string& cut2, double angle1, double angle2,
                     double siro1, double siro2, int16_t haze_no, const std::string& joint, double length) {
  const FG_Siro_Rec& rec = End_Rec(end);
  const double F = rec.FG_W, K = rec.FG_Kaesi;
  const Port_Codes f = Port_Cut_Codes(cut1, cut2);
  // The ears decided here only book their area; the socket end itself is cut without them.
  Socket_Ears(end, cut1, cut2, angle1, angle2, siro1, haze_no, joint);
  const double T = Setu_Tyoku;
  double A1 = 0, A2 = 0;
  if (joint == Stored_In_S) {
    A1 = SetuKuti.差込ｶｯﾄ_Ha1;
    A2 = SetuKuti.差込ｶｯﾄ_Ha2;
  }
  const bool notched = A1 > 0 || A2 > 0;
  if (cut1 == Tuma_Cut_None) Setu_Work_Add(siro1, 0, 1);
  if (notched) {
    Setu_Work_Add(0, F, f.start);
    Setu_Work_Add(A2, 0, 1);
    Setu_Work_Add(A1, K, 1);
  } else {
    Setu_Work_Add(0, T, f.start);
  }
  Setu_Work_Add(length - 2 * (A2 + A1), 0, f.run);
  if (notched) {
    Setu_Work_Add(A1, -K, 1);
    Setu_Work_Add(A2, 0, 1);
    Setu_Work_Add(0, -F, f.end);
  } else {
    Setu_Work_Add(0, -T, f.end);
  }
  if (cut2 == Tuma_Cut_None) Setu_Work_Add(siro2, 0, 1);
  Setu_Work_End();
}

}  // namespace mrx6
