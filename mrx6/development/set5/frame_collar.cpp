#include "mrx6/development/set5/frame_collar.h"

#include <cmath>
#include <string>

#include "mrx6/development/core/error.h"
#include "mrx6/development/set5/marking_texts.h"
#include "mrx6/development/set5/frame.h"
#include "mrx6/development/core/view.h"
#include "mrx6/common/tenkai_setting_state.h"

namespace mrx6 {

namespace {

const Dev5_Dims_Rec& Dims() { return Dev5.Dims; }

// The inner return along a length in +x: turned up into the opening by S1 at 45° at both ends, or the
// plain edge when there is none; the long edge carries the edge marks.
void Inner_Return(Dev5_Plate& p, double length) {
  const double s = Dims().S1;
  if (s > 0) {
    p.Edge(s, s);
    p.Edge(length - 2 * s, 0, Dev5_Mark_Both);
    p.Edge(s, -s);
  } else {
    p.Edge(length, 0, Dev5_Mark_Both);
  }
}

// The outer return along a length in -x, turned down by S2; `flag` on its long (or only) edge.
void Outer_Return(Dev5_Plate& p, double length, double flag, double flag_plain) {
  const double s = Dims().S2;
  if (s > 0) {
    p.Edge(-s, -s);
    p.Edge(-(length - 2 * s), 0, flag);
    p.Edge(-s, s);
  } else {
    p.Edge(-length, 0, flag_plain);
  }
}

// The outer edges of the L and U pieces, each turned out by S2 at 45° at both ends, its long edge
// marked as given: up the left side, along the top and down the right side.
void Left_Outer_Up(Dev5_Plate& p) {
  const double s = Dims().S2;
  if (s > 0) {
    p.Edge(-s, s);
    p.Edge(0, Dims().H2 - 2 * s, Dev5_Mark_Both);
    p.Edge(s, s);
  } else {
    p.Edge(0, Dims().H2, Dev5_Mark_Both);
  }
}
void Top_Outer(Dev5_Plate& p, double flag) {
  const double s = Dims().S2;
  if (s > 0) {
    p.Edge(s, s);
    p.Edge(Dims().W2 - 2 * s, 0, flag);
    p.Edge(s, -s);
  } else {
    p.Edge(Dims().W2, 0, flag);
  }
}
void Right_Outer_Down(Dev5_Plate& p) {
  const double s = Dims().S2;
  if (s > 0) {
    p.Edge(s, -s);
    p.Edge(0, -(Dims().H2 - 2 * s), Dev5_Mark_Both);
    p.Edge(-s, -s);
  } else {
    p.Edge(0, -Dims().H2, Dev5_Mark_Both);
  }
}

// From the bottom-right outer corner up the stepped mitre to the right member's inner edge, and up that
// edge to 2 short of the top inner corner, where the relief cuts back to the top member's inner return
// (no relief without returns).
void Right_Mitre_And_Inner_Up(Dev5_Plate& p) {
  const Dev5_Dims_Rec& d = Dims();
  const double s = d.S1;
  p.Edge(-(d.F2 - d.C1), d.F3 - d.C2);
  p.Edge(-d.C1, d.C2);
  if (s > 0) {
    p.Edge(-s, s);
    p.Edge(0, d.H1 - 2 * s - 2);
    p.Edge(s, s + 2);
    p.Edge(-(s + 2), -s);
  } else {
    p.Edge(0, d.H1);
  }
}

// A stored or imported item is not held to the entry check, which derives W2 and H2 from the opening and
// the member widths: any other outer size leaves every member's outline open.
void Outer_Sizes_Check() {
  const Dev5_Dims_Rec& d = Dims();
  const double w = d.W1 + d.F1 + d.F2, h = d.H1 + d.F3 + d.F4;
  if (std::fabs(d.W2 - w) > 1e-6) throw Tenkai_Error(Tenkai_Msg::Size_Sum_Mismatch, "額縁", "W2", d.W2, "W1 + F1 + F2", w);
  if (std::fabs(d.H2 - h) > 1e-6) throw Tenkai_Error(Tenkai_Msg::Size_Sum_Mismatch, "額縁", "H2", d.H2, "H1 + F3 + F4", h);
}

// The end of one member of the four-piece taking, laid along x: its outer edge back along x, and its
// shape lines along the outer edge and, from the end of the far mitre, along the inner edge.
void Member_End(Dev5_Plate& p, double outer, double inner, double width, double far_mitre) {
  Outer_Return(p, outer, Dev5_Mark_Both, Dev5_Mark_Both);
  p.Close();
  p.Shape_Start(0, 0);
  p.Draw(outer, 0);
  p.Jump(-far_mitre, width);
  p.Draw(-inner, 0);
  p.Shape_End();
}

}  // namespace

void Tenkai_Gakubuchi(const Size_View& sizes) {
  Dev5_Start(sizes, Dev5_Entry::Gakubuchi);
  // Only three takings exist; any other would hand over an item with no plates at all as if it were
  // developed.
  const int16_t taking = Teisyaku_Itadori;
  if (taking < 0 || taking > 2) throw Tenkai_Error(Tenkai_Msg::Plate_Taking_None, "額縁", taking);
  Outer_Sizes_Check();
  switch (taking) {
    case 0: Gakubuchi_Ita4(); break;
    case 1: Gakubuchi_ItaL(); break;
    default: Gakubuchi_ItaU(); break;
  }
  Dev5_Part_End();
  Making_Gakubuchi(sizes, static_cast<double>(taking));
}

void Gakubuchi_Ita4() {
  const Dev5_Dims_Rec& d = Dims();
  Tenkai_DrawMode = "描画_上";
  // The W members, bottom then top, laid along x: (a, b, c) = member width, mitre widths at its start and
  // end.
  const double w_members[3][3] = {{}, {d.F3, d.F1, d.F2}, {d.F4, d.F2, d.F1}};
  for (Dev5.Loop = 1; Dev5.Loop <= 2; ++Dev5.Loop) {
    const double a = w_members[Dev5.Loop][0], b = w_members[Dev5.Loop][1], c = w_members[Dev5.Loop][2];
    Dev5_Plate p(Dev5.Loop);
    p.Start(0, 0);
    p.Edge(b, a);
    Inner_Return(p, d.W1);
    p.Edge(c, -a);
    Member_End(p, d.W2, d.W1, a, c);
  }
  // The H members, left then right, laid along x too, their mitres stepped C1 across and C2 along.
  const double h_members[3][3] = {{}, {d.F1, d.F4, d.F3}, {d.F2, d.F3, d.F4}};
  for (Dev5.Loop = 1; Dev5.Loop <= 2; ++Dev5.Loop) {
    const double a = h_members[Dev5.Loop][0], b = h_members[Dev5.Loop][1], c = h_members[Dev5.Loop][2];
    Dev5_Plate p(static_cast<int16_t>(Dev5.Loop + 2));
    p.Start(0, 0);
    p.Edge(b - d.C2, a - d.C1);
    p.Edge(d.C2, d.C1);
    Inner_Return(p, d.H1);
    p.Edge(d.C2, -d.C1);
    p.Edge(c - d.C2, -(a - d.C1));
    Member_End(p, d.H2, d.H1, a, c);
  }
}

void Gakubuchi_ItaL() {
  const Dev5_Dims_Rec& d = Dims();
  const double s1 = d.S1;
  {
    // Left and bottom members, from the bottom-left outer corner up the left edge.
    Dev5_Plate p(1);
    p.Start(0, 0);
    Left_Outer_Up(p);
    p.Edge(d.F1 - d.C1, -(d.F4 - d.C2));
    p.Edge(d.C1, -d.C2);
    // The inner corner, where the two inner returns meet, cut back 2 for relief.
    if (s1 > 0) {
      p.Edge(s1, -s1);
      p.Edge(0, -(d.H1 - 2 * s1 - 2));
      p.Edge(-s1, -(s1 + 2));
      p.Edge(s1 + 2, s1);
      p.Edge(d.W1 - 2 * s1 - 2, 0);
      p.Edge(s1, -s1);
    } else {
      p.Edge(0, -d.H1);
      p.Edge(d.W1, 0);
    }
    p.Edge(d.F2, -d.F3);
    Outer_Return(p, d.W2, Dev5_Mark_Both, 0);
    p.Close();
    p.Shape_Start(0, 0);
    p.Draw(0, d.H2);
    p.Draw(d.F1, -d.F4);
    p.Draw(0, -d.H1);
    p.Draw(d.W1, 0);
    p.Draw(d.F2, -d.F3);
    p.Draw(-d.W2, 0);
    p.Shape_End();
  }
  {
    // Top and right members, from the top-left outer corner along the top.
    Dev5_Plate p(2);
    p.Start(0, d.H2);
    Top_Outer(p, Dev5_Mark_Both);
    Right_Outer_Down(p);
    Right_Mitre_And_Inner_Up(p);
    // Along the top member's inner edge and down its mitre to the top-left outer corner.
    if (s1 > 0) {
      p.Edge(-(d.W1 - 2 * s1 - 2), 0);
      p.Edge(-(s1 + d.F1), s1 + d.F4);
    } else {
      p.Edge(-d.W1, 0);
      p.Edge(-d.F1, d.F4, Dev5_Mark_Start);
    }
    p.Close();
    p.Shape_Start(0, d.H2);
    p.Draw(d.W2, 0);
    p.Draw(0, -d.H2);
    p.Draw(-d.F2, d.F3);
    p.Draw(0, d.H1);
    p.Draw(-d.W1, 0);
    p.Draw(-d.F1, d.F4);
    p.Shape_End();
  }
}

void Gakubuchi_ItaU() {
  const Dev5_Dims_Rec& d = Dims();
  const double s1 = d.S1;
  Tenkai_DrawMode = "描画_上";
  {
    // The bottom member.
    Dev5_Plate p(1);
    p.Start(0, 0);
    p.Edge(d.F1, d.F3);
    Inner_Return(p, d.W1);
    p.Edge(d.F2, -d.F3);
    Outer_Return(p, d.W2, Dev5_Mark_Both, 0);
    p.Close();
    p.Shape_Start(0, 0);
    p.Draw(d.F1, d.F3);
    p.Draw(d.W1, 0);
    p.Draw(d.F2, -d.F3);
    p.Draw(-d.W2, 0);
    p.Shape_End();
  }
  {
    // Left, top and right members in one U, from the bottom-left outer corner round the outside.
    Dev5_Plate p(2);
    p.Start(0, 0);
    Left_Outer_Up(p);
    Top_Outer(p, 0);
    Right_Outer_Down(p);
    Right_Mitre_And_Inner_Up(p);
    // The two inner corners each cut back 2 for relief, so the top inner edge is 4 shorter.
    if (s1 > 0) {
      p.Edge(-(d.W1 - 2 * s1 - 4), 0);
      p.Edge(-(s1 + 2), s1);
      p.Edge(s1, -(s1 + 2));
      p.Edge(0, -(d.H1 - 2 * s1 - 2));
      p.Edge(-s1, -s1);
    } else {
      p.Edge(-d.W1, 0);
      p.Edge(0, -d.H1);
    }
    p.Edge(-d.C1, -d.C2);
    p.Edge(-(d.F1 - d.C1), -(d.F3 - d.C2));
    p.Close();
    p.Shape_Start(0, 0);
    p.Draw(0, d.H2);
    p.Draw(d.W2, 0);
    p.Draw(0, -d.H2);
    p.Draw(-d.F2, d.F3);
    p.Draw(0, d.H1);
    p.Draw(-d.W1, 0);
    p.Draw(0, -d.H1);
    p.Draw(-d.F1, -d.F3);
    p.Shape_End();
  }
}

}  // namespace mrx6
