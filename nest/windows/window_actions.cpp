/*
 * Wraps a handler in a closure stored as the action's own Execute.
 */
#include "nest/windows/window_actions.h"

#include "nest/shell/message_log.h"
#include "nest/shell/nest_main.h"
#include "platform/forms/runtime.h"

namespace nest {

void AttachLoggedAction(vb::Action& action, const char* caption, std::function<void()> handler) {
  action.Caption = caption;
  // The closure refers to the action, which must therefore outlive it.
  action.Execute = [&action, handler = std::move(handler)] {
    BeginCursor(vb::vbHourglass);
    const int32_t log = LogActionExecute(action.Caption.get(), static_cast<int16_t>(action.ImageIndex.get()));
    ActionDone = true;
    try {
      handler();
    } catch (...) {
      // A throwing handler still gives the cursor back; its log line stays.
      EndCursor();
      throw;
    }
    if (!ActionDone) DeleteMessageLog(log);
    EndCursor();
  };
}

}  // namespace nest
