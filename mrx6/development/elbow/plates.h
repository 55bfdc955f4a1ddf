// The plate routines the elbow driver calls, as the driver sees them: the top and bottom plate of each
// plate kind, the two-piece taper elbow, the outer and inner side plates taken in one part, the outer side
// plate split in two, and the wrap-around side plate of an elbow whose end 2 is closed. Each routine is
// defined in its own file; the elbow module state (core/bend_state.h) is their common input.
//
// The marking of an elbow piece belongs to the marking library: its builders are hooks of the elbow module
// (core/bend_state.h).
#pragma once
#include <cstdint>
#include <string>

namespace mrx6 {

struct Size_View;

// ---- Top and bottom plates; index 1 = top plate, 2 = bottom plate (it picks the area element
// Kind_Now[8 + index]). The dropping kinds also give the developed angle of the end-B connection edge and
// the middle of that edge, where the plate's marking goes.
void Tenkai_Erubo_Hira(const Size_View& s, int16_t& index);  // 平ｴﾙﾎﾞ
void Tenkai_Erubo_OchiRyoKaku(const Size_View& s, int16_t& index, double& outAngle, double& outX,
                              double& outY);  // 落ち両角
void Tenkai_Erubo_OchiRyoR(const Size_View& s, int16_t& index, double& outAngle, double& outX,
                           double& outY);  // 落ち両R
void Tenkai_Erubo_OchiKakuR(const Size_View& s, int16_t& index, double& outAngle, double& outX,
                            double& outY);  // 落ち内角外R
void Tenkai_Erubo_OchiTaperR(const Size_View& s, int16_t& index, double& outAngle, double& outX,
                             double& outY);  // 落ち内ﾃｰﾊﾟｰ外R

// ---- The outer or inner taper elbow developed in two pieces; piece 1 or 2.
void Tenkai_Erubo_2Mai(const Size_View& s, int16_t piece);

// ---- Side plates, from the edge profile Erubo_SotoEdge or Erubo_UchiEdge (by side "Soto" or "Uchi") and
// the rib stations of the elbow module. The caller appends the contour end 253 after TumaIta_Erubo_R;
// the split plate closes its two contours itself and returns the lateral shift and the joint width that
// the piece's marking receives.
struct Erubo_Side_Args {
  int16_t PieceCount = 1;
  double Width1 = 0, Width2 = 0;
  std::string Side;
  double ArcLen = 0, Ang1 = 0, Ang2 = 0;
  int16_t RibCount = 0;
  double SetuTyoku1 = 0, SetuTyoku2 = 0;
  int16_t EndNo1 = 1, EndNo2 = 2;
};
void TumaIta_Erubo_R(const Size_View& s, const Erubo_Side_Args& a);
void TumaIta_Erubo_SotoBun(const Size_View& s, const Erubo_Side_Args& a, double SplitPos, double SplitRest,
                           double& LatShift, double& JointWidth);

// The wrap-around side plate in one, two or three parts: the inner and outer segment counts, the plate
// widths, the rib count, the outer and the inner side's length.
void TumaIta_Erubo_Guru1(const Size_View& sizes, int16_t nA, int16_t nB, double H, double H2, int16_t n, double LB,
                         double LA);
void TumaIta_Erubo_Guru2(const Size_View& sizes, int16_t nA, int16_t nB, double H, double H2, int16_t n, double LB,
                         double LA);
void TumaIta_Erubo_Guru3(const Size_View& sizes, int16_t nA, int16_t nB, double H, double H2, int16_t n, double LB,
                         double LA);

}  // namespace mrx6
