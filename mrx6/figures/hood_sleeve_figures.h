// The hoods and the sleeves. A hood (ﾌｰﾄﾞ箱形, ﾌｰﾄﾞ山形) shows its plan (x along L, y along W) and, 500
// above it, its front view (y up the height H), both with the inward lip and upstand of its open lower
// edge. A sleeve (ｽﾘｰﾌﾞ_ﾂﾊﾞ無, ｽﾘｰﾌﾞ_ﾂﾊﾞ付) is a plan like the straight pieces' with two joint ends, the
// collared one with its collar C1 from end 2.
#pragma once
#include <array>
#include <span>

namespace mrx6 {

void Byouga_Hood_Hako(double& W, double& H, double& L);
// The item keeps the sizes each figure here is handed (the dispatcher stores them: Register_Kept_Figure).
// What a hood's figure works out from its sizes before it draws, and runs first: the largest size.
void Hood_Hako_Sizes(double W, double H, double L);
// The flat top spans C1 to C1 + C2 along L and C6 to C6 + C5 across W; C3 and C4 are what remains to
// the right end and the rear edge; S2 the skirt height and S1 the sloped height above it.
struct Hood_Yama_Sizes {
  double W = 0, H = 0, L = 0, C1 = 0, C2 = 0, C3 = 0, C4 = 0, C5 = 0, C6 = 0, S1 = 0, S2 = 0;
  // The sizes from the figure's argument list, in its order, and back as that list.
  static Hood_Yama_Sizes From(std::span<const double> args);
  std::array<double, 11> As_Args() const;
};
void Byouga_Hood_Yama(const Hood_Yama_Sizes& s);
void Hood_Yama_Figure_Sizes(const Hood_Yama_Sizes& s);
void Byouga_Sleeb(double& W, double& H, double& L);
void Byouga_Sleeb_Tsuba(double& W, double& H, double& L, double& C1);

void Register_Hood_Figures();
void Register_Sleeve_Figures();

}  // namespace mrx6
