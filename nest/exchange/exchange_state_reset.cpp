/*
 * Runs five modules' own resets in a fixed order behind one call.
 */
#include "nest/exchange/exchange_state_reset.h"

#include "nest/exchange/handover_reader.h"
#include "nest/exchange/job_csv.h"
#include "nest/exchange/parts_list_services.h"
#include "nest/exchange/ruza_records.h"
#include "nest/nesting/nesting_state_reset.h"

namespace nest {

void Reset_Nest_Exchange_State() {
  Reset_Nest_Nesting_State();
  Reset_Parts_List_Services_State();
  // A NoJobRow left true by an earlier load would make ReadOrderFile skip the order file of a
  // folder without a report file.
  Reset_Handover_Reader_State();
  Reset_Ruza_Records_State();
  Reset_Job_CSV_State();
}

}  // namespace nest
