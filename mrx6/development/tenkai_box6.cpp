/*
 * Draws the plates of a six-face box by appending outline strokes to Outline_List and net lines to
 * Kei_List. Tenkai_6Box runs the setup calls, draws both end plates, then walks a table of face
 * sequences chosen by Box_Itadori and passes each side plate to Tenkai_6Box_Body, or to
 * Tenkai_6Box_Side when each face is a plate of its own. Strokes are relative steps, so every
 * contour has to add up to zero and end where it began. Sizes, edge flag and edge angles are
 * shared globals: they are set just before the edges that use them, and the order of calls
 * matters.
 */
#include "mrx6/development/tenkai_box6.h"

#include <array>
#include <vector>

#include "mrx6/common/development_state.h"
#include "mrx6/development/tenkai_box_plates.h"
#include "mrx6/development/tenkai_classify.h"
#include "mrx6/development/tenkai_error.h"
#include "mrx6/development/tenkai_heibei.h"
#include "mrx6/development/tenkai_item_setup.h"
#include "mrx6/development/tenkai_openings.h"
#include "mrx6/development/tenkai_plate_settings.h"
#include "mrx6/development/tenkai_run.h"
#include "mrx6/development/tenkai_seam_edges.h"
#include "mrx6/development/tenkai_straight.h"
#include "mrx6/development/tenkai_streams.h"
#include "mrx6/entry/tenkai_setting_row.h"

