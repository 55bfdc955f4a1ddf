/*
 * Copies a report record's first W and H into its second pair; Ita_Kind changes only for taking 4,
 * otherwise keeping its earlier value.
 */
#include "mrx6/development/straight/report_plates.h"

#include "mrx6/development/core/streams.h"
#include "mrx6/common/tenkai_setting_state.h"

namespace mrx6 {

void Straight_Duct_Report(Tenkai_Report_Rec& report) {
  if (Teisyaku_Itadori == 4) report.Ita_Kind = 2;
  report.W2 = report.W1;
  report.H2 = report.H1;
}

void Chamber_Report(Tenkai_Report_Rec& report) {
  report.W2 = report.W1;
  report.H2 = report.H1;
}

}  // namespace mrx6
