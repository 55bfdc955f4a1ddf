#include "platform/forms/runtime.h"

#include "platform/dialogs/msgbox.h"
#include "platform/forms/property.h"

namespace vb {

namespace {
FormsHost* g_host = nullptr;
std::string g_clipboard;  // the clipboard of a run without a system one
}

void SetFormsHost(FormsHost* host) { g_host = host; }
FormsHost* CurrentFormsHost() { return g_host; }

void DoEvents() {
  if (g_host) g_host->DoEvents();
}

void WhenWindowDrawn(std::function<void()> work) {
  if (g_host && g_host->HoldUntilWindowDrawn(work)) return;
  work();
}

void Component::NotifyChanged(const char* property) {
  Stored(property);
  if (g_host && Live()) g_host->PropertyChanged(*this, property);
}

void ClipboardObject::SetText(const std::string& text) {
  g_clipboard = text;
  if (g_host) g_host->SetClipboardText(text);
}

std::string ClipboardObject::GetText() const {
  if (g_host) {
    if (auto text = g_host->GetClipboardText()) return *text;
  }
  return g_clipboard;
}

ScreenObject Screen;
ClipboardObject Clipboard;
AppObject App;

AppTitle::operator const std::string&() const { return App_Title(); }
AppTitle& AppTitle::operator=(std::string_view title) {
  Set_App_Title(std::string(title));
  return *this;
}

}  // namespace vb
