#include "mrx6/development/set5/sloped_end_duct.h"

#include <cmath>
#include <string>
#include <vector>

#include "mrx6/common/development_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/stored_names.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/core/plate_state.h"
#include "mrx6/development/core/seam_allowances.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/core/strips.h"
#include "mrx6/development/set5/marking_texts.h"
#include "mrx6/development/set5/band.h"
#include "mrx6/development/set5/frame.h"
#include "mrx6/development/set5/profile.h"
#include "mrx6/development/settings/plate_settings.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/common/item.h"

namespace mrx6 {

namespace {

const std::string SD_Sgl = "ﾊｾﾞｼﾝｸﾞﾙ";

// The work lengths of the entry: A the long face and B the short one (both less the flange margin X of
// end 1), D the drop of the slope; S the slope's length and θ the direction of its outward normal.
double& SD_A() { return Dev5.Len[1]; }
double& SD_B() { return Dev5.Len[2]; }
double& SD_D() { return Dev5.Len[3]; }
double& SD_S() { return Dev5.Dims.W2; }
double SD_Theta() { return Atn_Deg(Dev5.Dims.W1, SD_D()); }

bool SD_End2_Closed() { return Development_Joint(2) == Stored_Close; }

// A connection end across a face: end `end` with the joint straight `tyoku` beyond it.
Strip_End SD_Connection(int16_t end, double tyoku, const std::string& cut) {
  Strip_End e;
  e.End = end;
  e.Width = Dev5.Dims.H1;
  e.Tyoku = tyoku;
  e.Cut1 = e.Cut2 = cut;
  return e;
}

// The unseamed lengths of the two-piece wrap: u1 across the single joint, uw across the double one, uk
// along the long face beside it; none while either end-plate allowance is 0.
void SD_Unseamed(double& u1, double& uw, double& uk) {
  double single_overlap = 0;
  Tuma_HazeNuki_Lengths(uw, uk, u1, single_overlap);
}

}  // namespace

void Tenkai_Tankan_KanmatuKoubai(const Size_View& sizes) {
  Dev5_Start(sizes, Dev5_Entry::Tankan_KanmatuKoubai);
  const Dev5_Dims_Rec& d = Dev5.Dims;
  const double x = Dev5.TyokuSun1, y = Dev5.TyokuSun2;
  SD_A() = d.L1 - x;
  SD_B() = d.L2 - x;
  SD_D() = d.L1 - d.L2;
  SD_S() = std::sqrt(d.W1 * d.W1 + SD_D() * SD_D());
  const double a = SD_A(), b = SD_B(), dd = SD_D(), s = SD_S(), theta = SD_Theta();
  const bool closed = SD_End2_Closed();

  // The side plates: up the long side, the slope, down the short side, end 1.
  std::vector<Profile_Edge> edges;
  if (!closed) {
    edges.push_back(Profile_Seam(0, a, Tuma_Cut_None, Tuma_Cut_Slope, SD_Sgl, a));
    Profile_Edge slope = Profile_Setu(d.W1, -dd, theta, Dev5.EndNo2, Tuma_Cut_Slope, Tuma_Cut_Slope, s, Mul_Cos(y, theta),
                                      Mul_Sin(y, theta));
    slope.Corner_Seam = SD_Sgl;
    slope.Inner = true, slope.Inner1 = 0, slope.Inner2 = -1;
    edges.push_back(slope);
  } else {
    edges.push_back(Profile_Seam(0, a, Tuma_Cut_None, Tuma_Cut_Corner, SD_Sgl, a));
    edges.push_back(Profile_Seam(d.W1, -dd, Tuma_Cut_Corner, Tuma_Cut_Corner, SD_Sgl, s));
  }
  edges.push_back(Profile_Seam(0, -b, closed ? Tuma_Cut_Corner : Tuma_Cut_Slope, Tuma_Cut_None, "ﾊｾﾞｼﾝｸﾞﾙ(内ﾊｾﾞ)", b));
  Profile_Edge end1 = Profile_Setu(-d.W1, 0, 270, Dev5.EndNo1, Tuma_Cut_None, Tuma_Cut_None, d.W1, 0, -x);
  end1.Corner_Seam = SD_Sgl;
  end1.Inner = true, end1.Inner1 = -1, end1.Inner2 = 0;
  edges.push_back(end1);
  for (Dev5.Loop = 1; Dev5.Loop <= 2; ++Dev5.Loop) {
    Profile_Plate p;
    p.Plate = Dev5.Loop;
    p.Kei_X0 = HazeSiro_S;
    p.Edges = edges;
    Profile_Write(p);
  }

  // The division is decided on twice the long face and the slope, whatever end 2 is, and kept.
  const int16_t count = Dev5_Tuma_Split(s + 2 * a);
  if (!closed) {
    Tankan_KanmatuKoubai_TenchiIta();
  } else if (count == 1) {
    Tankan_KanmatuKoubai_Maki1();
  } else {
    Tankan_KanmatuKoubai_Maki2();
  }
  Dev5_Part_End();
  Making_TankanKoubai(sizes);
}

void Tankan_KanmatuKoubai_TenchiIta() {
  for (Dev5.Loop = 1; Dev5.Loop <= 2; ++Dev5.Loop) {
    const bool first = Dev5.Loop == 1;
    const double len = first ? SD_A() : SD_B();
    Strip_Plate s = Band_Strip(static_cast<int16_t>(2 + Dev5.Loop), Tuma_Seam_Double);
    // The short face is seamed inside (内ﾊｾﾞ), its connection corners too.
    s.Seam = first ? Tuma_Seam_Double : "ﾊｾﾞﾀﾞﾌﾞﾙ(内ﾊｾﾞ)";
    s.Offset_X = first ? HazeSiro_W : UchiHazeSiro_W;
    s.Segments = {{len, Tuma_Cut_None, Tuma_Cut_Slope}};
    s.End2 = SD_Connection(Dev5.EndNo2, Dev5.TyokuSun2, Tuma_Cut_Slope);
    s.End1 = SD_Connection(Dev5.EndNo1, Dev5.TyokuSun1, Tuma_Cut_None);
    if (!first) {
      for (Strip_End* e : {&s.End1, &s.End2}) e->Inner = true, e->Inner1 = e->Inner2 = -1;
    }
    Strip_Write(s);
  }
}

void Tankan_KanmatuKoubai_Maki1() {
  const double x = Dev5.TyokuSun1;
  Strip_Plate s = Band_Strip(3, Tuma_Seam_Double);
  s.Offset_X = HazeSiro_W;
  s.Segments = {{SD_A(), Tuma_Cut_None, Tuma_Cut_V}, {SD_S(), Tuma_Cut_V, Tuma_Cut_V}, {SD_B(), Tuma_Cut_V, Tuma_Cut_None}};
  // The wrap starts and ends at end 1: both ends are its connection edge, each with its joint straight.
  s.End2 = SD_Connection(Dev5.EndNo1, x, Tuma_Cut_None);
  s.End1 = SD_Connection(Dev5.EndNo1, x, Tuma_Cut_None);
  Strip_Write(s);
}

void Tankan_KanmatuKoubai_Maki2() {
  double u1 = 0, uw = 0, uk = 0;
  SD_Unseamed(u1, uw, uk);
  const double x = Dev5.TyokuSun1;

  // Plate 3: the long face, its far end the joining double seam.
  Strip_Plate p3 = Band_Strip(3, Tuma_Seam_Double);
  p3.Offset_X = HazeSiro_W;
  p3.Box_Sides = true;
  p3.Segments = {{SD_A(), Tuma_Cut_None, Tuma_Cut_Slope, 0, uk}};
  p3.End2 = Band_Joint(Strip_End_Kind::Joint_Box, "繋ぎﾊｾﾞﾀﾞﾌﾞﾙ", Tuma_Cut_Slope, uw, TumaHazeSiro_W);
  p3.End1 = SD_Connection(Dev5.EndNo1, x, Tuma_Cut_None);
  Strip_Write(p3);

  // Plate 4: the closing face and the short face, from the single joint seam to end 1.
  Strip_Plate p4 = Band_Strip(4, Tuma_Seam_Double);
  p4.Segments = {{SD_S(), Tuma_Cut_Slope, Tuma_Cut_V}, {SD_B(), Tuma_Cut_V, Tuma_Cut_None}};
  p4.End2 = SD_Connection(Dev5.EndNo1, x, Tuma_Cut_None);
  p4.End1 = Band_Joint(Strip_End_Kind::Joint, "ﾊｾﾞﾂﾏ板ｼﾝｸﾞﾙ", Tuma_Cut_Slope, u1, TumaHazeSiro_S);
  Strip_Write(p4);
}

}  // namespace mrx6
