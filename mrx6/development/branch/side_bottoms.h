// The bottom edges of the branches' curved side plates (the descriptor's branch_bottom), by the branch's
// legs and the part developed: 3 a connection end, 1 or 2 the joined end of one leg that the fitting's
// single or double joining allowance extends, 0 none; the outer plate's (soto) or the inner's.
#pragma once

namespace mrx6 {

struct Size_View;

int R_S_Side_Bottom(const Size_View& s, bool soto);
int KR_S_Side_Bottom(const Size_View& s, bool soto);
int R_C_Side_Bottom(const Size_View& s, bool soto);
int KR_KR_Side_Bottom(const Size_View& s, bool soto);
int S_S_Side_Bottom(const Size_View& s, bool soto);
int S_C_Side_Bottom(const Size_View& s, bool soto);
int Three_Way_Side_Bottom(const Size_View& s, bool soto);

}  // namespace mrx6
