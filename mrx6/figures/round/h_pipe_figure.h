// The sketch of the round H pipe 丸H管: two uprights joined by a cross pipe, with a branch that may hang
// from it. The front view shows where the pipes meet; the entry form adds an end view along the cross
// pipe. A piece the development leaves out (its switch not 1) is drawn dotted.
#pragma once
#include "mrx6/checks/shape_dispatch.h"

namespace mrx6 {

// W1-W4, L1-L4, C1-C6, S1-S3.
void Byouga_MaruHKan(Figure_Args a);

void Register_Round_H_Figure();

}  // namespace mrx6
