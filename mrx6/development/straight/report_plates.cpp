#include "mrx6/development/straight/report_plates.h"

#include "mrx6/development/core/streams.h"
#include "mrx6/common/tenkai_setting_state.h"

namespace mrx6 {

void Straight_Duct_Report() {
  if (Teisyaku_Itadori == 4) Report_Now.Ita_Kind = 2;
  Report_Now.W2 = Report_Now.W1;
  Report_Now.H2 = Report_Now.H1;
}

void Chamber_Report() {
  Report_Now.W2 = Report_Now.W1;
  Report_Now.H2 = Report_Now.H1;
}

}  // namespace mrx6
