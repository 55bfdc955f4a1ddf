// The square-to-round pieces, T pipes, cross pipes and hoppers of the conversion, of the first, the later
// and the eight-digit codes. Most move the CAD columns into the members the entry form of the shape
// wants, turning the widths round where the CAD numbers the ends otherwise, and derive the main duct's
// whole length or the straight parts of a cross.
//
// The cross pipe's last straight part and the hoppers' offsets are taken as the CAD gives them, sign
// included; an empty column there leaves the member as the first step left it.
#include <cmath>
#include <utility>

#include "mrx6/cadlink/conv/bend_procs.h"
#include "mrx6/cadlink/import/link_member.h"
#include "mrx6/cadlink/import/member_codes.h"
#include "mrx6/common/numeric.h"

namespace mrx6 {

namespace {

using W = SizeConv_Work;

// A formula on a column applied only when the column is greater than 0.
template <typename F>
void When_Positive(const W& w, const char* column, F&& apply) {
  if (const std::optional<double> v = w.Row.Get(column); v && *v > 0) apply(*v);
}

// The square-to-round piece: the round end's size from the column `round` (nothing read: 0), its straight
// part from Nb, the length re-read when `read_length`, and the straight part taken off the length (also
// when the CAD gave no length) when `reduce`.
void Square_To_Round(W& w, const char* round, bool read_length, bool reduce) {
  Link_Size_Type& s = w.S();
  s.Ri = 0;
  s.L1 = 0;
  w.Pos_Read(round, s.Ri);
  w.Pos_Read("Nb", s.L1);
  if (read_length) w.Pos_Read("La", s.La);
  if (reduce) s.La = s.La - s.L1;
}

void Square_To_Round_Rules(W& w) { Square_To_Round(w, "Db", true, true); }

// The T pipes given by their branch legs: the CAD's end A is the branch (the form's end C).
void Tee_Legs_Rules(W& w) {
  Link_Size_Type& s = w.S();
  w.Pos_Read("WA", s.WC);
  w.Pos_Read("WB", s.WA);
  w.Pos_Read("WC", s.WB);
  w.Pos_Read("x1", s.Lx);
  w.Pos_Read("x2", s.Ly);
  w.Abs_Read("y1", s.La);
  w.Abs_Read("y2", s.Lb);
  w.Pos_Read("R1", s.Ri);
  w.Pos_Read("R2", s.Ro);
  s.Lc = s.Lb + s.La + s.WC;
  if (w.Code() == 50004) {
    s.Ri = Min_Of(s.Lx, s.La);
    s.Ro = Min_Of(s.Ly, s.Lb);
  }
}

// The T pipes with two straight sides or one radius side: the CAD's end C is the branch (the form's end A),
// the main duct's length from its column La.
void Tee_Straight_Rules(W& w) {
  Link_Size_Type& s = w.S();
  w.Pos_Read("WA", s.WB);
  w.Pos_Read("WB", s.WC);
  w.Pos_Read("WC", s.WA);
  When_Positive(w, "Lc", [&](double lc) {
    s.Lx = lc - s.WA / 2;
    s.Ly = lc - s.WB / 2;
  });
  w.Abs_Read("La", s.Lc);
  if (const std::optional<double> lb = w.Row.Get("Lb"); lb && std::fabs(*lb) > 0) s.Lb = std::fabs(*lb) - s.WC / 2;
  w.Pos_Read("R1", s.Ro);
  s.La = s.Lc - (s.Lb + s.WC);
}

// The straight parts of a cross pipe from its column lengths measured to the branches' centres, and the
// branch radii and the branch legs.
void Cross_Parts(W& w) {
  Link_Size_Type& s = w.S();
  When_Positive(w, "Lc", [&](double lc) { s.La = lc - s.WB / 2; });
  When_Positive(w, "La", [&](double la) { s.Lb = la - s.WB - s.La; });
  When_Positive(w, "Lb", [&](double lb) { s.Lc = lb - s.WC / 2; });
  When_Positive(w, "Le", [&](double le) { s.Lx = le - s.WA / 2; });
  When_Positive(w, "Ld", [&](double ld) { s.Ly = ld - s.WA / 2; });
  w.Pos_Read("R1", s.R3);
  w.Pos_Read("R2", s.Ri);
  w.Pos_Read("x1", s.L3);
  w.Pos_Read("x2", s.L1);
}

// Both branches as high as end A and without outer radii; the last straight part from the CAD's whole
// length in `whole` as it is, less the branch width and Lc (in that order unless `lc_first`; an empty
// length column leaves the first step's), and the offsets of the branches.
void Cross_Tail(W& w, const char* whole, bool lc_first) {
  Link_Size_Type& s = w.S();
  s.HB = s.HA;
  s.HC = s.HA;
  s.Ro = 0;
  s.R4 = 0;
  if (const std::optional<double> l = w.Row.Get(whole)) s.Ld = lc_first ? *l - s.Lc - s.WC : *l - s.WC - s.Lc;
  s.LX1 = s.Lx;
  s.LY1 = s.Ly;
}

void Cross_Rules(W& w) {
  Link_Size_Type& s = w.S();
  w.Pos_Read("WA", s.WA);
  w.Pos_Read("WB", s.WC);
  w.Pos_Read("WD", s.WB);
  Cross_Parts(w);
  s.WD = s.WA;
  Cross_Tail(w, "La", false);
}

// The T pipes of the first six-digit codes: the branch's straight length to L1 and the whole main duct in
// Lc. Their cross pipes: the branch radii to the lengths the form wants and the last straight part from
// the CAD's whole length Ld.
void Tee_Cross_Rules(W& w) {
  Link_Size_Type& s = w.S();
  if (Code_In({50301, 50302, 50303, 50304}, w.Code())) {
    w.Pos_Read("NA", s.L1);
    s.NA = 0;
    s.Lc = s.Lb + s.La + s.WC;
    return;
  }
  w.Pos_Read("Ro", s.R3);
  s.L1 = s.Ri;
  s.L3 = s.R3;
  Cross_Tail(w, "Ld", true);
}

void Tee_Rules(W& w) {
  if (Code_In({50004, 50015}, w.Code()))
    Tee_Legs_Rules(w);
  else
    Tee_Straight_Rules(w);
}

// The T pipes of the eight-digit codes: the whole main duct from both legs and the branch width.
void Eight_Digit_Tee(W& w, const char* inner, const char* outer, bool legs) {
  Link_Size_Type& s = w.S();
  for (auto [column, member] : {std::pair{"WA", &s.WA}, {"WB", &s.WB}, {"WC", &s.WC}, {"Lx", &s.Lx}, {"Ly", &s.Ly}})
    w.Pos_Read(column, *member);
  w.Abs_Read("La", s.La);
  w.Abs_Read("Lb", s.Lb);
  w.Abs_Read(inner, s.Ri);
  w.Abs_Read(outer, s.Ro);
  if (legs) {
    w.Abs_Read("L1", s.L1);
    w.Abs_Read("L2", s.L2);
  }
  s.Lc = s.Lb + s.La + s.WC;
}

// Row 24 of the selection: T pipes, square-to-round pieces and hoppers of the 9991 and 9995 codes.
void Nine_Series_Rules(W& w) {
  Link_Size_Type& s = w.S();
  const double code = w.Code();
  if (Code_In({99910301, 99910302, 99910303, 99910304}, code)) {
    Eight_Digit_Tee(w, "Ri", "Ro", false);
  } else if (code == 99910201) {
    Square_To_Round(w, "Ri", true, true);
  } else if (code == 99950101 || code == 99950103) {
    w.Plain_Read("Lx", s.Lx);
    w.Plain_Read("Ly", s.Ly);
  }
}

void Second_Square_To_Round(W& w) { Square_To_Round(w, "R1", true, false); }
void Second_Tee(W& w) { Eight_Digit_Tee(w, "R1", "R2", true); }

}  // namespace

void Later_Tee_Cross_Rules(SizeConv_Work& w) {
  Link_Size_Type& s = w.S();
  const double code = w.Code();
  if (Code_In({10050501, 10050701, 10050601}, code)) {
    w.Pos_Read("WA", s.WB);
    w.Pos_Read("WB", s.WC);
    w.Pos_Read("WC", s.WA);
    w.Pos_Read("x1", s.Lx);
    w.Pos_Read("x2", s.Ly);
    w.Abs_Read("y1", s.La);
    w.Abs_Read("y2", s.Lb);
    if (code != 10050601) w.Abs_Read("L2", s.L2);
    s.Ri = 0;
    if (code == 10050701) s.Ro = 0;
    s.Lc = s.Lb + s.La + s.WC;
  } else if (Code_In({10040201, 10040301, 10040401}, code)) {
    w.Pos_Read("WB", s.WC);
    w.Pos_Read("WC", s.WD);
    w.Pos_Read("WD", s.WB);
    Cross_Parts(w);
    Cross_Tail(w, "La", false);
  } else if (code == 10070101) {
    // The paddle hopper's end 2 wraps round (joint 100).
    w.Member.Windward_Shape_Fg2 = 100;
    w.Pos_Read("Lb", s.Nb);
    s.NA = 0;
  } else if (code == 10080101) {
    Square_To_Round(w, "Ri", false, true);
  }
}

void Tee_Conv_Install() {
  SizeConv_Register(4, Square_To_Round_Rules);
  SizeConv_Register(10, Tee_Rules);
  SizeConv_Register(11, Tee_Rules);
  SizeConv_Register(13, Cross_Rules);
  SizeConv_Register(18, Tee_Cross_Rules);
  SizeConv_Register(24, Nine_Series_Rules);
  SizeConv2_Register(4, Second_Square_To_Round);
  SizeConv2_Register(5, Second_Tee);
}

}  // namespace mrx6
