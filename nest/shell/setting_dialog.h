// The closing of Ruza's settings dialogs, which are shown modally and kept for the next showing: OK saves
// and closes with mrOk; Cancel and the window's close box close with mrCancel. Closing hides the dialog
// and runs the dialog's own close.
#pragma once
#include <functional>

#include "platform/forms/forms.h"

namespace nest {

void Wire_Dialog_Closing(vb::Form& dialog, vb::CommandButton& ok, vb::CommandButton& cancel,
                         std::function<void()> save, std::function<void()> closed);

}  // namespace nest
