/*
 * Sets a report record's plate kind from the layout setting.
 */
#include "mrx6/development/square_to_round/report_plates.h"

#include "mrx6/development/core/streams.h"
#include "mrx6/common/tenkai_setting_state.h"

namespace mrx6 {

void Square_To_Round_Report(Tenkai_Report_Rec& report) {
  // Every other layout keeps the caller's Ita_Kind.
  if (KakuMaru_Set.Itadori == 1) report.Ita_Kind = 3;
}

}  // namespace mrx6
