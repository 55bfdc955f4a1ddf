#include "mrx6/development/plates/plates.h"

#include <cstddef>

#include "mrx6/common/development_state.h"
#include "mrx6/development/core/heibei.h"
#include "mrx6/development/core/item_setup.h"
#include "mrx6/development/core/openings.h"
#include "mrx6/development/settings/other_settings.h"
#include "mrx6/development/settings/plate_settings.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/core/flat_plates.h"
#include "mrx6/development/core/size_view.h"
#include "mrx6/development/core/streams.h"

namespace mrx6 {

namespace {

// The plate's fold and rib groups (it has neither), as every single plate starts.
void Plate_Groups_Blank() {
  Ori_Blank_Add(1);
  Rib_Line_Tyokkan(0, 0, 1);
}

// Cut face up, the openings are measured from the other side of the plate.
int16_t Ref_X() { return Hanten_Sentaku == -1 ? 2 : 1; }

void Side(double dx, double dy) { Tenkai_Add(dx, dy, Op::Line_Mark_Start, Outline_List, Outline_Cnt); }
void Corner(double dx, double dy) { Tenkai_Add(dx, dy, Op::Line, Outline_List, Outline_Cnt); }

}  // namespace

void Tenkai_Heishiban(const Size_View& s, const std::string& name) {
  Tenkai_ItemSetup(s);
  const bool fg = name == "閉止板FG";
  const bool tomo = name == "閉止板共板";
  // A chamber end whose joint is neither 共板 nor FG has no closing plate: no plate rather than a start
  // without a contour.
  if (!fg && !tomo) return;
  Plate_Groups_Blank();
  Heibei_Heishiban(s.Copies().M);
  Making_TyokkanBox(s, 0);

  const Heishiban_Rec& set = Heishiban_Set;
  const double R = set.共板立上シロ, K = set.共板返しシロ, F = set.フランジふかしシロ;
  const double W1 = s.W1, H1 = s.H1;
  const double origin = tomo ? R + K : F;
  // A chamber's closing plates carry the faces after its four sides; faces beyond the openings table
  // have no openings.
  const int16_t piece = Part_Count[1];
  const int16_t face = piece == 0 ? 1 : static_cast<int16_t>(piece + 3);
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start});
  Kaikou_Outline(face, origin, origin, Ref_X(), 1, 0);

  if (tomo && set.自動発生フラグ != 0) {
    const double hx = set.穴距離X, hy = set.穴距離Y, d = set.穴φ;
    Port_Add(hx + K, hy + K, 0, d, "丸");
    Port_Add(hx + K, 2 * R + H1 + K - hy, 0, d, "丸");
    Port_Add(2 * R + W1 - hx + K, 2 * R + H1 + K - hy, 0, d, "丸");
    Port_Add(2 * R + W1 - hx + K, hy + K, 0, d, "丸");
  }

  const double WB = 2 * R + W1, HB = 2 * R + H1;
  if (fg) {
    const double WF = 2 * F + W1, HF = 2 * F + H1;
    Stream_Put(Outline_List, Outline_Cnt, {Op::Start_Point, 0, 0});
    Outline_Add(0, HF, 2048);
    Outline_Add(WF, 0, 2048);
    Outline_Add(0, -HF, 2048);
    Outline_Add(-WF, 0, 2048);
  } else if (Tomo_Heishiban_Kind == 0) {
    // A cross: the body with a flap K on each side and the corners notched K × K.
    Stream_Put(Outline_List, Outline_Cnt, {Op::Start_Point, K, 0});
    Outline_Add(0, K, 0);
    Outline_Add(-K, 0, 0);
    Outline_Add(0, HB, 2048);
    Outline_Add(K, 0, 0);
    Outline_Add(0, K, 0);
    Outline_Add(WB, 0, 2048);
    Outline_Add(0, -K, 0);
    Outline_Add(K, 0, 0);
    Outline_Add(0, -HB, 2048);
    Outline_Add(-K, 0, 0);
    Outline_Add(0, -K, 0);
    Outline_Add(-WB, 0, 2048);
  } else if (Tomo_Heishiban_Kind == 1) {
    // The corners chamfered at 45 degrees over 2K.
    Stream_Put(Outline_List, Outline_Cnt, {Op::Start_Point, 2 * K, 0});
    Outline_Add(-2 * K, 2 * K, 0);
    Outline_Add(0, HB - 2 * K, 2048);
    Outline_Add(2 * K, 2 * K, 0);
    Outline_Add(WB - 2 * K, 0, 2048);
    Outline_Add(2 * K, -2 * K, 0);
    Outline_Add(0, -(HB - 2 * K), 2048);
    Outline_Add(-2 * K, -2 * K, 0);
    Outline_Add(-(WB - 2 * K), 0, 2048);
  }
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});

  // The duct end the plate closes.
  Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, origin, origin});
  Kei_Move(W1, 0);
  Kei_Move(0, H1);
  Kei_Move(-W1, 0);
  Kei_Move(0, -H1);
  Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});
}

