/*
 * Enters the seven list procedures in the shared table Report_Sheet_Procs, through which a caller
 * can reach them by member; until the function has run, these assignments are not in place.
 */
#include "mrx6/reports/report_lists.h"
#include "mrx6/reports/report_run.h"

namespace mrx6 {

void Report_Lists_Install() {
  Report_Sheet_Procs.Report_TanpinBlock = Report_TanpinBlock;
  Report_Sheet_Procs.Report_DuctM2List = Report_DuctM2List;
  Report_Sheet_Procs.Report_DuctM2Compare = Report_DuctM2Compare;
  Report_Sheet_Procs.Report_MaruDuctList = Report_MaruDuctList;
  Report_Sheet_Procs.Report_TeisyakuList = Report_TeisyakuList;
  Report_Sheet_Procs.Report_ShoumouList = Report_ShoumouList;
  Report_Sheet_Procs.Report_ShoumouMaruList = Report_ShoumouMaruList;
}

}  // namespace mrx6
