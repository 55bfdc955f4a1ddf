/*
 * Sets the report's plate kind to 2 for plate taking 3, otherwise leaving it untouched.
 */
#include "mrx6/development/fixture_pipe/report_plates.h"

#include "mrx6/development/core/streams.h"
#include "mrx6/common/tenkai_setting_state.h"

namespace mrx6 {

void Fixture_Pipe_Report(Tenkai_Report_Rec& report) {
  if (Kigu_Itadori == 3) report.Ita_Kind = 2;
}

}  // namespace mrx6
