/*
 * Draws the side plates of boxes, each as a cut outline in Outline_List and a net outline with its
 * folds in Kei_List. Box_Side_Lists turns a row of the plate table into matching lists of lengths,
 * flags and openings; Box_Body_Plate draws several faces from such lists and Box_Body_Single draws
 * one. Both go round in the same order: openings, first long side up, top end, second long side
 * down, bottom end. The shared Edge_Angle1 and Edge_Angle2 are set before each long side, so the
 * edge calls cannot be reordered freely.
 */
#include "mrx6/development/core/body_plates.h"

#include <array>
#include <vector>

#include "mrx6/common/development_state.h"
#include "mrx6/development/core/face_plates.h"
#include "mrx6/development/core/classify.h"
#include "mrx6/development/core/end_straight.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/heibei.h"
#include "mrx6/development/core/item_setup.h"
#include "mrx6/development/core/openings.h"
#include "mrx6/development/settings/plate_settings.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/core/seam_edges.h"
#include "mrx6/development/core/flat_plates.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/sketch/size_slots.h"

namespace mrx6 {

namespace {

// The side plates of each taking, in drawing order.
constexpr std::array<Box_Side_Plate, 6> Six_Side_Plates{{
    {1, {Box_Face(Box_Len::W, 6, false, false), Box_Face(Box_Len::L, 3, true, true), Box_Face(Box_Len::W, 5, false, false), Box_Face(Box_Len::L, 4, false, true)}, 4, false, 0},
    {2, {Box_Face(Box_Len::Half_W, 0, false, false), Box_Face(Box_Len::L, 3, true, true), Box_Face(Box_Len::W, 5, false, false), Box_Face(Box_Len::L, 4, true, true),
         Box_Face(Box_Len::Half_W, 0, false, false)}, 5, true, 0},
    {3, {Box_Face(Box_Len::W, 6, false, false), Box_Face(Box_Len::L, 3, false, true)}, 2, false, 0},
    {3, {Box_Face(Box_Len::W, 5, false, false), Box_Face(Box_Len::L, 4, false, true)}, 2, false, 0},
    {4, {Box_Face(Box_Len::Half_W, 0, false, false), Box_Face(Box_Len::L, 3, true, true), Box_Face(Box_Len::Half_W, 0, false, false)}, 3, true, 0},
    {4, {Box_Face(Box_Len::Half_W, 0, false, false), Box_Face(Box_Len::L, 4, true, true), Box_Face(Box_Len::Half_W, 0, false, false)}, 3, true, 0},
}};

// Flag i belongs to the fold after face i. It brings slope cuts only while the global Rakka_Haze
// is -1, but the raw flag still goes to Box_HazeNuki_Edge as the notch value either way.
bool Six_Flag_On(std::span<const int16_t> flags, std::size_t i) { return i < flags.size() && flags[i] == -1 && Rakka_Haze == -1; }

void P6_Not_Built(const Size_View&) {
  throw Tenkai_Error(Tenkai_Msg::BL5_Pattern6);
}

}  // namespace

std::function<void(const Size_View&)> Tenkai_BL5Box_P6 = P6_Not_Built;

// Half_W is what remains after the two tests. The two halves of a centre join make up one W: with
// W 600 and L 400 the five-face row gives 300 + 400 + 600 + 400 + 300 = 2000, as long as the
// four-face row.
double Box_Side_Len(Box_Len len, double W, double L) { return len == Box_Len::W ? W : len == Box_Len::L ? L : W / 2; }

std::span<const Box_Side_Plate> Box6_Side_Plates() { return Six_Side_Plates; }

// Appends to the three lists without clearing them, so they must come in empty for the offsets and
// indexes to fit this plate alone.
void Box_Side_Lists(const Box_Side_Plate& p, int16_t E, double W, double L, std::vector<double>& lengths,
                    std::vector<int16_t>& flags, std::vector<Box_Opening>& openings) {
  // Faces without openings still move the offset on. In the five-face row with W 600 and L 400,
  // face 3 starts at 300, face 5 at 700 and face 4 at 1300.
  double at = 0;
  for (int i = 0; i < p.n; ++i) {
    const Box_Side_Face& f = p.faces[static_cast<std::size_t>(i)];
    const double len = Box_Side_Len(f.len, W, L);
    lengths.push_back(len);
    // Any E other than -1 picks the flag without the ear. In the first row face 4 is flagged only
    // then, while face 3 is flagged both ways.
    flags.push_back((E == -1 ? f.flag_ear : f.flag_no_ear) ? -1 : 0);
    if (f.face != 0) openings.push_back({f.face, 1, 1, at, -1});
    at += len;
  }
}

void Box_Openings_Put(std::span<const Box_Opening> openings) {
  for (const Box_Opening& o : openings) Kaikou_Outline(o.face, 0, o.offset, o.refX, o.refY, o.turn);
}

namespace {

// The second long side coming down from the top end: V notches at the folds, slope cuts and the tab at a
// fold marked for fall prevention, the overlap-avoiding unseamed parts sO at the top and wO at the bottom.
void Body_Second_Side(std::span<const double> lengths, std::span<const int16_t> flags, double sO, double wO) {
  const std::size_t n = lengths.size();
  Edge_Angle1 = Edge_Angle2 = 270;
  // The test comes before the decrement, so the unsigned index runs from n - 1 to 0 and never
  // wraps inside the loop.
  for (std::size_t k = n; k-- > 0;) {
    const int16_t notch = flags[k];
    if (k + 1 == n) {
      const char* ce = k > 0 && Six_Flag_On(flags, k - 1) ? Edge_Cut_Slope : Edge_Cut_V;
      Box_HazeNuki_Edge(notch, lengths[k], Edge_Cut_Slope, ce, "右", 2048, sO, "ハゼ抜き　前");
    } else if (k > 0) {
      const char* cs = Edge_Cut_V;
      const char* ce = Edge_Cut_V;
      // Coming down, face k starts at the fold after it (flag k) and ends at the fold before it
      // (flag k - 1). With flags 0, -1, 0, -1 face 2 ends and face 1 starts with a slope cut, so
      // both sides of their common fold match. No row of Six_Side_Plates flags two neighbouring
      // faces, so at most one test holds for them.
      if (Six_Flag_On(flags, k)) {
        cs = Edge_Cut_Slope;
      } else if (Six_Flag_On(flags, k - 1)) {
        ce = Edge_Cut_Slope;
      }
      Box_HazeNuki_Edge(notch, lengths[k], cs, ce, "右", 0, 0, "ハゼ抜き　全部");
    } else {
      Box_HazeNuki_Edge(notch, lengths[k], Edge_Cut_V, Edge_Cut_Slope, "右", 1024, wO, "ハゼ抜き　後");
    }
  }
}

// The net outline with the folds between the faces in the inner-shape lines.
void Body_Kei(std::span<const double> lengths, double H) {
  const std::size_t n = lengths.size();
  double S = 0;
  for (double l : lengths) S += l;
  Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, 0, 0});
  Kei_Move(0, S);
  Kei_Move(H, 0);
  Kei_Move(0, -S);
  Kei_Move(-H, 0);
  // There is one fold fewer than faces: lengths 600, 400, 600 and 400 give folds at 600, 1000 and
  // 1600.
  for (std::size_t i = 0; i + 1 < n; ++i) {
    Kei_Line(0, lengths[i]);
    Kei_Across(H);
  }
  // Steps back by the same lengths, so the moves along the plate add up to zero before the piece
  // ends.
  for (std::size_t i = 0; i + 1 < n; ++i) Kei_Line(0, -lengths[i]);
  Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});
}

