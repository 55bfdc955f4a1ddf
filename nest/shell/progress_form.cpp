/*
 * Shows the progress of a nesting run in a borderless window and turns a press on its stop button
 * into two shared flags. The setters change one control and call Refresh straight away.
 * Button_StopClick holds NestingPause up around its question and raises NestingCancel only when
 * the user agrees.
 */
#include "nest/shell/progress_form.h"

#include "nest/shell/layout_file.h"
#include "nest/shell/message_log.h"
#include "nest/shell/ui_words.h"

namespace nest {

bool NestingPause = false;
bool NestingCancel = false;

namespace {

// Turns pixels into the form's units, 15 to the pixel: 434 pixels become 6510.
constexpr double ProgressPx(double pixels) { return pixels * 15; }
constexpr int32_t kProgressWordStop = 126;  // 自動ネスティングを中止しますか？

}  // namespace

TfrmProgress::TfrmProgress() {
  Caption = "frmProgress";
  BorderStyle = vb::vbBSNone;
  StayOnTop = true;
  BackColor = vb::RGB(0x80, 0x80, 0x80);
  Move(0, 0, ProgressPx(434), ProgressPx(340));
  // With no border the inner size equals the outer one. The 426 by 332 white panel set at 4, 4
  // then leaves 4 pixels on all sides.
  ScaleWidth = ProgressPx(434);
  ScaleHeight = ProgressPx(340);
  // A grey frame of a few pixels round the white panel.
  Panel_White.Move(ProgressPx(4), ProgressPx(4), ProgressPx(426), ProgressPx(332));
  Panel_White.BackColor = vb::vbWhite;
  Panel_White.BevelOuter = 0;
  for (vb::Control* c : std::initializer_list<vb::Control*>{&Panel_Message, &ProgressBar_Main, &ProgressBar_Sub,
                                                            &Button_Stop}) {
    c->FontName = "Tahoma";
    c->FontSize = 14;  // 19 pixels
  }
  Panel_Message.Move(ProgressPx(20), ProgressPx(24), ProgressPx(386), ProgressPx(96));
  Panel_Message.BackColor = vb::vbWhite;
  Panel_Message.BevelOuter = 0;
  ProgressBar_Main.Move(ProgressPx(20), ProgressPx(140), ProgressPx(386), ProgressPx(32));
  ProgressBar_Sub.Move(ProgressPx(20), ProgressPx(184), ProgressPx(386), ProgressPx(16));
  Button_Stop.Caption = "中止";
  Button_Stop.Cancel = true;  // Esc presses it
  // Positions count from the white panel's edge: (426 - 120) / 2 = 153 centres the button.
  Button_Stop.Move(ProgressPx(153), ProgressPx(244), ProgressPx(120), ProgressPx(44));
  Button_Stop.Click = [this] { Button_StopClick(); };
  Load = [this] { TranslateForm(*this); };
  Unload = [this](int16_t&) { WriteFormTextsIfMissing(*this); };
  // Centred on the main window whenever it comes up.
  Activate = [this] { CentreOnMainWindow(*this); };
}

// Sets both bars back to zero but keeps their maxima and the message.
void TfrmProgress::Reset() {
  ProgressBar_Main.Position = 0;
  ProgressBar_Sub.Position = 0;
  Refresh();
}

void TfrmProgress::SetMainMax(int32_t value) {
  ProgressBar_Main.Max = value;
  Refresh();
}

void TfrmProgress::SetSubMax(int32_t value) {
  ProgressBar_Sub.Max = value;
  Refresh();
}

void TfrmProgress::SetMainPosition(int32_t value) {
  ProgressBar_Main.Position = value;
  Refresh();
}

void TfrmProgress::SetSubPosition(int32_t value) {
  ProgressBar_Sub.Position = value;
  Refresh();
}

void TfrmProgress::SetMessage(std::string_view text) {
  Panel_Message.Caption = std::string(text);
  Refresh();
}

void TfrmProgress::Button_StopClick() {
  NestingPause = true;
  // The cancel flag is set before the pause flag drops, so a loop waiting on the pause finds the
  // decision already made when it goes on.
  if (AskWordsWarning(kProgressWordStop, 0, 0, 0, "")) NestingCancel = true;
  NestingPause = false;
  // Closed whatever the answer: after Cancel the nesting goes on without the window.
  Hide();
}

void Reset_Progress_Form_State() {
  NestingPause = false;
  NestingCancel = false;
}

}  // namespace nest
