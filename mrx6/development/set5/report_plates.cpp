/*
 * Sets the report record's plate kind to 2 when the setting is 0, otherwise leaving it untouched.
 */
#include "mrx6/development/set5/report_plates.h"

#include "mrx6/development/core/streams.h"
#include "mrx6/common/tenkai_setting_state.h"

namespace mrx6 {

void Square_Hood_Report(Tenkai_Report_Rec& report) {
  if (Jingasa_Itadori == 0) report.Ita_Kind = 2;
}

}  // namespace mrx6
