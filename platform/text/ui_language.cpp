/*
 * Picks Japanese or English from four texts; UiLanguage takes them from the environment, and
 * Ui_Language_Of decides from its arguments alone, so it can be tested with plain values.
 */
#include "platform/text/ui_language.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace vb {

namespace {

// The language a setting names by its first letters, or none for a text that names neither.
std::optional<Ui_Language> Named_Language(std::string_view text) {
  std::string lower;
  for (char c : text) lower += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  const auto starts = [&lower](std::string_view word) {
    return lower.size() >= word.size() && std::string_view(lower).substr(0, word.size()) == word;
  };
  if (starts("ja")) return Ui_Language::Japanese;
  if (starts("en")) return Ui_Language::English;
  return std::nullopt;
}

// A locale that names no language: the programs keep their own.
bool Names_No_Language(std::string_view locale) {
  return locale == "C" || locale == "POSIX" || locale.substr(0, 2) == "C.";
}

// An unset variable reads as empty, the same as one set to nothing. The view points into the
// environment's own storage, so use it before the environment changes.
std::string_view Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string_view(value) : std::string_view();
}

}  // namespace

Ui_Language Ui_Language_Of(std::string_view helmcam_lang, std::string_view lc_all,
                           std::string_view lc_messages, std::string_view lang) {
  if (const auto chosen = Named_Language(helmcam_lang)) return *chosen;
  std::string_view locale;
  // The first non-empty value decides alone: LC_ALL "C" with LANG "en_US.UTF-8" stops at "C" and
  // gives Japanese.
  for (std::string_view v : {lc_all, lc_messages, lang}) {
    if (!v.empty()) {
      locale = v;
      break;
    }
  }
  if (locale.empty() || Names_No_Language(locale)) return Ui_Language::Japanese;
  // For "de_DE" Named_Language returns nullopt, which is unequal to Japanese and so gives English.
  return Named_Language(locale) == Ui_Language::Japanese ? Ui_Language::Japanese : Ui_Language::English;
}

Ui_Language UiLanguage() {
  return Ui_Language_Of(Env("HELMCAM_LANG"), Env("LC_ALL"), Env("LC_MESSAGES"), Env("LANG"));
}

}  // namespace vb
