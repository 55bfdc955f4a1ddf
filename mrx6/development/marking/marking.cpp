#include "mrx6/development/marking/marking.h"

#include <cmath>

#include "mrx6/common/numeric.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/roundness.h"
#include "mrx6/development/marking/size.h"
#include "mrx6/development/handover/files.h"
#include "mrx6/development/core/mirror.h"
#include "mrx6/development/settings/nest_settings.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "platform/text/vb_number.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

namespace {

constexpr int32_t Marking_Text_Chars = 40;  // characters of a fixed text field in memory
constexpr int32_t Marking_Line_Max = 20;    // full-width characters that fit the 40 bytes on file

// The four numbers of one placement: width and height scale, distance of line 1, line spacing.
struct Marking_Scale {
  double Wd, Ht, Mv, Sp;
};

Marking_Scale Marking_Scale_Of_Marking() {
  const Marking_Values& s = Marking_Settings;
  return {s.ﾏｰｷﾝｸﾞ横, s.ﾏｰｷﾝｸﾞ縦, s.ﾏｰｷﾝｸﾞ移動距離, s.ﾏｰｷﾝｸﾞ行間};
}

Marking_Scale Marking_Scale_Of_Print() {
  const Marking_Values& s = Marking_Settings;
  return {s.印刷_表示横, s.印刷_表示縦, s.印刷_表示移動距離, s.印刷_表示行間};
}

Marking_Start Marking_Place_By(double X, double Y, double A, float H1, float H2, const Marking_Scale& s) {
  return Marking_Place(X, Y, A, H1, H2, s.Wd, s.Ht, s.Mv, s.Sp);
}

// A stored line: the text in full width, left-justified in its 40-character field, and its length counted
// before the conversion. A line longer than fits on file keeps its first characters and says so.
void Marking_Line(const std::string& text, bool on, std::string& stored, int16_t& len) {
  if (!on) {
    stored = vb::FixedLength("", Marking_Text_Chars);
    len = 0;
    return;
  }
  std::string wide = vb::ToWide(text);
  int32_t count = vb::Len(text);
  if (count > Marking_Line_Max) {
    count = Marking_Line_Max;
    wide = vb::Left(wide, Marking_Line_Max);
  }
  stored = vb::FixedLength(wide, Marking_Text_Chars);
  len = static_cast<int16_t>(count);
}

// The record holds entries 0 to 8, entry N marking plate N of the part. A plate beyond them (a stored or
// imported round elbow of more than eight gores) would reach the shop without its mark, so the item is
// refused with its reason; an entry below 0 is a fault of the builder that asked for it.
constexpr int16_t Marking_Entry_Last = 8;

void Marking_Entry_Check(int16_t N, const char* where) {
  if (N > Marking_Entry_Last) throw Tenkai_Error(Tenkai_Msg::Marking_Plate_Beyond, Tenkai_Shape, N, Marking_Entry_Last);
  if (N < 0) throw Tenkai_Error(Tenkai_Msg::Internal, std::string(where) + " " + std::to_string(N));
}

void Marking_Set_Start(Tenkai_Marking_Entry& e, const Marking_Start& p) {
  e.X1 = p.X1, e.Y1 = p.Y1, e.X2 = p.X2, e.Y2 = p.Y2;
}

}  // namespace

double Marking_SinLen(double L, double A) {
  if (A == 0) return 0;
  if (A == 90) return -L;
  if (A == 180) return 0;
  if (A == 270) return L;
  return std::floor(std::sin(A * PI / 180) * L * 1000) / 1000;
}

double Marking_CosLen(double L, double A) {
  if (A == 0) return L;
  if (A == 90) return 0;
  if (A == 180) return -L;
  if (A == 270) return 0;
  return std::floor(std::cos(A * PI / 180) * L * 1000) / 1000;
}

Marking_Start Marking_Place(double X, double Y, double A, float H1, float H2, double Wd, double Ht, double Mv,
                            double Sp) {
  const double theta = std::abs(A);
  const double L1 = static_cast<double>(H1) * Wd * 9;
  const double L2 = static_cast<double>(H2) * Wd * 9;
  const double D1 = Mv;
  const double D2 = Mv + Sp + 16 * Ht;
  const double D3 = Mv + 2 * Sp + 82 * Ht;
  const double M = static_cast<double>(std::max(H1, H2));
  Marking_Start p;
  if (theta == 90) {
    // Upright text reads from the plate's base: both lines start at the same height.
    p.X1 = X + Sp / 2 + 16 * Ht;
    p.X2 = X - Sp / 2;
    p.Y1 = p.Y2 = 3 * Mv;
  } else if (theta == 270) {
    p.X1 = X - Sp / 2 - 8 * Ht;
    p.X2 = X + Sp / 2 + 8 * Ht;
    p.Y1 = p.Y2 = 3 * Mv + 18 * Wd * M;
  } else {
    p.X1 = X - Marking_SinLen(D1, theta) - Marking_CosLen(L1, theta);
    p.Y1 = Y + Marking_CosLen(D1, theta) - Marking_SinLen(L1, theta);
    p.X2 = X - Marking_SinLen(D2, theta) - Marking_CosLen(L2, theta);
    p.Y2 = Y + Marking_CosLen(D2, theta) - Marking_SinLen(L2, theta);
    p.Tail_X = X - Marking_SinLen(D3, theta);
    p.Tail_Y = Y + Marking_CosLen(D3, theta);
    return p;
  }
  p.Tail_X = X - 5 * Ht;
  p.Tail_Y = 3 * Mv + 18 * Wd * M + 50 * Wd;
  return p;
}

