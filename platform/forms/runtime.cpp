#include "platform/forms/runtime.h"

#include "platform/dialogs/msgbox.h"
#include "platform/forms/property.h"

namespace vb {

namespace {
FormsHost* g_host = nullptr;
}

void SetFormsHost(FormsHost* host) { g_host = host; }
FormsHost* CurrentFormsHost() { return g_host; }

void DoEvents() {
  if (g_host) g_host->DoEvents();
}

void Component::NotifyChanged(const char* property) {
  Stored(property);
  if (g_host && Live()) g_host->PropertyChanged(*this, property);
}

ScreenObject Screen;
AppObject App;

AppTitle::operator const std::string&() const { return App_Title(); }
AppTitle& AppTitle::operator=(std::string_view title) {
  Set_App_Title(std::string(title));
  return *this;
}

}  // namespace vb