// The first long side seamed with the double body seam, up from the bottom end.
void Body_Seamed_First_Side(std::span<const double> lengths, std::span<const int16_t> flags, double s_start,
                            double s_end) {
  const std::size_t n = lengths.size();
  for (std::size_t i = 0; i < n; ++i) {
    const int16_t notch = flags[i];
    if (i == 0) {
      Box_HazeNuki_Edge(notch, lengths[i], Edge_Cut_Slope, Edge_Cut_V, "左", 2048, s_start, "ハゼ抜き　前");
    } else if (i + 1 < n) {
      const char* cs = Edge_Cut_V;
      const char* ce = Edge_Cut_V;
      // Going up, the roles are the reverse of Body_Second_Side: face i ends at the fold of flag i
      // and starts at that of flag i - 1.
      if (Six_Flag_On(flags, i)) {
        ce = Edge_Cut_Slope;
      } else if (Six_Flag_On(flags, i - 1)) {
        cs = Edge_Cut_Slope;
      }
      Box_HazeNuki_Edge(notch, lengths[i], cs, ce, "左", 0, 0, "ハゼ抜き　全部");
    } else {
      const char* cs = Six_Flag_On(flags, i - 1) ? Edge_Cut_Slope : Edge_Cut_V;
      Box_HazeNuki_Edge(notch, lengths[i], cs, Edge_Cut_Slope, "左", 1024, s_end, "ハゼ抜き　後");
    }
  }
}

