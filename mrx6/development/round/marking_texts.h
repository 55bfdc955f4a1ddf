// Marking texts of the round pieces: gores, collars, saddles and straight wraps. A round piece carries no
// size text; line 2 is the part label, a hyphen and the piece number (12-1, 12-2, ...), or the label
// alone when the part is one piece. The block sits at a fixed distance below the piece's base line (or
// above it, Y > 0), at an X the development works out and passes in; the angle is always 0.
//
// Each builder lists its pieces as data (Round_Piece): whether the piece exists, its anchor, and whether
// it has a fixed number or takes the next free one. One routine numbers the list, so a missing optional
// piece leaves no gap, and one routine stores the numbered marks. The second point's Y (Y2) is what the
// print places the tail of a round text by; it is the anchor's Y unless a piece says otherwise.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace mrx6 {

struct Size_View;

// One piece of a round part as a builder lists it. Fixed_N 0: the next number after the last one given.
struct Round_Piece {
  bool Exists = true;
  double X = 0, Y = 0;
  double Y2 = 0;
  int16_t Fixed_N = 0;
  bool Alone = false;  // the part's only piece: line 2 is the label without a number
};

// A numbered piece: entry N of the part's marking record.
struct Round_Mark {
  int16_t N = 0;
  bool Alone = false;
  double X = 0, Y = 0, Y2 = 0;
  bool operator==(const Round_Mark&) const = default;
};
using Round_Marks = std::vector<Round_Mark>;

// Pieces at (X, Y), the second point at the same height; with a fixed number; alone; or absent.
Round_Piece Round_At(double x, double y, int16_t fixed_n = 0);
Round_Piece Round_At2(double x, double y, double y2, int16_t fixed_n = 0);
Round_Piece Round_If(bool exists, double x, double y, int16_t fixed_n = 0);
Round_Piece Round_Alone(double x, double y);

// Numbers the existing pieces in the order listed.
Round_Marks Round_Number(const std::vector<Round_Piece>& pieces);

// Line 2 of a mark: the part label (Marking_ItemText), then "-" and the number unless alone.
std::string Round_Label(const Round_Mark& m);

// Stores the marks in the part's marking record (Marking_Add): line 1 empty, angle 0. A number beyond the
// record is logged there and skipped.
void Round_Marks_Store(const Round_Marks& marks);

// The gore count of a segmented elbow or S pipe: S31 rounded to the nearest whole number, halves to even.
int Round_Gore_Count(const Size_View& sizes);

// ---- The pieces of each round shape; the Making_ builders store them.
Round_Marks MaruRKan_Marks(const Size_View& sizes, double a, double b, double c);
Round_Marks MaruIkeiErubo_Marks(const Size_View& sizes, int16_t n, double x);
Round_Marks MaruTKan_Marks(const Size_View& sizes, double a, double b);
Round_Marks MaruYKan_Marks(const Size_View& sizes, double a, double b);
Round_Marks MaruPinky_Marks(const Size_View& sizes, double a);
Round_Marks MaruCross_Marks(const Size_View& sizes, double a, double b, double c);
Round_Marks MaruRTKan_Marks(const Size_View& sizes, double a, double b, double c);
Round_Marks MaruErubo_Uchi_Marks(const Size_View& sizes, double x);
Round_Marks MaruErubo_Soto_Marks(const Size_View& sizes, double y);
Round_Marks MaruErubo_Yoko_Marks(const Size_View& sizes, double x);
Round_Marks MaruErubo_Naigai1_Marks(const Size_View& sizes, double x, double y);
Round_Marks MaruErubo_Naigai2_Marks(const Size_View& sizes, double x, double y);
Round_Marks MaruErubo_Marks(double x);
Round_Marks MaruErubo_Ippitu2_Marks(double a);
Round_Marks MaruTankan_Marks(double a);
Round_Marks MaruSKan_Marks(const Size_View& sizes, double x, double y);
Round_Marks MaruIkeiSKan_Marks(const Size_View& sizes, double a, double p, double b, double q, double c, double r);
Round_Marks MaruWRTYB_Marks(const Size_View& sizes, double a, double b, double c, double d, double e);
Round_Marks MaruWRE_Marks(double a, double b, double c, double d, double e);
Round_Marks MaruWOT_Marks(const Size_View& sizes, double a, double b, double c, double d, double e, double f, double g, double h, double l,
                          double m, double o);
Round_Marks MaruOPinky_Marks(const Size_View& sizes, double a, double b, double c, double d, double e, double f);
Round_Marks MaruOCollar_Marks(const Size_View& sizes, double p1, double p3, double p4, double p5, double p6, double p7, double p8,
                              double p9, double p10);
Round_Marks MaruTYKan_Marks(const Size_View& sizes, double a, double b);
Round_Marks MaruRTYKan_Marks(const Size_View& sizes, double a, double b, double c, double d);
Round_Marks MaruRyoKakudoTankan_Marks(const Size_View& sizes, double a);
Round_Marks MaruHKan_Marks(const Size_View& sizes, double a, double b, double c, double d);

void Making_MaruRKan(const Size_View& sizes, double a, double b, double c);
void Making_MaruIkeiErubo(const Size_View& sizes, int16_t n, double x);
void Making_MaruTKan(const Size_View& sizes, double a, double b);
void Making_MaruYKan(const Size_View& sizes, double a, double b);
void Making_MaruPinky(const Size_View& sizes, double unread1, double unread2, double a);
void Making_MaruCross(const Size_View& sizes, double a, double b, double c);
void Making_MaruRTKan(const Size_View& sizes, double unread1, double unread2, double a, double b, double c);
void Making_MaruErubo_Uchi(const Size_View& sizes, double x);
void Making_MaruErubo_Soto(const Size_View& sizes, double y);
void Making_MaruErubo_Yoko(const Size_View& sizes, double x);
void Making_MaruErubo_Naigai1(const Size_View& sizes, double x, double y);
void Making_MaruErubo_Naigai2(const Size_View& sizes, double x, double y);
void Making_MaruErubo(double x);
void Making_MaruErubo_Ippitu2(double a);
void Making_MaruTankan(double a);
void Making_MaruSKan(const Size_View& sizes, double x, double y);
void Making_MaruIkeiSKan(const Size_View& sizes, double a, double p, double b, double q, double c, double r);
void Making_MaruWRTYB(const Size_View& sizes, double a, double b, double c, double d, double e);
void Making_MaruWRE(double a, double b, double c, double d, double e);
void Making_MaruWOT(const Size_View& sizes, double a, double b, double c, double d, double e, double f, double g, double h, double l,
                    double m, double o);
void Making_MaruOPinky(const Size_View& sizes, double a, double b, double c, double d, double e, double f);
void Making_MaruOCollar(const Size_View& sizes, double p1, double p2, double p3, double p4, double p5, double p6, double p7, double p8,
                        double p9, double p10);
void Making_MaruTYKan(const Size_View& sizes, double unread1, double unread2, double a, double b);
void Making_MaruRTYKan(const Size_View& sizes, double unread1, double unread2, double a, double b, double c, double d);
void Making_MaruRyoKakudoTankan(const Size_View& sizes, double a);
void Making_MaruHKan(const Size_View& sizes, double a, double b, double c, double d);

}  // namespace mrx6