namespace mrx6 {

namespace {

constexpr const char* Slope = "ハゼ勾配カット";
constexpr const char* VNotch = "ハゼVノッチカット";
constexpr const char* Corner = "ハゼコーナーカット";
constexpr const char* Body_Single = "ﾎﾞｯｸｽ本体ﾊｾﾞｼﾝｸﾞﾙ";
constexpr const char* Join_Single = "ﾎﾞｯｸｽ繋ぎﾊｾﾞｼﾝｸﾞﾙ";
constexpr const char* Join_Double = "ﾎﾞｯｸｽ繋ぎﾊｾﾞﾀﾞﾌﾞﾙ";
// Tenkai_6Box_Body compares its join argument with this text character by character. A full-width
// spelling would not match and would be handled like a corner join.
constexpr const char* Centre = "ｾﾝﾀｰ繋ぎ";
constexpr const char* Corner_Join = "ｺ-ﾅｰ繋ぎ";

double Size(std::size_t slot) { return Tenkai_Size[slot]; }

// A face of a side plate: its length (W, L or half W of the side-plate sizes), the face whose openings
// it carries (0: none, the half faces at a centre join), and its fall-prevention flag with the ear
// (E true) and without.
enum class Len : uint8_t { W, L, Half_W };
struct Side_Face {
  Len len;
  int16_t face;
  bool flag_ear, flag_no_ear;
};
// The array has room for five faces, but only the first n are filled in; the rest are zero entries
// that would read as W faces, so loops must stop at n.
struct Side_Plate {
  int16_t kind;
  std::array<Side_Face, 5> faces;
  int n;
  bool centre;
};
constexpr Side_Face SF(Len l, int16_t face, bool ear, bool no_ear) { return {l, face, ear, no_ear}; }
// Faces are listed in the order they follow each other along the plate. For each kind the lengths
// add up to 2W + 2L, whether in one row (kinds 1 and 2) or two (kinds 3 and 4). Kind 5 has no row
// here, as it uses Single_Plates.
constexpr std::array<Side_Plate, 6> Side_Plates{{
    {1, {SF(Len::W, 6, false, false), SF(Len::L, 3, true, true), SF(Len::W, 5, false, false), SF(Len::L, 4, false, true)}, 4, false},
    {2, {SF(Len::Half_W, 0, false, false), SF(Len::L, 3, true, true), SF(Len::W, 5, false, false), SF(Len::L, 4, true, true),
         SF(Len::Half_W, 0, false, false)}, 5, true},
    {3, {SF(Len::W, 6, false, false), SF(Len::L, 3, false, true)}, 2, false},
    {3, {SF(Len::W, 5, false, false), SF(Len::L, 4, false, true)}, 2, false},
    {4, {SF(Len::Half_W, 0, false, false), SF(Len::L, 3, true, true), SF(Len::Half_W, 0, false, false)}, 3, true},
    {4, {SF(Len::Half_W, 0, false, false), SF(Len::L, 4, true, true), SF(Len::Half_W, 0, false, false)}, 3, true},
}};

// The single-face plates of taking 5: faces 3 and 4 (L) with single joining seams at both ends, faces
// 5 and 6 (W) with double ones and fall prevention.
struct Single_Plate {
  int16_t face;
  Len len;
  const char* seam;
  bool flag;
};
constexpr std::array<Single_Plate, 4> Single_Plates{{
    {3, Len::L, Join_Single, false},
    {4, Len::L, Join_Single, false},
    {5, Len::W, Join_Double, true},
    {6, Len::W, Join_Double, true},
}};

// Reads Tenkai_Size afresh at each call, so it gives the sizes as the setup calls left them. With
// W = 300 a Half_W face is 150.
double Side_Len(Len l) {
  // The side plates take the development copy's W and L of the sides.
  const double W = Size(2), L = Size(13);
  return l == Len::W ? W : l == Len::L ? L : W / 2;
}

// Fall prevention changes the cuts only when both the face's flag and the global Rakka_Haze are
// -1. The raw flag is still passed on to Box_HazeNuki_Edge whatever Rakka_Haze holds.
bool On(std::span<const int16_t> flags, std::size_t i) { return i < flags.size() && flags[i] == -1 && Rakka_Haze == -1; }

void Openings_Put(std::span<const Box_Opening> openings) {
  for (const Box_Opening& o : openings) Kaikou_Outline(o.face, 0, o.offset, o.refX, o.refY, o.turn);
}

// The six-face box's end plate W × L carrying face `face`.
void End_Plate(int16_t face, double W, double L) {
  Stream_Put(Outline_List, Outline_Cnt, {99});
  // Unlike on the side plates, the face is not turned, it uses the second X reference, and its
  // openings are shifted by the plate thickness correction instead of by a position along the
  // plate.
  Kaikou_Outline(face, -ItaAtsu_Hosei2, 0, 2, 1, 0);
  Stream_Put(Outline_List, Outline_Cnt, {4, 0, 0});
  // Edge_Flag is global and applies to the four edges below. It is cleared after them because
  // Tenkai_6Box_Body does not set it and would otherwise start with this value.
  Edge_Flag = 5120;
  // The first two arguments give the signed direction of the edge, the last its positive length.
  // The four steps (0, L), (W, 0), (0, -L), (-W, 0) close the rectangle.
  Haze_Edge(0, L, Corner, Corner, Body_Single, L);
  Haze_Edge(W, 0, Corner, Corner, Body_Single, W);
  Haze_Edge(0, -L, Corner, Corner, Body_Single, L);
  Haze_Edge(-W, 0, Corner, Corner, Body_Single, W);
  Stream_Put(Outline_List, Outline_Cnt, {253});
  Edge_Flag = 0;
  Stream_Put(Kei_List, Kei_Cnt, {99, 4, 0, 0});
  Kei_Move(0, L);
  Kei_Move(W, 0);
  Kei_Move(0, -L);
  Kei_Move(-W, 0);
  Stream_Put(Kei_List, Kei_Cnt, {254});
  Rib_Line_Tyokkan(0, 0, face);
}

}  // namespace

void Tenkai_6Box_Body(std::span<const double> lengths, double H, const std::string& topSeam,
                      const std::string& bottomSeam, std::span<const Box_Opening> openings, double /*spare*/,
                      std::span<const int16_t> flags, const std::string& join) {
  const std::size_t n = lengths.size();
  // Checked before anything is written, so a bad call leaves no half-drawn plate in the streams.
  if (n == 0 || flags.size() != n) throw Tenkai_Error("A box side plate needs one fall-prevention flag per face.");
  Ochi_CutLen_Set();
  double w = 0, wO = 0, s = 0, sO = 0;
  Box_HazeNuki_Lengths(w, wO, s, sO);
  // w and wO belong to the bottom end, s and sO to the top end. Zeroing all four here, before the
  // first edge, takes the unseamed parts out of every edge of a centre-joined plate.
  if (join == Centre) w = wO = s = sO = 0;

  Stream_Put(Outline_List, Outline_Cnt, {99});
  Openings_Put(openings);
  Stream_Put(Outline_List, Outline_Cnt, {4, 0, 0});

  // Up the first long side.
  Edge_Angle1 = Edge_Angle2 = 180;
  // The flag of face i governs the fold at its far end, so a face looks at its own flag for its
  // end cut and at the previous one for its start cut. Flags 0, -1, 0, 0 with Rakka_Haze at -1
  // give slope cuts on both sides of the fold between the second and third face, and V notches at
  // the other two folds.
  for (std::size_t i = 0; i < n; ++i) {
    const int16_t notch = flags[i];
    if (i == 0) {
      Box_HazeNuki_Edge(notch, lengths[i], Slope, VNotch, "左", 2048, wO, "ハゼ抜き　前");
    } else if (i + 1 < n) {
      // At most one end of a middle face becomes a slope cut. That is enough for the rows of
      // Side_Plates, where two neighbouring faces are never both flagged.
      const char* cs = VNotch;
      const char* ce = VNotch;
      if (On(flags, i)) {
        ce = Slope;
      } else if (On(flags, i - 1)) {
        cs = Slope;
      }
      Box_HazeNuki_Edge(notch, lengths[i], cs, ce, "左", 0, 0, "ハゼ抜き　全部");
    } else {
      const char* cs = On(flags, i - 1) ? Slope : VNotch;
      Box_HazeNuki_Edge(notch, lengths[i], cs, Slope, "左", 1024, sO, "ハゼ抜き　後");
    }
  }
  // Edge_Angle1 and Edge_Angle2 keep 180 for this end and change to 270 only for the way down and
  // the bottom end.
  Haze_EdgeR(H, 0, Slope, Slope, topSeam, H, s, s);

  // Down the second long side.
  Edge_Angle1 = Edge_Angle2 = 270;
  // Walks the faces backwards, so start and end swap: a face now starts at the fold its own flag
  // governs and ends at the one governed by the previous flag. Both long sides must choose the
  // same cut at a fold. The test k-- > 0 lets the unsigned counter stop after 0.
  for (std::size_t k = n; k-- > 0;) {
    const int16_t notch = flags[k];
    if (k + 1 == n) {
      const char* ce = k > 0 && On(flags, k - 1) ? Slope : VNotch;
      Box_HazeNuki_Edge(notch, lengths[k], Slope, ce, "右", 2048, sO, "ハゼ抜き　前");
    } else if (k > 0) {
      const char* cs = VNotch;
      const char* ce = VNotch;
      if (On(flags, k)) {
        cs = Slope;
      } else if (On(flags, k - 1)) {
        ce = Slope;
      }
      Box_HazeNuki_Edge(notch, lengths[k], cs, ce, "右", 0, 0, "ハゼ抜き　全部");
    } else {
      Box_HazeNuki_Edge(notch, lengths[k], VNotch, Slope, "右", 1024, wO, "ハゼ抜き　後");
    }
  }
  Haze_EdgeR_Box(-H, 0, Slope, Slope, bottomSeam, H, w, w);
  Stream_Put(Outline_List, Outline_Cnt, {253});

  // The net outline and the folds between the faces.
  double S = 0;
  for (double l : lengths) S += l;
  Stream_Put(Kei_List, Kei_Cnt, {99, 4, 0, 0});
  Kei_Move(0, S);
  Kei_Move(H, 0);
  Kei_Move(0, -S);
  Kei_Move(-H, 0);
  // Starting from the corner where the outline closed, each pass steps up one face, crosses the
  // plate at the fold and comes back. Lengths 300, 200, 300, 200 give folds at 300, 500 and 800;
  // the last length is left out because its end is the outline.
  for (std::size_t i = 0; i + 1 < n; ++i) {
    Kei_Line(0, lengths[i]);
    Kei_Move(H, 0);
    Kei_Line(-H, 0);
  }
  // Retraces the n - 1 steps, so the position is back at the start corner before the stream is
  // ended.
  for (std::size_t i = 0; i + 1 < n; ++i) Kei_Line(0, -lengths[i]);
  Stream_Put(Kei_List, Kei_Cnt, {254});
}

void Tenkai_6Box_Side(std::span<const double> lengths, double H, const std::string& topSeam,
                      const std::string& bottomSeam, std::span<const Box_Opening> openings, double /*spare*/,
                      std::span<const int16_t> flags) {
  if (lengths.size() != 1 || flags.size() != 1) throw Tenkai_Error("A single-face box plate has one face.");
  const double F = lengths[0];
  double w = 0, wO = 0, s = 0, sO = 0;
  Box_HazeNuki_Lengths(w, wO, s, sO);
  // Both ends of a one-face plate carry the same seam, so one pair of lengths serves all four
  // edges. The swap must come before the notch is decided below, because that test reads wO.
  if (topSeam == Join_Single) {
    w = s;
    wO = sO;
  }
  Stream_Put(Outline_List, Outline_Cnt, {99});
  Openings_Put(openings);
  Stream_Put(Outline_List, Outline_Cnt, {4, 0, 0});
  // The overlap-avoiding unseamed part with the ear leaves no room for the notch.
  const int16_t notch = (wO > 0 && Tuma_Set.ﾊｾﾞ抜きミミ == 1) ? 0 : flags[0];

  Edge_Angle1 = Edge_Angle2 = 180;
  Box_HazeNuki_Edge(notch, F, Slope, Slope, "左", 2048, wO, "ハゼ抜き　全部");
  // Set for the end edge only and cleared straight after; the long sides get their value as an
  // argument instead.
  Edge_Flag = 2048;
  Haze_EdgeR_Box(H, 0, Slope, Slope, topSeam, H, w, w);
  Edge_Flag = 0;
  Edge_Angle1 = Edge_Angle2 = 270;
  Box_HazeNuki_Edge(notch, F, Slope, Slope, "右", 2048, wO, "ハゼ抜き　全部");
  Edge_Flag = 2048;
  Haze_EdgeR_Box(-H, 0, Slope, Slope, bottomSeam, H, w, w);
  Edge_Flag = 0;
  Stream_Put(Outline_List, Outline_Cnt, {253});

  Stream_Put(Kei_List, Kei_Cnt, {99, 4, 0, 0});
  Kei_Move(0, F);
  Kei_Move(H, 0);
  Kei_Move(0, -F);
  Kei_Move(-H, 0);
  Stream_Put(Kei_List, Kei_Cnt, {254});
  // Drawn here for a single-face plate, while after Tenkai_6Box_Body the caller has to add the rib
  // lines itself.
  Rib_Line_Tyokkan(0, 0, 1);
}

void Tenkai_6Box() {
  Ochi_CutLen_Set();
  Tenkai_ItemSetup();
  Making_TyokkanBox(0);
  const int16_t kind = Box_Itadori;
  Heibei_6Box(kind);
  // The number equals the plates drawn: two end plates plus one, two or four side plates. A kind
  // outside 1 to 5 gives 2, and then only the end plates are drawn.
  Ori_Blank_Add(kind == 1 || kind == 2 ? 3 : kind == 3 || kind == 4 ? 4 : kind == 5 ? 6 : 2);
  // Starts at 0, and only -1 after the check selects the flag_ear column. For kind 1 that drops
  // the flag of the last face, leaving 0, -1, 0, 0 instead of 0, -1, 0, -1.
  int16_t E = 0;
  Box_NukiMimi_Check(E);

  const double W = Size(0), L = Size(12), H = Size(1);
  End_Plate(1, W, L);
  End_Plate(2, W, L);

  for (const Side_Plate& p : Side_Plates) {
    // The loop goes on after a match because kinds 3 and 4 have two rows, each a plate of its own.
    if (p.kind != kind) continue;
    std::vector<double> lengths;
    std::vector<int16_t> flags;
    std::vector<Box_Opening> openings;
    double at = 0;
    for (int i = 0; i < p.n; ++i) {
      const Side_Face& f = p.faces[static_cast<std::size_t>(i)];
      const double len = Side_Len(f.len);
      lengths.push_back(len);
      flags.push_back((E == -1 ? f.flag_ear : f.flag_no_ear) ? -1 : 0);
      // The position is taken before the face's length is added. With W = 300 and L = 200, kind 2
      // puts faces 3, 5 and 4 at 150, 350 and 650; the half faces move the position on but add no
      // openings.
      if (f.face != 0) openings.push_back({f.face, 1, 1, at, -1});
      at += len;
    }
    Tenkai_6Box_Body(lengths, H, Join_Single, Join_Double, openings, 0, flags, p.centre ? Centre : Corner_Join);
    Rib_Line_Tyokkan(0, 0, 0);
  }
  if (kind == 5) {
    for (const Single_Plate& p : Single_Plates) {
      const std::array<double, 1> lengths{Side_Len(p.len)};
      const std::array<int16_t, 1> flags{static_cast<int16_t>(p.flag ? -1 : 0)};
      const std::array<Box_Opening, 1> openings{{{p.face, 1, 1, 0, -1}}};
      Tenkai_6Box_Side(lengths, H, p.seam, p.seam, openings, 0, flags);
    }
  }
}

void Register_Tenkai_Box6() {
  // The run's arguments are ignored, since Tenkai_6Box takes all its input from the shared state.
  Register_Tenkai("Tenkai_6Box", [](Tenkai_Args&) { Tenkai_6Box(); });
}

}  // namespace mrx6
