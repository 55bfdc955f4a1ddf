// The wide-angle elbows 広角ｴﾙﾎﾞ (an arc on the outer and the inner line) and 広角内角ｴﾙﾎﾞ (a sharp inner
// corner): two cheeks, the outer wrap in one or two pieces and the inner wrap; and the wrap strips they
// share with the semicircular paddle.
#pragma once
#include <string>

namespace mrx6 {

struct Size_View;

void Tenkai_KoukakuErubo(const Size_View& sizes);
void Tenkai_KoukakuUchikakuErubo(const Size_View& sizes);

// The wrap strip of length L in one piece: kind "Soto" (outer) or "Uchi" (inner), far-end cut c.
void TumaIta_Koukaku(double L, const std::string& kind, const std::string& c);
// The wrap strip in two halves joined by a centre seam.
void TumaIta_Koukaku2(double L, const std::string& c);

// The side-plate count the wrap takes: the split rule on `length`, and a count other than 1 or 2 ends the
// development with an error naming it (a strip nobody develops would be lost silently).
int16_t Dev5_Tuma_Count(double length);

}  // namespace mrx6