void Marking_RefPoint(double A, double X1, double Y1, float H, double Wd, double Ht, double Mv, double Sp, double& X,
                      double& Y) {
  const double L = static_cast<double>(H) * Wd * 9;
  X = X1 + Marking_CosLen(L, A) + Marking_SinLen(Mv, A);
  Y = Y1 + Marking_SinLen(L, A) - Marking_CosLen(Mv, A);
  if ((A == 90 || A == 270) && Y <= 0) {
    X = X1 - Sp / 2 - 16 * Ht;
    Y = 0;
  }
}

void Marking_MirrorAngle(double& A) {
  if (A == 0 || A == 180) return;
  // Above 360 stays as it is.
  if ((A > 0 && A < 360) || A < 0) {
    A = 360 - A;
  } else if (A == 360) {
    A = 0;
  }
}

void Marking_Add(int16_t N, const std::string& Text1, const std::string& Text2, double X, double Y, double /*X2*/,
                 double Y2, double Angle, double PrintAngle) {
  Marking_Entry_Check(N, "Marking_Add");
  const Marking_Values& s = Marking_Settings;
  std::string t1 = Text1, t2 = Text2;
  // Without letters on the plasma only blanks are stored, one per line.
  if (s.ﾏｰｷﾝｸﾞ印字設定 == 0 || s.ﾏｰｷﾝｸﾞ印字設定 == 2) t1 = t2 = " ";
  const float H1 = static_cast<float>(vb::Len(t1)) / 2;
  const float H2 = static_cast<float>(vb::Len(t2)) / 2;

  const bool line1_on = s.文字列1 != 0 && (s.文字列2_サイズ >= 1 || s.文字列2_自由文字 >= 1);
  const bool line2_on = s.文字列2 != 0;
  std::string stored1, stored2;
  int16_t len1 = 0, len2 = 0;
  Marking_Line(t1, line1_on, stored1, len1);
  Marking_Line(t2, line2_on, stored2, len2);

  const auto n = static_cast<std::size_t>(N);
  auto store = [&](Tenkai_Marking_Entry& e, const Marking_Start& p, double angle) {
    e.Angle = angle;
    e.Text1 = stored1, e.Text2 = stored2;
    Marking_Set_Start(e, p);
    e.Len1 = len1, e.Len2 = len2;
  };
  store(Marking_Now.Marking[n], Marking_Place_By(X, Y, Angle, H1, H2, Marking_Scale_Of_Marking()), Angle);
  const Marking_Start print = Marking_Place_By(X, Y, Angle, H1, H2, Marking_Scale_Of_Print());
  store(Marking_Now.Print[n], print, PrintAngle);
  if (Maru_Kei_Check(Tenkai_Shape) != 0) {
    Marking_Now.Ref_Point[n] = {print.X1 - 200, print.Y2 - Y2};
  } else {
    Marking_Now.Ref_Point[n] = {print.Tail_X, print.Tail_Y};
  }
}

void Marking_Mirror(int16_t N, double Axis, double /*Spare*/) {
  Marking_Entry_Check(N, "Marking_Mirror");
  const Marking_Values& s = Marking_Settings;
  const auto n = static_cast<std::size_t>(N);

  auto re_place = [&](Tenkai_Marking_Entry& e, float H, const Marking_Scale& sc) {
    double X = 0, Y = 0;
    Marking_RefPoint(e.Angle, e.X1, e.Y1, H, sc.Wd, sc.Ht, sc.Mv, sc.Sp, X, Y);
    Marking_MirrorAngle(e.Angle);
    const Marking_Start p = Marking_Place_By(Axis - X, Y, e.Angle, static_cast<float>(e.Len1) / 2,
                                             static_cast<float>(e.Len2) / 2, sc);
    Marking_Set_Start(e, p);
    return p;
  };

  Tenkai_Marking_Entry& m = Marking_Now.Marking[n];
  // With line 1 off the block hangs on line 2, which then governs the reference point.
  float H = static_cast<float>(m.Len1) / 2;
  if (s.文字列1 == 0 && s.文字列2 != 0 && (s.文字列2_自由文字 != 0 || s.文字列2_サイズ != 0)) {
    H = static_cast<float>(m.Len2) / 2;
  }
  re_place(m, H, Marking_Scale_Of_Marking());

  Tenkai_Marking_Entry& pe = Marking_Now.Print[n];
  const Marking_Start p = re_place(pe, static_cast<float>(pe.Len1) / 2, Marking_Scale_Of_Print());
  Marking_Now.Ref_Point[n] = {p.Tail_X, p.Tail_Y};
}

void Marking_Install() {
  Marking_Rotate = Marking_Mirror;
  Marking_SmallSize_Adjust = Marking_SmallSize_Adjust_Item;
  Marking_Moji2_Adjust = Marking_Moji2_Adjust_Item;
}

void Reset_Tenkai_Marking_State() {}

}  // namespace mrx6
