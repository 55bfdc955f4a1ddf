#include "mrx6/development/core/split_plate_edges.h"

#include <cmath>
#include <string>

#include "mrx6/checks/pass_state.h"
#include "mrx6/common/development_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/common/stored_names.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/core/connection_cuts.h"
#include "mrx6/development/core/connection_edges.h"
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

namespace mrx6 {

namespace hopper_edges {

const FG_Siro_Rec& End_Rec(int end) {
  if (end < 0 || end > 4) throw Tenkai_Error(Tenkai_Msg::Internal, "Hopper_Edge_End " + std::to_string(end));
  return FG_Siro[static_cast<std::size_t>(end)];
}

// The seam values of one corner. An ordinary seam sets the whole seam row; a joining seam only its
// allowance and row, and marks the corner. Another text changes nothing.
void Corner_Seam(const std::string& seam, int16_t& flag) {
  int16_t row = 0;
  if (seam == "ﾊｾﾞﾀﾞﾌﾞﾙ") {
    row = 2;
  } else if (seam == "ﾊｾﾞｼﾝｸﾞﾙ") {
    row = 1;
  } else if (seam == "繋ぎﾊｾﾞｼﾝｸﾞﾙ") {
    Setu_Siro = TunagiHazeSiro_S;
    Setu_HazeNo = 1;
    flag = -1;
    return;
  } else if (seam == "繋ぎﾊｾﾞﾀﾞﾌﾞﾙ") {
    Setu_Siro = TunagiHazeSiro_W;
    Setu_HazeNo = 2;
    flag = -1;
    return;
  } else {
    return;
  }
  Setu_Siro = row == 2 ? HazeSiro_W : HazeSiro_S;
  Setu_Ha1 = Setu_HazeCut_Ha1(row);
  Setu_SlopeRad = Deg_Rad(Atn_Deg90(Setu_Siro, Setu_Ha1));
  Setu_FGCut = FG_Cut[static_cast<std::size_t>(row)];
  Setu_HazeNo = row;
}

bool Is_Butt(const std::string& k) { return k == Stored_Don_TFD || k == Stored_Don_FG || k == Stored_KD_TFD || k == Stored_KD_FG; }

// A seam-cut corner of an eared edge whose cut-check flag nothing reads.
void Ear_Seam_Side(const std::string& side, int16_t c, double siro, double angle, const std::string& cut,
                   double tab_h) {
  int16_t flag = 0;
  mrx6::Ear_Seam_Side(side, c, siro, angle, cut, tab_h, flag);
}

// The cut-check flag alone, for a side whose step height depends on it.
int16_t Cut_Flag(double siro, double angle, const std::string& cut) {
  int16_t flag = 0;
  Setu_Cut_Check(Setu_CornerSiro, Setu_Ha1, siro, angle, cut, flag);
  return flag;
}

// 共板 and the joints without their own form: the tab composed from the side patterns.
void Pattern_Variant(bool tfd, int end, const std::string& cut1, const std::string& cut2, double angle1,
                     double angle2, double siro1, double siro2, int16_t flag1, int16_t flag2) {
  const FG_Siro_Rec& rec = End_Rec(end);
  const double F = rec.FG_W, R = rec.FG_Kaesi;
  const double Y0 = Setu_Tyoku;
  const int16_t E = Mimi_Setting();

  Setu_Flange = tfd ? Y0 - F : F;
  Setu_Mimi = ((E == 2 || E == 3) && Setu_Flange > 10) ? -1 : 0;
  if (Setu_Siro > 0 && Setu_SlopeRad != 0) {
    Setu_SlopeRun = Setu_Siro / std::tan(Setu_SlopeRad);
  } else {
    Setu_Mimi = 0;
  }

  // Corner values of the cut corners; half ears replace the allowances of the eared sides.
  double ear1 = siro1, ear2 = siro2;
  if (E == 3) {
    Setu_CornerSiro = Setu_Mimi_Long();
    ear1 = ear2 = Setu_Mimi_Long();
  }
  auto corner = [&](double angle, int16_t c, const std::string& cut) {
    if (cut == Tuma_Cut_None || !(angle > 0)) return;
    if (E == 3) {
      Setu_Corner_CalcMimi(angle, Y0, R, F, c);
    } else {
      Setu_Corner_Calc(angle, Y0, R, F, c);
    }
  };
  corner(angle1, 1, cut1);
  corner(angle2, 2, cut2);

  double w = 0, d = 0;
  Setu_PortCut_Size(w, d, end, cut1, cut2, tfd ? "共板" : "");

  if (Setu_Mimi == -1) {
    if (tfd) {
      Setu_TabH = Setu_FGSiro = R + F;
    } else {
      Setu_TabH = R;
      Setu_Tyoku = F;
      Setu_FGSiro = R;
    }
    // Start side.
    Setu_CornerSiro = ear1;
    if (cut1 == Tuma_Cut_None) {
      if (tfd) Setu_Tyoku = Setu_Flange;
      Setu_Side_Plain(Setu_Side_L);
    } else if (flag1 == -1) {
      Setu_Side_Joint(end, "左", cut1);
    } else if (cut1 != Tuma_Cut_Joint) {
      double tab_h = Y0 + R;
      if (!tfd && Cut_Flag(siro1, angle1, cut1) == -1) tab_h = R + F;
      Ear_Seam_Side(Setu_Side_L, 1, siro1, angle1, cut1, tab_h);
    } else {
      Setu_Side_PortCut(Setu_Side_L, w, d);
    }
    Port_Part(cut1, cut2, w, d, true);
    // End side. A start side without cut has lowered the 共板 straight length to the flange; the joining
    // side reaches the full straight length and return like every other side, or the tab would not close.
    Setu_CornerSiro = ear2;
    const double end_tab_h = tfd ? Y0 + R : R + F;
    if (cut2 == Tuma_Cut_None) {
      if (tfd) Setu_Tyoku = Setu_Flange;
      Setu_Side_Plain(Setu_Side_R);
    } else if (tfd && cut2 == Tuma_Cut_Joint) {  // NOLINT(bugprone-branch-clone): a flange's port cut wins
      Setu_Side_PortCut(Setu_Side_R, w, d);
    } else if (flag2 == -1) {
      if (tfd) Setu_Tyoku = Y0;
      Setu_Side_Joint(end, "右", cut2);
    } else if (cut2 != Tuma_Cut_Joint) {
      Ear_Seam_Side(Setu_Side_R, 2, siro2, angle2, cut2, end_tab_h);
    } else {
      Setu_Side_PortCut(Setu_Side_R, w, d);
    }
  } else {
    if (tfd) {
      Setu_TabH = Setu_FGSiro = Y0 + R;
    } else {
      Setu_TabH = R + F;
      Setu_Tyoku = F;
      Setu_FGSiro = R;
      Setu_Flange = F;
    }
    auto plain = [&](const std::string& side) {
      if (tfd) {
        Setu_Side_Flange(side);
      } else {
        Setu_Side_Plain(side);
      }
    };
    Setu_CornerSiro = siro1;
    if (cut1 == Tuma_Cut_None) {
      plain(Setu_Side_L);
    } else if (!tfd && cut1 == Tuma_Cut_Joint) {  // NOLINT(bugprone-branch-clone): a plain side's port cut wins
      Setu_Side_PortCut(Setu_Side_L, w, d);
    } else if (flag1 == -1) {
      Setu_Side_Joint(end, "左", cut1);
    } else if (cut1 != Tuma_Cut_Joint) {
      Setu_Side_Step(Setu_Side_L, cut1);
    } else {
      Setu_Side_PortCut(Setu_Side_L, w, d);
    }
    Port_Part(cut1, cut2, w, d, false);
    Setu_CornerSiro = siro2;
    if (cut2 == Tuma_Cut_None) {
      plain(Setu_Side_R);
    } else if (flag2 == -1) {
      Setu_Side_Joint(end, "右", cut2);
    } else if (cut2 != Tuma_Cut_Joint) {
      Setu_Side_Step(Setu_Side_R, cut2);
    } else {
      Setu_Side_PortCut(Setu_Side_R, w, d);
    }
  }
  Setu_Work_End();
}

}  // namespace hopper_edges

using namespace hopper_edges;

void Setu_Hopper_TFD(int end, const std::string& cut1, const std::string& cut2, double angle1, double angle2,
                     double siro1, double siro2, int16_t flag1, int16_t flag2) {
  Pattern_Variant(true, end, cut1, cut2, angle1, angle2, siro1, siro2, flag1, flag2);
}

void Setu_Hopper_Std(int end, const std::string& cut1, const std::string& cut2, double angle1, double angle2,
                     double siro1, double siro2, int16_t flag1, int16_t flag2) {
  Pattern_Variant(false, end, cut1, cut2, angle1, angle2, siro1, siro2, flag1, flag2);
}

void Setu_Hopper_Don(const Hopper_Edge_Args& e, double siro1, double siro2, int16_t flag1, int16_t flag2,
                     const std::string& /*joint*/) {
  const FG_Siro_Rec& rec = End_Rec(e.end);
  const double F = rec.FG_W, R = rec.FG_Kaesi;
  const double K = Setu_Ha1;
  const double D = SetuKuti.ﾄﾞﾝ付カット幅;
  const double Y = Setu_Tyoku;
  const int16_t E = Mimi_Setting();

  Setu_Flange = F - K;
  Setu_Mimi = ((E == 2 || E == 3) && Setu_Flange > 10 && std::abs(e.angle1) <= 30 && std::abs(e.angle2) <= 30)
                  ? -1
                  : 0;
  if (Setu_Siro > 0) {
    Setu_SlopeRun = Div_Checked(Setu_Siro, std::tan(Setu_SlopeRad));
  } else {
    Setu_Mimi = 0;
  }
  const bool ears = Setu_Mimi == -1;

  // A joining corner is cut plain, as high as the tab its piece stands at the other corner: the butt cut's
  // return on the straight length, or on the flange where ears stand beside a cut corner. Only a piece
  // joined at both corners has no such side and stands on the straight length and the return.
  const auto tab = [&](const std::string& cut) { return R + (cut == Tuma_Cut_None || !ears ? Y : F); };
  Setu_CornerSiro = E == 3 ? Setu_Mimi_Long() : siro1;
  if (flag1 == -1 && flag2 != -1) {
    Setu_Work_Add(0, tab(e.cut2), 1);
  } else if (flag1 == -1) {
    Setu_Side_Joint(e.end, "左", e.cut1);
  } else {
    if (e.cut1 == Tuma_Cut_None) {
      Setu_Work_Add(0, Y, 1);
      Setu_Work_Add(Setu_SiroStart, 0, 1);
    } else if (ears) {
      Setu_Work_Add(-Setu_CornerSiro, K, 1);
      Setu_Work_Add(0, Setu_Flange, 1);
      Setu_Work_Add(Setu_CornerSiro, 0, 1);
    } else {
      Setu_Work_Add(0, Y, 1);
    }
    Setu_Work_Add(D, R, 1);
  }
  // Only the ordinary seam's side carries a butt cut.
  Setu_PortLen = e.length - D;
  Setu_Work_Add(Setu_PortLen, 0, 3073);
  if (flag2 == -1 && flag1 != -1) {
    Setu_Work_Add(0, -tab(e.cut1), 1);
  } else if (flag2 == -1) {
    Setu_Side_Joint(e.end, "右", e.cut2);
  } else {
    Setu_CornerSiro = E == 3 ? Setu_Mimi_Long() : siro2;
    Setu_Work_Add(D, -R, 1);
    if (e.cut2 == Tuma_Cut_None) {
      Setu_Work_Add(siro2, 0, 1);
      Setu_Work_Add(0, -Y, 1);
    } else if (ears) {
      Setu_Work_Add(Setu_CornerSiro, 0, 1);
      Setu_Work_Add(0, -Setu_Flange, 1);
      Setu_Work_Add(-Setu_CornerSiro, -K, 1);
    } else {
      Setu_Work_Add(0, -Y, 1);
    }
  }
  Setu_Work_End();
}

void Setu_Hopper_InTFD(double length, const std::string& cut1, const std::string& cut2, int end, int16_t flag1,
                       int16_t flag2) {
  const double FS = Naikyou_Work.FG_Siro, KS = Naikyou_Work.Kaesi_Siro;
  const double S1 = Naikyou_Work.Size1, S2 = Naikyou_Work.Size2, S3 = Naikyou_Work.Size3,
               S4 = Naikyou_Work.Size4;
  const double Y = Setu_Tyoku, K = Setu_Ha1;
  const int16_t E = Mimi_Setting();
  const int16_t pattern = SetuKuti.内共板設定;
  const double SL = Setu_SiroStart, SR = Setu_SiroEnd;

  Setu_CornerSiro = E == 3 ? Setu_Mimi_Long() : SL;
  // The ear height of this joint: what the straight length leaves above the inner flange and the slope.
  Setu_SlopeRun = Y - FS - K;
  if (Setu_SlopeRun < 5) Setu_SlopeRun = 0;
  const bool ear = (E == 2 || E == 3) && Setu_SlopeRun > 0;

  if (pattern != 1 && pattern != 2) {
    Setu_Work_End();
    return;
  }
  auto rise = [&]() {
    if (cut1 == Tuma_Cut_None) Setu_Work_Add(SL, 0, 1);
    if (ear) {
      Setu_Work_Add(-Setu_CornerSiro, K, 1);
      Setu_Work_Add(0, Setu_SlopeRun, 1);
      Setu_Work_Add(Setu_CornerSiro, 0, 1);
    } else {
      Setu_Work_Add(0, Y, 1);
    }
  };
  auto fall = [&]() {
    if (ear) {
      Setu_Work_Add(Setu_CornerSiro, 0, 1);
      Setu_Work_Add(0, -Setu_SlopeRun, 1);
      Setu_Work_Add(-Setu_CornerSiro, -K, 1);
    } else {
      Setu_Work_Add(0, -Y, 1);
    }
    if (cut2 == Tuma_Cut_None) Setu_Work_Add(SR, 0, 1);
  };

  // A joining corner is cut plain, as high as the patterned side stands: the inner common plate's own
  // return (or its pattern's steps), which need not be the end's 返しｼﾛ. Only a piece joined at both
  // corners stands on the straight length and the return.
  const double tab = (ear ? K + Setu_SlopeRun : Y) + (pattern == 1 ? KS : S4 + S3);
  if (flag1 == -1 && flag2 != -1) {
    Setu_Work_Add(0, tab, 1);
  } else if (flag1 == -1) {
    Setu_Side_Joint(end, "左", cut1);
  } else {
    rise();
    if (pattern == 1) {
      Setu_Work_Add(S3, S1, 1);
      Setu_Work_Add(S4, 0, 1);
      Setu_Work_Add(0, S2, 1);
      Setu_Work_Add(KS - S3 - S4, KS - S1 - S2, 1);
    } else {
      Setu_Work_Add(S1, 0, 1);
      Setu_Work_Add(0, S4, 1);
      Setu_Work_Add(S2, 0, 1);
      Setu_Work_Add(0, S3, 1);
    }
  }
  // Only the patterned side takes its width off the connection part.
  Setu_PortLen = pattern == 1 ? length - KS : length - (S2 + S1);
  Setu_Work_Add(Setu_PortLen, 0, 3073);
  Setu_CornerSiro = E == 3 ? Setu_Mimi_Long() : SR;
  if (flag2 == -1 && flag1 != -1) {
    Setu_Work_Add(0, -tab, 1);
  } else if (flag2 == -1) {
    Setu_Side_Joint(end, "右", cut2);
  } else {
    if (pattern == 1) {
      Setu_Work_Add(KS - S3 - S4, -(KS - S1 - S2), 1);
      Setu_Work_Add(0, -S2, 1);
      Setu_Work_Add(S4, 0, 1);
      Setu_Work_Add(S3, -S1, 1);
    } else {
      Setu_Work_Add(0, -S3, 1);
      Setu_Work_Add(S2, 0, 1);
      Setu_Work_Add(0, -S4, 1);
      Setu_Work_Add(S1, 0, 1);
    }
    fall();
  }
  Setu_Work_End();
}

void Setu_Edge_Hopper(const Hopper_Edge_Args& e) {
  const FG_Siro_Rec& rec = End_Rec(e.end);
  const Connection_Edge_Rows& rows = Family_Rows_Of(Tenkai_Shape).connection_edges;
  if (rows.earless) Earless_Run();
  int16_t flag1 = 0, flag2 = 0;
  Corner_Seam(e.seam1, flag1);
  Setu_SiroStart = Setu_Siro;
  Corner_Seam(e.seam2, flag2);
  Setu_SiroEnd = Setu_Siro;

  switch (e.end) {
    case 1: Setu_Tyoku = TyokuSun_W1; break;
    case 2: Setu_Tyoku = TyokuSun_W2; break;
    case 3: Setu_Tyoku = TyokuSun_W3; break;
    case 4: Setu_Tyoku = TyokuSun_W4; break;
    default: break;
  }
  Setu_Mimi = 0;
  if (e.end == 1) Setu_SiroRec_Write(e.cut1, e.cut2);
  if (rows.no_straight.tapering_walls) Setu_Tyoku = 0;
  Setu_Work_Clear();
  Setu_Len = e.length;

  const std::string& k = Development_Joint(e.end);
  const double s = Setu_Siro;
  if (k == Stored_In_TFD) {
    Setu_Hopper_InTFD(Setu_Len, e.cut1, e.cut2, e.end, flag1, flag2);
  } else if (k == Stored_TFD) {
    Setu_Hopper_TFD(e.end, e.cut1, e.cut2, e.angle1, e.angle2, s, s, flag1, flag2);
  } else if (Is_Butt(k)) {
    Setu_Hopper_Don(e, s, s, flag1, flag2, k);
  } else if (k == Stored_In_FG) {
    // The corners of a hopper's plate may be seamed alike or one of them joined: each end of the edge
    // steps over its own corner's allowance, as the formed flanges do.
    Setu_Var_InFG(e.end, e.cut1, e.cut2, Setu_SiroStart, Setu_SiroEnd);
  } else if (k == Stored_Op_TFD) {
    Setu_Var_Mimi(e.end, e.cut1, e.cut2, e.angle1, e.angle2, s, s, Setu_HazeNo);
  } else if (k == Stored_No_Seam || k == Stored_In_S || k == Stored_In_W) {
    Setu_Var_NoSeam(e.end, e.cut1, e.cut2, e.angle1, e.angle2, Setu_SiroStart, Setu_SiroEnd, Setu_HazeNo, k,
                    e.length);
  } else {
    Setu_Hopper_Std(e.end, e.cut1, e.cut2, e.angle1, e.angle2, s, s, flag1, flag2);
  }
  Setu_Work_Transfer(e.angle, true);

  Heibei_Add(e.length, rec.FG_Kaesi, 0, "接続口");
  if (Setu_Mimi == -1) Heibei_Add(rec.FG_W, 2 * Setu_Siro, 0, "ハゼ");
}

}  // namespace mrx6
