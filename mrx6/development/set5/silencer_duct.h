// The silencer short duct "消音短管": a straight duct W1 × H1, L1 long, whose middle section is widened
// by the lining S1 on every side; the end sections L2 (end 1) and L3 (end 2) keep the duct size and end
// in the connection flanges. Four plates in one part, each the whole length of the duct: two W plates
// joined along the widened section by single seams, two H plates by double seams, the H plates' end
// sections with a 15-wide tab on either side once they are 10 long or more.
#pragma once

namespace mrx6 {

struct Size_View;

// The entry: the four plates of the current item, then their marking.
void Tenkai_SirentTankan(const Size_View& sizes);

}  // namespace mrx6
