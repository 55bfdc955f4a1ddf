/*
 * Develops one table row as a part: the body procedure runs, the row's scale is set, then the part
 * is closed. A chamber follows the same path, then opens, develops and closes a further part for
 * each blanked end whose joint maps to a closing plate.
 */
#include "mrx6/development/straight/run_entry.h"

#include <cstddef>
#include <cstdint>
#include <string>

#include "mrx6/common/development_state.h"
#include "mrx6/common/stored_names.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/core/run_steps.h"
#include "mrx6/development/core/shared_procedures.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/common/development_seams.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/common/item.h"

namespace mrx6 {

namespace {

bool Wrap_Around_End() { return Development_Joint(1) == Stored_Close || Development_Joint(2) == Stored_Close; }

void Straight_Body(Tenkai_Run& run, const Tenkai_Row& row) {
  using namespace tenkai_step;
  Ears_1();
  Tenkai_Args a = run.Args();
  Call(Wrap_Around_End() ? row.proc2 : row.proc, a);
}

// The closing-plate shape of a blanked end's joint; empty for a joint that takes no closing plate.
std::string Closing_Plate_Of(const std::string& joint) {
  if (joint == Stored_Kind_TFD || joint == Stored_Op_TFD) return "閉止板共板";
  if (joint == Stored_Kind_FG) return "閉止板FG";
  return {};
}

}  // namespace

void Straight_Entry(Tenkai_Run& run, const Tenkai_Row& row) {
  using namespace tenkai_step;
  Straight_Body(run, row);
  Scale_Set(row.scale);
  Part_Close(run.Sizes);
}

void Chamber_Entry(Tenkai_Run& run, const Tenkai_Row& row) {
  using namespace tenkai_step;
  // Only a joint that maps to a closing plate gets one: another joint has no plate to cut.
  bool plates = false;
  for (std::size_t i = 1; i <= 4; ++i)
    if (Mekura_End[i].Blanked && !Closing_Plate_Of(Mekura_End[i].Joint).empty()) plates = true;
  // Raised once, before the body is developed, however many plates follow: with ends 1 and 3 both
  // taking plates, this adds 1 while the loop below adds 2 to Part_Count[0].
  if (plates) Part_Count[1] = static_cast<int16_t>(Part_Count[1] + 1);
  Straight_Body(run, row);
  Scale_Set(row.scale);
  Part_Close(run.Sizes);
  for (std::size_t i = 1; i <= 4; ++i) {
    if (!Mekura_End[i].Blanked) continue;
    const std::string plate = Closing_Plate_Of(Mekura_End[i].Joint);
    if (plate.empty()) continue;
    Part_Count[0] = static_cast<int16_t>(Part_Count[0] + 1);
    Next_Part();
    // The shape name must be in place before the call, since the same shared procedure is called
    // for both plate kinds.
    Tenkai_Shape = plate;
    Call(run, shared_tenkai::Closing_Plate);
    Part_Close(run.Sizes);
  }
}

}  // namespace mrx6