void Tenkai_Kiriita(const Size_View& s, const std::string& name) {
  Tenkai_ItemSetup(s);
  Plate_Groups_Blank();
  Making_TyokkanBox(s, 0);
  Heibei_KiriIta(s.Copies().M, name);
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start});
  const double W1 = s.W1, H1 = s.H1, D = s.R1;
  if (name == "切板_丸") {
    Kaikou_Outline(1, 0, 0, Ref_X(), 1, 0);
    Stream_Put(Outline_List, Outline_Cnt, {Op::Start_Point, D / 2, D / 2});
    Circle_Add(D / 2);
  } else if (name == "切板_角") {
    Kaikou_Outline(1, 0, 0, Ref_X(), 1, 0);
    Stream_Put(Outline_List, Outline_Cnt, {Op::Start_Point, 0, 0});
    Side(0, H1);
    Side(W1, 0);
    Side(0, -H1);
    Side(-W1, 0);
  }
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});
  Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Kei_Piece_End});
}

void Tenkai_Kiriita_Kakukaku(const Size_View& s, const std::string& name) {
  Tenkai_ItemSetup(s);
  Plate_Groups_Blank();
  Making_TyokkanBox(s, 0);
  Heibei_KiriIta(s.Copies().M, name);
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start});
  // The corner plates are measured face down whichever face is cut.
  Kaikou_Outline(1, 0, 0, 1, 1, 0);
  const double W1 = s.W1, H1 = s.H1;
  if (name == "切板_角角" || name == "切板_角直") {
    // Per corner one size along y and one along x, from the slots the entry form fills and its figure
    // dimensions (C1-C7, then the eighth corner size in R8's slot): bottom left x b = C2, y a = C1; top
    // left x d = C7, y c = C8; top right x f = C6, y e = C5; bottom right x h = C3, y g = C4. The sheet
    // area and the size corrections pair the same slots.
    const double a = s.C1, b = s.C2, c = s.R8, d = s.C7;
    const double e = s.C5, f = s.C6, g = s.C4, h = s.C3;
    const bool notch = name == "切板_角角";
    Stream_Put(Outline_List, Outline_Cnt, {Op::Start_Point, b, 0});
    if (notch) {
      Corner(0, a);
      Corner(-b, 0);
    } else {
      Corner(-b, a);
    }
    Side(0, H1 - a - c);
    if (notch) {
      Corner(d, 0);
      Corner(0, c);
    } else {
      Corner(d, c);
    }
    Side(W1 - d - f, 0);
    if (notch) {
      Corner(0, -e);
      Corner(f, 0);
    } else {
      Corner(f, -e);
    }
    Side(0, -(H1 - e - g));
    if (notch) {
      Corner(-h, 0);
      Corner(0, -g);
    } else {
      Corner(-h, -g);
    }
    Side(-(W1 - h - b), 0);
  } else if (name == "切板_角R") {
    // The radii as the entry form's figure places them: C1 bottom left, C2 bottom right, C3 top right,
    // C4 top left.
    const double r1 = s.C1, r2 = s.C4, r3 = s.C3, r4 = s.C2;
    auto arc = [](double dx, double dy, double cx, double cy) {
      Tenkai_Add5(dx, dy, cx, cy, Outline_List, Outline_Cnt, "3");
    };
    Stream_Put(Outline_List, Outline_Cnt, {Op::Start_Point, r1, 0});
    arc(-r1, r1, 0, r1);
    Side(0, H1 - r1 - r2);
    arc(r2, r2, r2, 0);
    Side(W1 - r2 - r3, 0);
    arc(r3, -r3, 0, -r3);
    Side(0, -(H1 - r4 - r3));
    arc(-r4, -r4, -r4, 0);
    Side(-(W1 - r1 - r4), 0);
  }
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});
  Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Kei_Piece_End});
}

void Register_Tenkai_Plates() {
  Register_Tenkai("Tenkai_Heishiban", [](Tenkai_Args& a) { Tenkai_Heishiban(a.Sizes, a.Shape); });
  Register_Tenkai("Tenkai_Kiriita", [](Tenkai_Args& a) { Tenkai_Kiriita(a.Sizes, a.Shape); });
  Register_Tenkai("Tenkai_Kiriita_Kakukaku", [](Tenkai_Args& a) { Tenkai_Kiriita_Kakukaku(a.Sizes, a.Shape); });
}

}  // namespace mrx6
