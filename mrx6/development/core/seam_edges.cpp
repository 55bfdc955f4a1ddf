/*
 * Turns one plate edge with a seam strip into outline moves. Each drawing call settles the
 * allowance and cut row, works out rise and run at both ends, lists moves in a frame where the
 * edge runs along x, then has Edge_Moves_Add rotate them to Edge_Deg and append them to the
 * outline. Results pass between the steps through globals such as Haze_Siro, Haze_Row, the Cut_
 * values and Edge_Deg, so the seam kind must be set before cut sizes are computed. Edge_Flag and
 * the corner angles Edge_Angle1 and Edge_Angle2 are inputs read here and must be set before the
 * call.
 */
#include "mrx6/development/core/seam_edges.h"

#include <cmath>
#include <cstdint>

#include "mrx6/common/numeric.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/geometry.h"
#include "mrx6/development/core/heibei.h"
#include "mrx6/development/core/plate_state.h"
#include "mrx6/development/settings/plate_settings.h"
#include "mrx6/development/settings/seam_settings.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/common/item.h"

namespace mrx6 {

// Index into HazeCut_Table, set together with Haze_Siro: 1 for the single-side kinds, 2 for the
// double-side ones. It also picks the ear height of box strips.
int16_t Haze_Row = 0;
double Cut_Rise_S = 0;
double Cut_Rise_E = 0, Cut_Run_E = 0;
// Direction of the current edge in degrees. Seam_Slant_Run reads it, so it has to be assigned
// before any skew cut is sized.
double Edge_Deg = 0;
// Which ends of a five-face box strip get an ear: 1 the start, 10 the end, 11 both, anything else
// none.
int16_t Box_Edge_Sel = 0;

namespace {

// Cut names are compared as exact strings, so half-width and full-width kana must stay as they
// are. The text of Seam_Cut_Nuki is also a seam kind in Seam_Kinds; the two are looked up
// independently.
const std::string Seam_Cut_VNotch45 = "ハゼVノッチカット45度";
const std::string Seam_Cut_FoldVNotch = "ハゼ折り線Vノッチカット";
const std::string Seam_Cut_Nuki = "ﾊｾﾞ抜き";
const std::string Seam_Cut_TumaJoin = "ﾂﾏ板繋ぎカット";

// Where a seam kind takes its allowance from.
enum class Seam_Siro_Source { S, W, Uchi_S, Uchi_W, Tuma_S, Tuma_W, Center_S, Center_W, Box_S, Box_W, Tunagi_S, Tunagi_W,
                         Zero, Kabuse };

// The primitives that know a seam kind.
enum : uint8_t { Seam_By_Edge = 1, Seam_By_Tuma = 2, Seam_By_R = 4, Seam_By_All = Seam_By_Edge | Seam_By_Tuma | Seam_By_R };

struct Seam_Kind_Row {
  const char* kind;
  Seam_Siro_Source source;
  int16_t row;
  // Mask of the primitives that accept this kind; a call from a primitive outside the mask passes
  // over the row.
  uint8_t by;
};

// Searched from the top, the first row that matches both name and mask winning. A kind missing for
// a primitive raises no error: the allowance and row of the previous edge stay in force.
constexpr Seam_Kind_Row Seam_Kinds[] = {
    {"ﾊｾﾞｼﾝｸﾞﾙ", Seam_Siro_Source::S, 1, Seam_By_Edge | Seam_By_R},
    {"ﾊｾﾞﾀﾞﾌﾞﾙ", Seam_Siro_Source::W, 2, Seam_By_Edge | Seam_By_R},
    {"ﾊｾﾞｼﾝｸﾞﾙ(内ﾊｾﾞ)", Seam_Siro_Source::Uchi_S, 1, Seam_By_Edge | Seam_By_R},
    {"ﾊｾﾞﾀﾞﾌﾞﾙ(内ﾊｾﾞ)", Seam_Siro_Source::Uchi_W, 2, Seam_By_Edge | Seam_By_R},
    {"ﾊｾﾞﾂﾏ板ｼﾝｸﾞﾙ", Seam_Siro_Source::Tuma_S, 1, Seam_By_All},
    {"ﾊｾﾞﾂﾏ板ﾀﾞﾌﾞﾙ", Seam_Siro_Source::Tuma_W, 2, Seam_By_All},
    {"ﾊｾﾞﾂﾏ板ｼﾝｸﾞﾙ ｾﾝﾀｰ繋ぎ", Seam_Siro_Source::Center_S, 1, Seam_By_All},
    {"ﾊｾﾞﾂﾏ板ﾀﾞﾌﾞﾙ ｾﾝﾀｰ繋ぎ", Seam_Siro_Source::Center_W, 2, Seam_By_All},
    {"ﾎﾞｯｸｽ本体ﾊｾﾞｼﾝｸﾞﾙ", Seam_Siro_Source::Box_S, 1, Seam_By_All},
    {"ﾎﾞｯｸｽ本体ﾊｾﾞﾀﾞﾌﾞﾙ", Seam_Siro_Source::Box_W, 2, Seam_By_All},
    {"ﾎﾞｯｸｽ繋ぎﾊｾﾞｼﾝｸﾞﾙ", Seam_Siro_Source::Tunagi_S, 1, Seam_By_All},
    {"ﾎﾞｯｸｽ繋ぎﾊｾﾞﾀﾞﾌﾞﾙ", Seam_Siro_Source::Tunagi_W, 2, Seam_By_All},
    {"繋ぎﾊｾﾞｼﾝｸﾞﾙ", Seam_Siro_Source::Tuma_S, 1, Seam_By_R},
    {"繋ぎﾊｾﾞﾀﾞﾌﾞﾙ", Seam_Siro_Source::Tuma_W, 2, Seam_By_R},
    {"ﾊｾﾞ抜き", Seam_Siro_Source::Zero, 2, Seam_By_Edge},
    {"ﾊｾﾞかぶせ", Seam_Siro_Source::Kabuse, 2, Seam_By_Edge},
};

// Reads the allowance at the moment of the call, so a later change of the item's allowances does
// not reach an edge already set. `by` must be a single primitive bit, as the centre joints test it
// for equality.
double Seam_Siro_Of(Seam_Siro_Source source, uint8_t by) {
  switch (source) {
    case Seam_Siro_Source::S: return HazeSiro_S;
    case Seam_Siro_Source::W: return HazeSiro_W;
    case Seam_Siro_Source::Uchi_S: return UchiHazeSiro_S;
    case Seam_Siro_Source::Uchi_W: return UchiHazeSiro_W;
    case Seam_Siro_Source::Tuma_S: return TumaHazeSiro_S;
    case Seam_Siro_Source::Tuma_W: return TumaHazeSiro_W;
    // Only the general edge gives a centre joint its own allowance.
    case Seam_Siro_Source::Center_S: return by == Seam_By_Edge ? Tuma_Set.一般繋ぎﾊｾﾞ_ｾﾝﾀｰ_S : TumaHazeSiro_S;
    case Seam_Siro_Source::Center_W: return by == Seam_By_Edge ? Tuma_Set.一般繋ぎﾊｾﾞ_ｾﾝﾀｰ_W : TumaHazeSiro_W;
    case Seam_Siro_Source::Box_S: return BoxHazeSiro_S;
    case Seam_Siro_Source::Box_W: return BoxHazeSiro_W;
    case Seam_Siro_Source::Tunagi_S: return TunagiHazeSiro_S;
    case Seam_Siro_Source::Tunagi_W: return TunagiHazeSiro_W;
    case Seam_Siro_Source::Zero: return 0;
    case Seam_Siro_Source::Kabuse: return HazeCut_Table[1].短管かぶせシロ;
  }
  return 0;
}

// Sets Haze_Siro and Haze_Row for a seam kind the primitive knows; any other kind keeps the last edge's.
void Seam_Kind_Set(const std::string& kind, uint8_t by) {
  for (const Seam_Kind_Row& r : Seam_Kinds) {
    if ((r.by & by) != 0 && kind == r.kind) {
      Haze_Siro = Seam_Siro_Of(r.source, by);
      Haze_Row = r.row;
      return;
    }
  }
}

// Checked access: a Haze_Row beyond the table throws instead of reading a stray row.
const HazeCut_Rec& Seam_Cut_Row() { return HazeCut_Table.at(static_cast<std::size_t>(Haze_Row)); }

// Rise and run of one end by its cut kind. The strip edges (`r_edge`) know neither the square cut nor
// the seam-free cut: both give the square step of the full allowance.
void Seam_Cut_Size(const std::string& cut, bool r_edge, double& rise, double& run) {
  const HazeCut_Rec& c = Seam_Cut_Row();
  // Defaults for cuts that match no branch: full rise, no run. The skew cut relies on this, its
  // run being filled in by the caller afterwards from the edge's angle.
  rise = Haze_Siro;
  run = 0;
  if (cut == Tuma_Cut_V) {
    if (Haze_Siro == 0) {
      // Without an allowance the notch goes into the plate itself, with sizes of its own from the
      // settings.
      rise = c.Vノッチハゼ0_ha2;
      run = c.Vノッチハゼ0_ha1 / 2;
    } else {
      // The notch depth comes off the allowance but never takes more than half of it. With an
      // allowance of 10, a depth of 3 leaves a rise of 7, while a depth of 6 is held to a rise of
      // 5.
      rise = Haze_Siro / 2 >= c.Vノッチ_ha2 ? Haze_Siro - c.Vノッチ_ha2 : Haze_Siro / 2;
      run = c.Vノッチ_ha1 / 2;
    }
  } else if (cut == Seam_Cut_VNotch45) {
    // Run equals rise, which gives the 45 degrees.
    run = Haze_Siro;
  } else if (cut == Tuma_Cut_Slope || (cut == Tuma_Cut_Square && !r_edge)) {
    run = c.勾配カット_ha1;
  } else if (cut == Tuma_Cut_Corner) {
    // The sum of both parts, because the edges draw this cut as two moves, one flat and one
    // rising; the main run is shortened by the same total.
    run = c.コーナーカット_ha1 + c.コーナーカット_ha2;
  } else if (cut == Seam_Cut_FoldVNotch) {
    rise = c.折線Ｖノッチ_ha2;
    run = c.折線Ｖノッチ_ha1 / 2;
  } else if (cut == Seam_Cut_Nuki && !r_edge) {
    rise = c.ﾊｾﾞ抜きｶｯﾄ_ha2;
    run = c.ﾊｾﾞ抜きｶｯﾄ_ha1 / 2;
  } else if (cut == Tuma_Cut_None) {
    rise = 0;
  }
}

// The run of a slanted slope cut: the cut leans back from the edge's own slope by the set-back angle.
double Seam_Slant_Run(double rise) {
  // Folds an angle past 90 back towards the x axis: 120 becomes 60, and with a set-back angle of
  // 10 the cut is sized for 50 degrees.
  const double a = std::abs(Edge_Deg) < 90 ? std::abs(Edge_Deg) : std::abs(180 - Edge_Deg);
  return Slope_Run(rise, a - Seam_Cut_Row().勾配斜めカット_控え角度);
}

bool Seam_Wide_Elbow() { return Family_Rows_Of(Development_Item().shape).wide_slope_cuts; }

// The flag of a seam edge's main run by Edge_Flag: 3072 both marks, 4096 the end mark, 5120 the start
// mark; any other value leaves `flag` as given.
double Seam_Main_Flag(double flag) {
  // Callers add 1 to the result to form a move code and Edge_Moves_Add takes it off again, so
  // Outline_Add receives the plain flag.
  if (Edge_Flag == 3072) return 3072;
  if (Edge_Flag == 4096) return 1024;
  if (Edge_Flag == 5120) return 2048;
  return flag;
}

// The moves of one edge in its own frame.
struct Seam_Local_Moves {
  Edge_Move_List list{};
  // Next free slot. It starts at 1 because Edge_Moves_Add reads from index 1, and each move takes
  // three slots: code, x, y.
  double cnt = 1;
  void Add(double x, double y, double code) { Tenkai_Add(x, y, code, list, cnt); }
  void End() {
    // One slot must remain for the terminator, without which Edge_Moves_Add would throw. The
    // negated test also catches a count that is not a number.
    if (!(cnt >= 1 && cnt < static_cast<double>(Edge_Move_List_Size))) {
      throw Tenkai_Error(Tenkai_Msg::List_Full, "Edge_Moves");
    }
    list[static_cast<std::size_t>(cnt)] = 254;
  }
};

// Adds a single turn: -90 becomes 270, and values from 0 up pass unchanged.
double Seam_Positive_Deg(double deg) { return deg < 0 ? deg + 360 : deg; }

// The cut sizes shared by the strip edges (Haze_EdgeR and Haze_EdgeR_Box).
void Seam_EdgeR_Cuts(double dx, double dy, const std::string& cutStart, const std::string& cutEnd) {
  Cut_Run_S = Cut_Run_E = 0;
  Seam_Cut_Size(cutStart, true, Cut_Rise_S, Cut_Run_S);
  Seam_Cut_Size(cutEnd, true, Cut_Rise_E, Cut_Run_E);
  // Notch sizes from the settings may exceed a narrow allowance, so they are capped. At allowance
  // 0 the cap is skipped, since it would wipe out the notch meant for seam-free edges.
  if (Haze_Siro > 0) {
    Cut_Rise_S = std::min(Cut_Rise_S, Haze_Siro);
    Cut_Rise_E = std::min(Cut_Rise_E, Haze_Siro);
  }
  Edge_Deg = Vec_Deg(dx, dy);
  // Comes after the cap and after Edge_Deg, as the slanted run depends on both.
  if (cutStart == Tuma_Cut_Skew) Cut_Run_S = Seam_Slant_Run(Cut_Rise_S);
  if (cutEnd == Tuma_Cut_Skew) Cut_Run_E = Seam_Slant_Run(Cut_Rise_E);
  if (cutStart == Tuma_Cut_Slope) {
    const double e = Edge_Angle1;
    if (e > 90) {
      // The run from the settings stays unless twice its angle plus 2 exceeds the corner. If rise
      // and run give 60 degrees, s is 122: a corner of 130 keeps the run, a corner of 120 gets a
      // new one for 120 / 2 - 2 = 58 degrees.
      const double s = 2 * Atn_Deg90(Cut_Rise_S, Cut_Run_S) + 2;
      if (s > e) Cut_Run_S = Slope_Run(Cut_Rise_S, e / 2 - 2);
    } else if (e == 90) {
      Cut_Run_S = Slope_Run(Cut_Rise_S, e / 2 - 4);
    }
  }
  if (cutEnd == Tuma_Cut_Slope) {
    const double e = Edge_Angle2;
    if (e > 90) {
      const double s = 2 * Atn_Deg90(Cut_Rise_E, Cut_Run_E) + 2;
      if (s > e) Cut_Run_E = Slope_Run(Cut_Rise_E, e / 2 - 2);
    } else {
      Cut_Run_E = Slope_Run(Cut_Rise_E, e / 2 - 4);
    }
  }
}

}  // namespace

// Sums the moves in the local frame, rotates each summed point about the origin and emits the
// difference from the previous rotated point, so the steps add up to the rotated end point. At 180
// degrees, moves (10, 0) and (5, 3) reach (-10, 0) and (-15, -3), and are emitted as (-10, 0) and
// (-5, -3). Triples with other codes are skipped.
void Edge_Moves_Add(double angle, std::span<const double> moves) {
  double sx = 0, sy = 0, px = 0, py = 0;
  for (std::size_t i = 1;; i += 3) {
    if (i >= moves.size()) throw Tenkai_Error(Tenkai_Msg::Internal, "Edge_Moves_End");
    const double code = moves[i];
    // Tested before the length check below, because the terminator stands alone and may be the
    // last element.
    if (code == Op::List_End) return;
    if (i + 2 >= moves.size()) throw Tenkai_Error(Tenkai_Msg::Internal, "Edge_Moves_End");
    if (code == Op::Line || code == Op::Line_Mark_End || code == Op::Line_Mark_Start || code == Op::Line_Mark_Both ||
        code == Op::Line_Seam) {
      sx += moves[i + 1];
      sy += moves[i + 2];
      double rx = 0, ry = 0;
      Rotate_Point(0, 0, sx, sy, angle, rx, ry);
      Outline_Add(rx - px, ry - py, code - 1);
      px = rx;
      py = ry;
    }
  }
}

// General edge with a cut of its own at each end. The x parts of the moves add up to `length`,
// since the main run gives up exactly what the end cuts use: with corner parts 3 and 2 at both
// ends of a 100 edge, 2 + 3 + 90 + 3 + 2. The strip returns to the edge line when both rises are
// equal.
void Haze_Edge(const double& dx, const double& dy, const std::string& cutStart, const std::string& cutEnd,
               const std::string& seamKind, const double& length) {
  Seam_Kind_Set(seamKind, Seam_By_Edge);
  Cut_Rise_S = Cut_Rise_E = Haze_Siro;
  Cut_Run_S = Cut_Run_E = 0;
  const HazeCut_Rec& c = Seam_Cut_Row();
  const double a = c.コーナーカット_ha1;
  const double b = c.コーナーカット_ha2;
  Seam_Cut_Size(cutStart, false, Cut_Rise_S, Cut_Run_S);
  Seam_Cut_Size(cutEnd, false, Cut_Rise_E, Cut_Run_E);
  if (Haze_Siro > 0) {
    Cut_Rise_S = std::min(Cut_Rise_S, Haze_Siro);
    Cut_Rise_E = std::min(Cut_Rise_E, Haze_Siro);
  }
  Edge_Deg = Vec_Deg(dx, dy);

  if (cutStart == Tuma_Cut_Skew) {
    Cut_Run_S = Seam_Slant_Run(Cut_Rise_S);
    // A skew cut on a flat angle could grow very long; past the limit the run of the slope cut
    // replaces it. The strip edges have no such limit.
    if (Cut_Run_S > c.KNカット上限サイズ) Cut_Run_S = c.勾配カット_ha1;
  }
  if (cutEnd == Tuma_Cut_Skew) {
    Cut_Run_E = Seam_Slant_Run(Cut_Rise_E);
    if (Cut_Run_E > c.KNカット上限サイズ) Cut_Run_E = c.勾配カット_ha1;
  }
  // A slope cut halves the corner it meets, less a little so the neighbouring strips do not touch; the
  // wide elbows halve the corner's complement.
  const bool wide = Seam_Wide_Elbow();
  if (cutStart == Tuma_Cut_Slope) {
    const double e = Edge_Angle1;
    if (e > 90) {
      const double s = 2 * Atn_Deg90(Cut_Rise_S, Cut_Run_S) + 2;
      if (s > e) Cut_Run_S = Slope_Run(Cut_Rise_S, wide ? (180 - s) / 2 - 2 : e / 2 - 2);
    } else {
      // A corner of 60 gives 60 / 2 - 4 = 26 degrees, or (180 - 60) / 2 - 4 = 56 on a wide elbow.
      Cut_Run_S = Slope_Run(Cut_Rise_S, wide ? (180 - e) / 2 - 4 : e / 2 - 4);
    }
  }
  if (cutEnd == Tuma_Cut_Slope) {
    const double e = Edge_Angle2;
    if (e > 90) {
      const double s = 2 * Atn_Deg90(Cut_Rise_E, Cut_Run_E) + 2;
      if (s > e) Cut_Run_E = Slope_Run(Cut_Rise_E, wide ? (180 - s) / 2 + 2 : e / 2 - 2);
    } else if (e > 0) {
      Cut_Run_E = Slope_Run(Cut_Rise_E, wide ? (180 - e) / 2 - 4 : e / 2 - 4);
    }
  }

  Seam_Local_Moves m;
  if (cutStart == Tuma_Cut_Corner) {
    m.Add(b, 0, 1);
    m.Add(a, Cut_Rise_S, 4097);
  } else if (cutStart != Tuma_Cut_None) {
    m.Add(Cut_Run_S, Cut_Rise_S, 4097);
  }
  // Drawn even when no seam cut applies, so the edge keeps its length in the outline.
  m.Add(length - Cut_Run_S - Cut_Run_E, 0, 1 + Seam_Main_Flag(0));
  if (cutEnd == Tuma_Cut_Corner) {
    m.Add(a, -Cut_Rise_E, 4097);
    m.Add(b, 0, 1);
  } else if (cutEnd != Tuma_Cut_None) {
    m.Add(Cut_Run_E, -Cut_Rise_E, 4097);
  }
  m.End();
  Edge_Deg = Seam_Positive_Deg(Edge_Deg);
  Edge_Moves_Add(Edge_Deg, m.list);
  Heibei_Add(length, Haze_Siro, 0, "ハゼ");
}

// One cut serves both ends, and any name other than the corner and slope cuts gives a square step.
// Edge_Flag is not consulted: the main run has a fixed code.
void Haze_Edge_Tuma(const double& dx, const double& dy, const std::string& cut, const std::string& seamKind,
                    const double& length) {
  Seam_Kind_Set(seamKind, Seam_By_Tuma);
  Cut_Rise_S = Cut_Rise_E = Haze_Siro;
  const HazeCut_Rec& c = Seam_Cut_Row();
  double a = 0, b = 0;
  if (cut == Tuma_Cut_Corner) {
    a = c.コーナーカット_ha1;
    b = c.コーナーカット_ha2;
  } else if (cut == Seam_Cut_TumaJoin) {
    // The joining cut's sizes have never been filled by any setting: a square step.
    a = b = 0;
  } else if (cut == Tuma_Cut_Slope) {
    a = c.勾配カット_ha1;
  }
  // With no allowance the runs drop to 0 and the rising moves are left out, leaving one straight
  // move over the full length.
  Cut_Run_S = Cut_Rise_S > 0 ? a + b : 0;
  Cut_Run_E = Cut_Rise_E > 0 ? a + b : 0;
  Edge_Deg = Vec_Deg(dx, dy);

  Seam_Local_Moves m;
  if (Cut_Rise_S > 0) {
    if (b > 0) m.Add(b, 0, 1);
    m.Add(a, Cut_Rise_S, 4097);
  }
  m.Add(length - Cut_Run_S - Cut_Run_E, 0, 3073);
  if (Cut_Rise_E > 0) {
    m.Add(a, -Cut_Rise_E, 4097);
    if (b > 0) m.Add(b, 0, 1);
  }
  m.End();
  Edge_Moves_Add(Edge_Deg, m.list);
  Heibei_Add(length, Haze_Siro, 0, "ハゼ");
}

// Strip edge that may begin and end with seam-free pieces lying on the edge line. The cut names
// are taken by value because one seam kind replaces both with the slope cut.
void Haze_EdgeR(double dx, double dy, std::string cutStart, std::string cutEnd, const std::string& seamKind,
                double length, double freeStart, double freeEnd) {
  Seam_Kind_Set(seamKind, Seam_By_R);
  if (seamKind == "ﾊｾﾞﾂﾏ板ｼﾝｸﾞﾙ") cutStart = cutEnd = Tuma_Cut_Slope;
  const HazeCut_Rec& c = Seam_Cut_Row();
  const double a = c.コーナーカット_ha1;
  const double b = c.コーナーカット_ha2;
  Seam_EdgeR_Cuts(dx, dy, cutStart, cutEnd);

  const double start_flag = Edge_Flag == 2048 ? 2048 : 0;
  const double end_flag = Edge_Flag == 1024 ? 1024 : 0;
  double main_flag = Edge_Flag;
  Seam_Local_Moves m;
  if (freeStart > 0) {
    m.Add(freeStart, 0, 1 + start_flag);
    // A start mark of 2048 now sits on the free piece, and keeping it here would mark the main run
    // as well. The combined flags 3072, 4096 and 5120 still reach the main run through
    // Seam_Main_Flag.
    main_flag = 0;
  }
  main_flag = Seam_Main_Flag(main_flag);
  if (cutStart == Tuma_Cut_Corner) {
    m.Add(b, 0, 1);
    m.Add(a, Cut_Rise_S, 4097);
  } else if (cutStart != Tuma_Cut_None) {
    m.Add(Cut_Run_S, Cut_Rise_S, 4097);
  }
  // A 200 edge with free pieces of 20 and 30 and runs of 5 at each end leaves 140.
  m.Add(length - Cut_Run_S - Cut_Run_E - freeStart - freeEnd, 0, 1 + main_flag);
  if (cutEnd == Tuma_Cut_Corner) {
    m.Add(a, -Cut_Rise_E, 4097);
    m.Add(b, 0, 1);
  } else if (cutEnd != Tuma_Cut_None) {
    m.Add(Cut_Run_E, -Cut_Rise_E, 4097);
  }
  if (freeEnd > 0) m.Add(freeEnd, 0, 1 + end_flag);
  m.End();
  Edge_Deg = Seam_Positive_Deg(Edge_Deg);
  Edge_Moves_Add(Edge_Deg, m.list);
  // Only the seamed part counts, without deducting the cuts: 150 in the case of 200 less 20 and
  // 30.
  Heibei_Add(length - freeStart - freeEnd, Haze_Siro, 0, "ハゼ");
}

// For callers that work out the strip ends themselves and go straight to Haze_EdgeR_Box_Strip,
// which reads the allowance and cut row but does not set them.
void Haze_EdgeR_Seam_Set(const std::string& seamKind) { Seam_Kind_Set(seamKind, Seam_By_R); }

// Ear switches (es, ee) and free lengths (fs, fe) of a box strip, by the shape family's rule if it
// has one. Otherwise the free lengths apply only when both end-plate allowances are nonzero.
void Box_Strip_Ends(double freeStart, double freeEnd, double& es, double& ee, double& fs, double& fe) {
  Strip_Ends ends;
  if (const auto rule = Family_Rows_Of(Tenkai_Shape).box_strip.ends) {
    rule(freeStart, freeEnd, ends);
  } else {
    ends.es = ends.ee = (TumaHazeSiro_S >= 0 && TumaHazeSiro_W >= 0) ? Tuma_Set.ﾊｾﾞ抜きミミ : 0;
    if (TumaHazeSiro_S != 0 && TumaHazeSiro_W != 0) ends.fs = freeStart, ends.fe = freeEnd;
  }
  es = ends.es, ee = ends.ee, fs = ends.fs, fe = ends.fe;
}

// The two tests differ for negative allowances: these still pass on the free lengths but give no
// ears.
void Six_Face_Strip_Ends(double freeStart, double freeEnd, Strip_Ends& out) {
  out = {};
  out.es = out.ee = Joining_Seams_Both() ? Tuma_Set.Boxﾊｾﾞ抜きミミ : 0;
  if (Joining_Seams_Set()) out.fs = freeStart, out.fe = freeEnd;
}

// Changes only the ear switches; the free lengths in `out` stay as the caller left them.
void Five_Face_Strip_Ears(Strip_Ends& out) {
  const double ear = Tuma_Set.Box5面ﾊｾﾞ抜きミミ;
  out.es = out.ee = 0;
  if (!Joining_Seams_Both()) return;
  if (Box_Edge_Sel == 1) {
    out.es = ear;
  } else if (Box_Edge_Sel == 10) {
    out.ee = ear;
  } else if (Box_Edge_Sel == 11) {
    out.es = out.ee = ear;
  }
}

bool Joining_Seams_Both() { return TunagiHazeSiro_S > 0 && TunagiHazeSiro_W > 0; }
bool Joining_Seams_Set() { return TunagiHazeSiro_S != 0 && TunagiHazeSiro_W != 0; }

// Needs the seam kind set beforehand. Where fs or fe is above 0, its switch es or ee must be 0
// (flat piece) or 1 (raised ear): the piece is drawn for these values only, while its length
// always comes off the main run.
void Haze_EdgeR_Box_Strip(double dx, double dy, const std::string& cutStart, const std::string& cutEnd,
                          double length, double es, double ee, double fs, double fe) {
  const HazeCut_Rec& c = Seam_Cut_Row();
  const double a = c.コーナーカット_ha1;
  const double b = c.コーナーカット_ha2;
  Seam_EdgeR_Cuts(dx, dy, cutStart, cutEnd);

  const double ear_h = Haze_Row == 1 ? Tuma_Set.ﾊｾﾞ抜きミミ高さ_W : Haze_Row == 2 ? Tuma_Set.ﾊｾﾞ抜きミミ高さHB_W : 0;
  // Without an ear height the free pieces are drawn flat.
  if (!(ear_h > 0)) es = ee = 0;
  const double h = c.勾配カット_ha1;

  Seam_Local_Moves m;
  if (fs > 0) {
    if (es == 0) {
      m.Add(fs, 0, 1);
    } else if (es == 1) {
      // Straight up, along, then down over h: with fs 30, h 5 and height 8 the moves are (0, 8),
      // (25, 0), (5, -8), which cover 30 and end on the edge line. The end ear mirrors this.
      m.Add(0, ear_h, 1);
      m.Add(fs - h, 0, 4097);
      m.Add(h, -ear_h, 1);
    }
  }
  if (cutStart == Tuma_Cut_Corner) {
    m.Add(b, 0, 4097);
    m.Add(a, Cut_Rise_S, 1);
  } else if (cutStart != Tuma_Cut_None) {
    m.Add(Cut_Run_S, Cut_Rise_S, 4097);
  }
  // The count before an Add is the slot of that move's code, which lets the code be changed once
  // the end piece is known.
  double marked = m.cnt;
  m.Add(length - Cut_Run_S - Cut_Run_E - fs - fe, 0, 1 + Seam_Main_Flag(Edge_Flag));
  if (cutEnd == Tuma_Cut_Corner) {
    m.Add(a, -Cut_Rise_E, 4097);
    m.Add(b, 0, 1);
  } else if (cutEnd != Tuma_Cut_None) {
    marked = m.cnt;
    m.Add(Cut_Run_E, -Cut_Rise_E, 4097);
  }
  if (fe > 0) {
    // The end mark belongs to the last move before the unseamed end piece.
    if (Edge_Flag == 1024) m.list.at(static_cast<std::size_t>(marked)) = 1;
    if (ee == 0) {
      m.Add(fe, 0, 1);
    } else if (ee == 1) {
      m.Add(h, ear_h, 1);
      m.Add(fe - h, 0, 4097);
      m.Add(0, -ear_h, 1);
    }
  }
  m.End();
  Edge_Deg = Seam_Positive_Deg(Edge_Deg);
  Edge_Moves_Add(Edge_Deg, m.list);
  Heibei_Add(length, Haze_Siro, 0, "ハゼ");
}

void Haze_EdgeR_Box(double dx, double dy, const std::string& cutStart, const std::string& cutEnd,
                    const std::string& seamKind, double length, double freeStart, double freeEnd) {
  Seam_Kind_Set(seamKind, Seam_By_R);
  double es = 0, ee = 0, fs = 0, fe = 0;
  Box_Strip_Ends(freeStart, freeEnd, es, ee, fs, fe);
  Haze_EdgeR_Box_Strip(dx, dy, cutStart, cutEnd, length, es, ee, fs, fe);
}

// Takes its rises as arguments instead of a seam kind. A positive notch value acts as a switch and
// is replaced by half the table's width; 0 or less is kept and draws no notch, a negative one
// lengthening the main run: -5 at both ends of 100 gives 110.
void Haze_Edge_5Box(double dx, double dy, double notchStart, double notchEnd, double riseStart, double riseEnd,
                    double flag, double length) {
  Edge_Deg = Vec_Deg(dx, dy);
  double run_s = 0, rise_s = 0, run_e = 0, rise_e = 0;
  if (Family_Rows_Of(Development_Item().shape).box_strip.seam_free_bottoms) {
    const HazeCut_Rec& w = HazeCut_Table[2];
    run_s = notchStart > 0 ? w.ﾊｾﾞ抜きｶｯﾄ_ha1 / 2 : notchStart;
    run_e = notchEnd > 0 ? w.ﾊｾﾞ抜きｶｯﾄ_ha1 / 2 : notchEnd;
    rise_s = riseStart;
    rise_e = riseEnd;
  } else {
    const HazeCut_Rec& s = HazeCut_Table[1];
    run_s = notchStart > 0 ? s.Vノッチハゼ0_ha1 / 2 : notchStart;
    run_e = notchEnd > 0 ? s.Vノッチハゼ0_ha1 / 2 : notchEnd;
    // A rise of 0 means no allowance at that end, so the notch takes the depth for seam-free
    // edges.
    rise_s = riseStart == 0 ? s.Vノッチハゼ0_ha2 : riseStart;
    rise_e = riseEnd == 0 ? s.Vノッチハゼ0_ha2 : riseEnd;
  }
  Seam_Local_Moves m;
  if (run_s > 0) m.Add(run_s, rise_s, 4097);
  m.Add(length - run_s - run_e, 0, flag + 1);
  if (run_e > 0) m.Add(run_e, -rise_e, 4097);
  m.End();
  Edge_Deg = Seam_Positive_Deg(Edge_Deg);
  Edge_Moves_Add(Edge_Deg, m.list);
  // Uses the rises passed in, not the notch depths put in their place above.
  if (!Family_Rows_Of(Tenkai_Shape).box_strip.seam_free_bottoms) Heibei_Add(length, Max_Of(riseStart, riseEnd), 0, "ハゼ");
}

// Clears only the variables defined here; Haze_Siro, Cut_Run_S and Edge_Flag keep their values.
void Reset_Tenkai_Seam_Edges_State() {
  Haze_Row = 0;
  Cut_Rise_S = 0;
  Cut_Rise_E = Cut_Run_E = 0;
  Edge_Deg = 0;
  Box_Edge_Sel = 0;
}

}  // namespace mrx6
