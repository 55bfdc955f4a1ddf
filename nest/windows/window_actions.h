// How the windows of Ruza.mdb run their actions, as the main window runs its own: with the hourglass, a
// log line naming the action, and the log line taken away again when the handler clears ActionDone
// (an action that did nothing leaves no trace in the log).
#pragma once
#include <functional>

#include "platform/forms/actions.h"

namespace nest {

// Gives the action its caption and makes it run `handler` that way.
void AttachLoggedAction(vb::Action& action, const char* caption, std::function<void()> handler);

}  // namespace nest
