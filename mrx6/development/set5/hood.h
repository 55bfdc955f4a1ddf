// The hoods ﾌｰﾄﾞR (a radiused front corner) and ﾌｰﾄﾞ角 (a chamfer): two side plates with the hood's
// profile and one wrap plate over the top and down the front, with an optional hem along the open
// underside.
#pragma once

namespace mrx6 {

struct Size_View;

void Tenkai_Hood_KakuR(const Size_View& sizes);

}  // namespace mrx6
