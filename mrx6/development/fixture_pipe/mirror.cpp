/*
 * Groups the clasp flange's pieces 1 and 4 against 2 and 3 for mirroring; any direction but 横
 * gives none.
 */
#include "mrx6/development/fixture_pipe/mirror.h"

#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/development/core/mirror.h"

namespace mrx6 {

Mirror_Face_Pieces Clasp_Flange_Mirror(const Mirror_Part& m) {
  if (m.direction != "横") return {};
  return Mirror_Turned({Piece_Bits({1, 4}), Piece_Bits({2, 3})});
}

}  // namespace mrx6
