// What the shop walk does in each program of the suite.
#pragma once

namespace walk {

class Hands;

void Walk_Mrx6(Hands& hands);
// The English shop (SHOP_WALK_SCRIPT=en): round fittings, a block, an opening, a CAD-link import and the
// files a shop sends on.
void Walk_Mrx6_En(Hands& hands);
void Walk_Ruza(Hands& hands);
// The end of a session in any program of the suite (SHOP_WALK_SCRIPT=end): every window its menus or
// buttons open, opened and closed again, then the program ended as its user ends it; the process must end.
void Walk_End(Hands& hands);
void Walk_Glimmark(Hands& hands);

}  // namespace walk
