// The progress window of automatic nesting: a message, a bar of the part groups done and a bar of the
// passes of the current group, and the Stop button that asks before it raises the cancel flag the nesting
// loops poll.
#pragma once
#include <cstdint>
#include <string_view>

#include "platform/forms/forms.h"
#include "platform/forms/panels.h"
#include "platform/forms/small_controls.h"

namespace nest {

// Set only while the stop question is open: the nesting loop waits meanwhile.
extern bool NestingPause;
// Set when the user confirmed the stop; the nesting run clears it when it starts.
extern bool NestingCancel;

class TfrmProgress : public vb::Form {
 public:
  vb::Panel Panel_White{this, "Panel_White"};
  vb::Panel Panel_Message{Panel_White, "Panel_Message"};
  vb::ProgressBar ProgressBar_Main{Panel_White, "ProgressBar_Main"};
  vb::ProgressBar ProgressBar_Sub{Panel_White, "ProgressBar_Sub"};
  vb::CommandButton Button_Stop{Panel_White, "Button_Stop"};

  TfrmProgress();

  // Each setter shows its change at once: the nesting code calls them between steps of a long run.
  void Reset();
  void SetMainMax(int32_t value);
  void SetSubMax(int32_t value);
  void SetMainPosition(int32_t value);
  void SetSubPosition(int32_t value);
  void SetMessage(std::string_view text);
  void Button_StopClick();
};
inline auto& frmProgress = vb::DefaultInstance<TfrmProgress>("frmProgress");

void Reset_Progress_Form_State();

}  // namespace nest
