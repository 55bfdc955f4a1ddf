// What the shop walk does in each program of the suite.
#pragma once

namespace walk {

class Hands;

void Walk_Mrx6(Hands& hands);
// The English shop (SHOP_WALK_SCRIPT=en): round fittings, a block, an opening, a CAD-link import and the
// files a shop sends on.
void Walk_Mrx6_En(Hands& hands);
void Walk_Ruza(Hands& hands);
// The end of a session (SHOP_WALK_SCRIPT=end): every window the menus open, opened and closed again, then
// 終了 from the menu; the program must end.
void Walk_Ruza_End(Hands& hands);
void Walk_Glimmark(Hands& hands);

}  // namespace walk
