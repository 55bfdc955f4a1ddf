// The paddles: 片Rﾊｺﾞｲﾀ (one far corner rounded) and 半円ﾊｺﾞｲﾀ (the far end rounded at both corners), each a
// top and a bottom plate and the side strip that runs round them from the connection end and back.
#pragma once

namespace mrx6 {

struct Size_View;

void Tenkai_KataRHagoita(const Size_View& sizes);
void Tenkai_HanenHagoita(const Size_View& sizes);

// The 片R side strip in one or two pieces: a the straight left side, b the far side round the corner
// and down the right side.
void KataRHagoita_Tuma1(double a, double b);
void KataRHagoita_Tuma2(double a, double b);

}  // namespace mrx6