// The first long side as the open edge: a cut-out of depth a on each side of every fold.
void Body_Open_First_Side(std::span<const double> lengths, double a) {
  const std::size_t n = lengths.size();
  for (std::size_t i = 0; i < n; ++i) {
    const bool first = i == 0, last = i + 1 == n;
    // The two outer ends get no cut-out here. With three faces and a depth of 20 the start and end
    // cuts are 0 and 20, 20 and 20, then 20 and 0.
    Haze_Edge_5Box(0, lengths[i], first ? 0 : 1, last ? 0 : 1, first ? 0 : a, last ? 0 : a,
                   first ? 2048 : last ? 1024 : 0, lengths[i]);
  }
}

}  // namespace

void Box_Body_Plate(std::span<const double> lengths, double H, const std::string& topSeam,
                    const std::string& bottomSeam, std::span<const Box_Opening> openings,
                    std::span<const int16_t> flags, const std::string& join, const Box_First_Side& first,
                    const char* what) {
  const std::size_t n = lengths.size();
  // Checked before anything is written, so a mismatch leaves no half-drawn piece in the streams;
  // the side routines index both lists with one counter.
  if (n == 0 || flags.size() != n) throw Tenkai_Error(Tenkai_Msg::Internal, what);
  Ochi_CutLen_Set();
  double w = 0, wO = 0, s = 0, sO = 0;
  Box_HazeNuki_Lengths(w, wO, s, sO);
  // A centre join is seamed right up to its corners. An open edge's open_cut is not touched and
  // still applies.
  if (join == Box_Centre_Join) w = wO = s = sO = 0;

  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start});
  Box_Openings_Put(openings);
  Stream_Put(Outline_List, Outline_Cnt, {Op::Start_Point, 0, 0});

  // Up the first long side; the top end's corner after it is left unseamed by the open-edge cut-out or by
  // the single joining seam's unseamed part.
  Edge_Angle1 = Edge_Angle2 = 180;
  if (first.open) {
    Body_Open_First_Side(lengths, first.open_cut);
    Haze_EdgeR(H, 0, Edge_Cut_Slope, Edge_Cut_Slope, topSeam, H, first.open_cut, s);
  } else {
    // The bottom's wO comes first because this side starts at the bottom; the second side starts
    // at the top and takes sO first.
    Body_Seamed_First_Side(lengths, flags, wO, sO);
    Haze_EdgeR(H, 0, Edge_Cut_Slope, Edge_Cut_Slope, topSeam, H, s, s);
  }

  Body_Second_Side(lengths, flags, sO, wO);
  // The end runs back from x = H to 0, so the open edge's corner is the last argument here,
  // whereas it is the first of the pair at the top end.
  Haze_EdgeR_Box(-H, 0, Edge_Cut_Slope, Edge_Cut_Slope, bottomSeam, H, w, first.open ? first.open_cut : w);
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});

  Body_Kei(lengths, H);
}

