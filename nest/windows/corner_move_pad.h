// The corner-move pad: a small borderless pad of eight direction buttons that a sheet window shows under
// the cursor while the user holds Shift. Moving onto a button lights it; clicking it closes the pad and
// runs the main window's corner-move action of that direction, which slides the selected parts towards
// that side or corner until they touch. Releasing Shift, or moving without Shift, closes the pad.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/forms/forms.h"
#include "platform/forms/panels.h"

namespace vb {
class Action;
}

namespace nest {

class TfrmCornerMove : public vb::Form {
 public:
  // The buttons, named by direction: 1 up, 2 up-right, 3 right, 4 down-right, 5 down, 6 down-left,
  // 7 left, 8 up-left.
  vb::Panel Panel8{this, "Panel8"};
  vb::Image Image8{Panel8, "Image8"};
  vb::Panel Panel1{this, "Panel1"};
  vb::Image Image1{Panel1, "Image1"};
  vb::Panel Panel2{this, "Panel2"};
  vb::Image Image2{Panel2, "Image2"};
  vb::Panel Panel7{this, "Panel7"};
  vb::Image Image7{Panel7, "Image7"};
  vb::Panel Panel3{this, "Panel3"};
  vb::Image Image3{Panel3, "Image3"};
  vb::Panel Panel6{this, "Panel6"};
  vb::Image Image6{Panel6, "Image6"};
  vb::Panel Panel5{this, "Panel5"};
  vb::Image Image5{Panel5, "Image5"};
  vb::Panel Panel4{this, "Panel4"};
  vb::Image Image4{Panel4, "Image4"};
  // The pictures: for direction k the lit one at 2k - 1 and the normal one at 2k (entry 0 unused).
  std::array<std::string, 17> ImageList;

  // Index 0 the pad's own action (Action_部品_隅移動_SW), 1 to 8 those of the directions.
  std::array<vb::Action*, 9> Actions{};
  std::array<vb::Image*, 9> Images{};  // by direction, entry 0 unused
  std::array<vb::Panel*, 9> Panels{};
  std::array<uint8_t, 9> Highlighted{};
  // The sheet window that showed the pad, and how it ends its corner-move mode; none while closed.
  vb::Form* SheetWindow = nullptr;
  std::function<void()> EndCornerMoveMode;

  TfrmCornerMove();

  void FormCreate();
  void Image8MouseDown(vb::Image& image, int16_t button, int16_t shift, double x, double y);
  void Image8MouseEnter(vb::Image& image);
  void Image8MouseLeave(vb::Image& image);
  void FormKeyUp(int16_t key, int16_t shift);
  void FormMouseMove(int16_t shift);
  // Closing hides the pad; it is never destroyed.
  void Close();
  void FormClose();
  // The sheet window's paint-box events while the pad shows.
  void TrackCursor();
  void ClickAtCursor(int16_t button, int16_t shift, double x, double y);
  // Whether the pad is the active one (its Tag), as the sheet window marks it.
  bool IsActiveMark() const { return Tag.get() == "1"; }

 private:
  // The direction whose panel holds the screen cursor strictly inside, 0 when none.
  int32_t DirectionAtCursor() const;
  int32_t DirectionOf(const vb::Image& image) const;
};
inline auto& frmCornerMove = vb::DefaultInstance<TfrmCornerMove>("frmCornerMove");

// The pad's button pictures (PNG files made once below `folder`): index 2k - 1 the lit arrow of
// direction k, 2k the normal one.
std::string CornerMovePicture(int32_t index);

}  // namespace nest
