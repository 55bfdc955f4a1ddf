// Connection-end edges of plates split along a seam: the split hopper plates and their split end plates,
// and the split plates of the gallery chamber box. Unlike Setu_Edge (core/connection_edges.h) each corner
// has its own seam kind, and one corner may lie on a joining seam ("繋ぎﾊｾﾞｼﾝｸﾞﾙ", "繋ぎﾊｾﾞﾀﾞﾌﾞﾙ") where the
// split plate is seamed to its neighbour: that corner gets a plain side without any cut
// (Setu_Side_Joint). The variants below write the tab into Setu_Work in the edge's frame; the edge turns
// it onto the outline of the open part and books the strip and ear areas.
#pragma once
#include <cstdint>
#include <string>

namespace mrx6 {

// One connection-end edge. dx, dy: the edge vector (unused: the edge angle gives the direction). angle:
// direction in degrees in which the tab points away from the plate. end: connection end 1-4. seam1, seam2:
// seam at the start and end corner ("ﾊｾﾞﾀﾞﾌﾞﾙ", "ﾊｾﾞｼﾝｸﾞﾙ", "繋ぎﾊｾﾞｼﾝｸﾞﾙ", "繋ぎﾊｾﾞﾀﾞﾌﾞﾙ"; another text keeps
// the previous edge's seam values). angle1, angle2: corner angles against the square. cut1, cut2: corner cut
// kinds. length: the plate edge.
struct Hopper_Edge_Args {
  double dx = 0, dy = 0, angle = 0;
  int end = 1;
  std::string seam1, seam2;
  double angle1 = 0, angle2 = 0;
  std::string cut1, cut2;
  double length = 0;
};
// The edge into the open part. An end outside 0-4 is a development error.
void Setu_Edge_Hopper(const Hopper_Edge_Args& e);

// ---- The joint variants. siro1, siro2: the corner allowances; flag1, flag2: -1 for a corner on a
// joining seam, else 0. Each ends the move list with 254.

// 共板.
void Setu_Hopper_TFD(int end, const std::string& cut1, const std::string& cut2, double angle1, double angle2,
                     double siro1, double siro2, int16_t flag1, int16_t flag2);
// Every joint without its own variant (FG, 共板FG ...).
void Setu_Hopper_Std(int end, const std::string& cut1, const std::string& cut2, double angle1, double angle2,
                     double siro1, double siro2, int16_t flag1, int16_t flag2);
// ﾄﾞﾝ付共板, ﾄﾞﾝ付FG, KD共板, KDFG: a straight connection part shortened by the one butt cut on the side of
// the ordinary seam. Of the edge it reads the end, the corner cuts and angles and the length; the seams come
// as their allowances and flags. The joint text takes no part.
void Setu_Hopper_Don(const Hopper_Edge_Args& e, double siro1, double siro2, int16_t flag1, int16_t flag2,
                     const std::string& joint);
// 内共板 by the inner common-plate pattern 1 or 2; another pattern writes no moves.
void Setu_Hopper_InTFD(double length, const std::string& cut1, const std::string& cut2, int end, int16_t flag1,
                       int16_t flag2);

}  // namespace mrx6
