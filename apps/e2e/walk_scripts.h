// What the shop walk does in each program of the suite.
#pragma once

namespace walk {

class Hands;

void Walk_Mrx6(Hands& hands);
void Walk_Ruza(Hands& hands);
void Walk_Glimmark(Hands& hands);

}  // namespace walk
