#include "nest/windows/corner_move_pad.h"

#include <cmath>
#include <filesystem>
#include <numbers>

#include "nest/shell/message_log.h"
#include "nest/shell/nest_main.h"
#include "nest/shell/ruza_folders.h"
#include "nest/draw/screen_cursor.h"
#include "platform/forms/actions.h"
#include "platform/picture/picture.h"
#include "platform/text/error.h"

namespace nest {

namespace {

namespace fs = std::filesystem;

constexpr double kPadTwipsPerPixel = 15;
double PadTwips(double pixels) { return pixels * kPadTwipsPerPixel; }

// The main-window action of each direction, index 0 the pad's own.
constexpr std::array<const char*, 9> kActionNames{
    "Action_部品_隅移動_SW",   "Action_部品_隅移動_上", "Action_部品_隅移動_右上",
    "Action_部品_隅移動_右",   "Action_部品_隅移動_右下", "Action_部品_隅移動_下",
    "Action_部品_隅移動_左下", "Action_部品_隅移動_左", "Action_部品_隅移動_左上",
};

// Where each direction's button sits: the 3 x 3 square without its centre.
struct ButtonPlace {
  double left, top;
};
constexpr std::array<ButtonPlace, 9> kPlaces{{
    {0, 0},    // no direction
    {47, 8},   // 1 up
    {86, 8},   // 2 up-right
    {86, 47},  // 3 right
    {86, 86},  // 4 down-right
    {47, 86},  // 5 down
    {8, 86},   // 6 down-left
    {8, 47},   // 7 left
    {8, 8},    // 8 up-left
}};

// The direction's angle on the screen, counter-clockwise from the right: up is 90 degrees.
double DirectionAngle(int32_t direction) { return (90.0 - 45.0 * (direction - 1)) * std::numbers::pi / 180.0; }

// One picture: an arrow from the middle of a black 36-pixel square towards the direction, lime when lit.
void DrawArrow(const fs::path& file, int32_t direction, bool lit) {
  vb::Picture pic;
  pic.SetPictureSize(PadTwips(36), PadTwips(36));
  pic.Scale(0, 0, 36, 36);
  pic.BackColor = vb::vbBlack;
  pic.Box(0, 0, 36, 36, vb::vbBlack, true);
  const vb::Color colour = lit ? 0x00FF00 : 0xC0C0C0;
  pic.state.DrawWidth = lit ? 4 : 3;
  const double a = DirectionAngle(direction);
  // Screen y runs downward: the arrow points up on the screen for "up".
  const double dx = std::cos(a), dy = -std::sin(a);
  const double cx = 18, cy = 18, tail = 12, head = 14, wing = 7;
  const double tip_x = cx + dx * head, tip_y = cy + dy * head;
  pic.Line(cx - dx * tail, cy - dy * tail, tip_x, tip_y, colour);
  for (const double side : {+1.0, -1.0}) {
    const double wa = a + side * 2.5;  // the wings lean back from the tip
    pic.Line(tip_x, tip_y, tip_x + std::cos(wa) * wing, tip_y - std::sin(wa) * wing, colour);
  }
  vb::WritePng(pic, file.string());
}

}  // namespace

std::string CornerMovePicture(int32_t index) {
  if (index < 1 || index > 16) return "";
  const int32_t direction = (index + 1) / 2;
  const bool lit = index % 2 == 1;
  const fs::path folder = (NestFolder.empty() ? fs::temp_directory_path() : NestFolder) / "CornerMove";
  const fs::path file = folder / (std::to_string(direction) + (lit ? "_lit.png" : ".png"));
  std::error_code ec;
  if (!fs::exists(file, ec)) {
    try {
      fs::create_directories(folder, ec);
      DrawArrow(file, direction, lit);
    } catch (const helmcam::Error& e) {
      // A missing picture leaves the button empty; the pad works the same.
      DebugMessage(e.what());
    }
  }
  return file.string();
}

TfrmCornerMove::TfrmCornerMove() {
  BorderStyle = vb::vbBSNone;
  BackColor = vb::vbBlack;
  // Black parts of the pad are meant to be see-through, the rest drawn at 230 of 255.
  AlphaBlend = true;
  AlphaBlendValue = 230;
  StayOnTop = true;
  Width = PadTwips(137);
  Height = PadTwips(135);
  Images = {nullptr, &Image1, &Image2, &Image3, &Image4, &Image5, &Image6, &Image7, &Image8};
  Panels = {nullptr, &Panel1, &Panel2, &Panel3, &Panel4, &Panel5, &Panel6, &Panel7, &Panel8};
  for (int32_t k = 1; k <= 8; ++k) {
    vb::Panel& panel = *Panels[static_cast<std::size_t>(k)];
    vb::Image& image = *Images[static_cast<std::size_t>(k)];
    panel.Move(PadTwips(kPlaces[static_cast<std::size_t>(k)].left), PadTwips(kPlaces[static_cast<std::size_t>(k)].top), PadTwips(40), PadTwips(40));
    panel.BackColor = vb::vbBlack;
    panel.BevelOuter = 0;
    image.Move(PadTwips(1), PadTwips(1), PadTwips(38), PadTwips(38));
    image.Tag = std::to_string(k);
    image.MouseDown = [this, &image](int16_t button, int16_t shift, double x, double y) {
      Image8MouseDown(image, button, shift, x, y);
    };
  }
  for (vb::Control* c : Controls()) c->FontName = "Tahoma";
  KeyPreview = true;
  Load = [this] { FormCreate(); };
  KeyUp = [this](int16_t& key, int16_t shift) { FormKeyUp(key, shift); };
}

void TfrmCornerMove::FormCreate() {
  for (std::size_t k = 0; k < kActionNames.size(); ++k) {
    Actions[k] = frmNestMain.IsLoaded() ? &frmNestMain->ActionOf(kActionNames[k]) : nullptr;
  }
  for (int32_t i = 1; i <= 16; ++i) ImageList[static_cast<std::size_t>(i)] = CornerMovePicture(i);
  for (int32_t k = 1; k <= 8; ++k) Image8MouseLeave(*Images[static_cast<std::size_t>(k)]);
  SheetWindow = nullptr;
  EndCornerMoveMode = nullptr;
}

int32_t TfrmCornerMove::DirectionOf(const vb::Image& image) const {
  for (int32_t k = 1; k <= 8; ++k) {
    if (Images[static_cast<std::size_t>(k)] == &image) return k;
  }
  return 0;
}

void TfrmCornerMove::Image8MouseDown(vb::Image& image, int16_t, int16_t, double, double) {
  const int32_t k = DirectionOf(image);
  Close();
  if (k == 0) return;
  if (vb::Action* action = Actions[static_cast<std::size_t>(k)]; action != nullptr) action->Run();
}

void TfrmCornerMove::Image8MouseEnter(vb::Image& image) {
  const int32_t k = DirectionOf(image);
  if (k == 0) return;
  image.Picture = ImageList[static_cast<std::size_t>(2 * k - 1)];
  Highlighted[static_cast<std::size_t>(k)] = 1;
}

void TfrmCornerMove::Image8MouseLeave(vb::Image& image) {
  const int32_t k = DirectionOf(image);
  if (k == 0) return;
  image.Picture = ImageList[2 * static_cast<std::size_t>(k)];
  Highlighted[static_cast<std::size_t>(k)] = 0;
}

void TfrmCornerMove::FormKeyUp(int16_t key, int16_t) {
  constexpr int16_t kKeyShift = 16;
  if (key != kKeyShift) return;
  Close();
  Tag = "0";
}

void TfrmCornerMove::FormMouseMove(int16_t shift) {
  if ((shift & vb::vbShiftMask) != 0) return;
  Close();
  Tag = "0";
}

void TfrmCornerMove::Close() {
  if (Visible) Hide();
  FormClose();
}

void TfrmCornerMove::FormClose() {
  if (SheetWindow != nullptr && EndCornerMoveMode) EndCornerMoveMode();
  SheetWindow = nullptr;
  EndCornerMoveMode = nullptr;
}

int32_t TfrmCornerMove::DirectionAtCursor() const {
  const ScreenPoint cursor = GetCursorPos();
  for (int32_t k = 1; k <= 8; ++k) {
    const vb::Panel& panel = *Panels[static_cast<std::size_t>(k)];
    // The pad has no border: its client area starts at its own corner.
    const double x = cursor.x - (Left.get() + panel.Left.get()) / kPadTwipsPerPixel;
    const double y = cursor.y - (Top.get() + panel.Top.get()) / kPadTwipsPerPixel;
    if (0 < x && x < panel.Width.get() / kPadTwipsPerPixel && 0 < y && y < panel.Height.get() / kPadTwipsPerPixel) return k;
  }
  return 0;
}

void TfrmCornerMove::TrackCursor() {
  const int32_t entered = DirectionAtCursor();
  if (entered != 0) Image8MouseEnter(*Images[static_cast<std::size_t>(entered)]);
  // One button at most goes dark per move: the first other one still lit.
  for (int32_t k = 1; k <= 8; ++k) {
    if (Highlighted[static_cast<std::size_t>(k)] == 0 || k == entered) continue;
    Image8MouseLeave(*Images[static_cast<std::size_t>(k)]);
    break;
  }
}

void TfrmCornerMove::ClickAtCursor(int16_t button, int16_t shift, double x, double y) {
  const int32_t k = DirectionAtCursor();
  if (k != 0) Image8MouseDown(*Images[static_cast<std::size_t>(k)], button, shift, x, y);
}

}  // namespace nest
