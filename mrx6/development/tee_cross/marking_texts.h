// The marking texts of the T and cross pipes.
// Each builder gives the rows of the plates of the current part on the shared anchors and rows of
// marking/plate_anchors.h; its Making_ twin stores them in the part's marking record.
#pragma once
#include <string>

#include "mrx6/development/marking/texts.h"

namespace mrx6 {

struct Size_View;

// The four T pipes: the edge cut kind of the top and bottom plates.
Marking_Texts TKan_Texts(const Size_View& sizes, const std::string& cut_kind);
// The four cross pipes: the side plates in pieces labelled 左1, 左2, 右1, 右2.
Marking_Texts Cross_Texts(const Size_View& sizes);

// The builders the development calls once per part.
void Making_TKan(const Size_View& sizes, const std::string& cut_kind);
void Making_Cross(const Size_View& sizes);

}  // namespace mrx6