void Box_Body_Single(std::span<const double> lengths, double H, const std::string& topSeam,
                     const std::string& bottomSeam, std::span<const Box_Opening> openings,
                     std::span<const int16_t> flags, const Box_First_Side& first, const char* what) {
  if (lengths.size() != 1 || flags.size() != 1) throw Tenkai_Error(Tenkai_Msg::Internal, what);
  const double F = lengths[0];
  double w = 0, wO = 0, s = 0, sO = 0;
  Box_HazeNuki_Lengths(w, wO, s, sO);
  // Only the top seam is looked at, yet the lengths chosen serve both ends, so the two ends are
  // expected to carry the same joining seam.
  if (topSeam == Box_Join_S) {
    w = s;
    wO = sO;
  }
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start});
  Box_Openings_Put(openings);
  Stream_Put(Outline_List, Outline_Cnt, {Op::Start_Point, 0, 0});
  // The overlap-avoiding unseamed part with the ear leaves no room for the notch.
  const int16_t notch = (wO > 0 && Tuma_Set.ﾊｾﾞ抜きミミ == 1) ? 0 : flags[0];

  Edge_Angle1 = Edge_Angle2 = 180;
  if (first.open) {
    // The open edge a plain line.
    Edge_Flag = 2048;
    Outline_Add(0, F, 2048);
    Haze_EdgeR_Box(H, 0, Edge_Cut_Slope, Edge_Cut_Slope, topSeam, H, first.open_cut, w);
  } else {
    Box_HazeNuki_Edge(notch, F, Edge_Cut_Slope, Edge_Cut_Slope, "左", 2048, wO, "ハゼ抜き　全部");
    Edge_Flag = 2048;
    Haze_EdgeR_Box(H, 0, Edge_Cut_Slope, Edge_Cut_Slope, topSeam, H, w, w);
  }
  // Edge_Flag is global: it is 0 while the long side is drawn, goes to 2048 for the end edge and
  // back to 0 afterwards, so that it does not carry over into later edges.
  Edge_Flag = 0;
  Edge_Angle1 = Edge_Angle2 = 270;
  Box_HazeNuki_Edge(notch, F, Edge_Cut_Slope, Edge_Cut_Slope, "右", 2048, wO, "ハゼ抜き　全部");
  Edge_Flag = 2048;
  Haze_EdgeR_Box(-H, 0, Edge_Cut_Slope, Edge_Cut_Slope, bottomSeam, H, w, first.open ? first.open_cut : w);
  Edge_Flag = 0;
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});

  // One face has no folds, so a plain rectangle replaces Body_Kei.
  Box_Kei_Rectangle(H, F);
  // The rib section is drawn here, while Box_Body_Plate draws none and leaves it to its caller.
  Rib_Line_Tyokkan(0, 0, 1);
}

void Tenkai_6Box_Body(std::span<const double> lengths, double H, const std::string& topSeam,
                      const std::string& bottomSeam, std::span<const Box_Opening> openings, double /*spare*/,
                      std::span<const int16_t> flags, const std::string& join) {
  // The empty braces stand for a Box_First_Side that is not open, so the first long side is
  // seamed.
  Box_Body_Plate(lengths, H, topSeam, bottomSeam, openings, flags, join, {}, "Box6_Side_Flags");
}

void Tenkai_6Box_Side(std::span<const double> lengths, double H, const std::string& topSeam,
                      const std::string& bottomSeam, std::span<const Box_Opening> openings, double /*spare*/,
                      std::span<const int16_t> flags) {
  Box_Body_Single(lengths, H, topSeam, bottomSeam, openings, flags, {}, "Box6_Single_Face");
}

void Reset_Tenkai_BL5Box_State() {
  // Puts back the throwing default instead of an empty hook, so a call after the reset still ends
  // in the pattern 6 error.
  Tenkai_BL5Box_P6 = P6_Not_Built;
}

}  // namespace mrx6
