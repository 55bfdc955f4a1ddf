#include "mrx6/development/round/run_entry.h"

#include "mrx6/development/core/error.h"
#include "mrx6/development/core/run_steps.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/settings/round_settings.h"
#include "mrx6/common/tenkai_setting_state.h"

namespace mrx6 {

void Round_Joint_Pattern_Entry(Tenkai_Run& run, const Tenkai_Row& row) {
  using namespace tenkai_step;
  const double pattern = Maru_Duct.丸T_Y管繋ぎ部ﾊﾟﾀｰﾝ設定;
  if (pattern == 0) {
    Call(run, row.proc);
  } else if (pattern == 1) {
    Call(run, row.proc2);
  } else {
    // Any other value chooses no joint pattern: closed empty, the part would pass for developed.
    throw Tenkai_Error(Tenkai_Msg::Maru_No_Layout, Tenkai_Shape, "丸T・Y管繋ぎ部ﾊﾟﾀｰﾝ設定", pattern);
  }
  Scale_Set(row.scale);
  Part_Close(run.Sizes);
}

}  // namespace mrx6
