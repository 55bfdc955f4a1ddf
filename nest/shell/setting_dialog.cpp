/*
 * Routes OK, Cancel and the window's close box through one shared lambda that sets the result,
 * hides the dialog and then runs the caller's hook.
 */
#include "nest/shell/setting_dialog.h"

#include <cstdint>
#include <utility>

namespace nest {

void Wire_Dialog_Closing(vb::Form& dialog, vb::CommandButton& ok, vb::CommandButton& cancel,
                         std::function<void()> save, std::function<void()> closed) {
  auto close = [&dialog, closed = std::move(closed)](int16_t result) {
    dialog.ModalResult = result;
    if (dialog.Visible) dialog.Hide();
    closed();
  };
  ok.Click = [save = std::move(save), close] {
    save();
    close(vb::mrOk);
  };
  cancel.Click = [close] { close(vb::mrCancel); };
  dialog.QueryUnload = [close](int16_t& keep, int16_t mode) {
    if (mode == vb::vbFormControlMenu) {
      // Nonzero keep stops the unload, so the form survives for another showing.
      keep = 1;
      close(vb::mrCancel);
    }
  };
}

}  // namespace nest
