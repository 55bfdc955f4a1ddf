// The figures of BL6面ﾎﾞｯｸｽ分離, ｶﾞﾗﾘﾁｬﾝﾊﾞｰﾎﾞｯｸｽ型 and 内共板面指定 in the dispatcher's table: each draws its
// sketch (later_box_figures.h) and stores the sizes its check hands over in their item-size slots, so
// that registration, the print redraw and the development find them.
#pragma once

namespace mrx6 {

void Register_Later_Box_Figures();

}  // namespace mrx6
