#include "platform/text/ui_language.h"

#include <gtest/gtest.h>

namespace vb {
namespace {

constexpr auto J = Ui_Language::Japanese;
constexpr auto E = Ui_Language::English;

TEST(UiLanguage, TheSettingChoosesElseTheLocaleAsAProgramReadsIt) {
  struct Case {
    const char *helmcam_lang, *lc_all, *lc_messages, *lang;
    Ui_Language expected;
  } cases[] = {
      // Nothing set, or a locale that names no language: the programs' own Japanese.
      {"", "", "", "", J},
      {"", "", "", "C.UTF-8", J},
      {"", "", "", "POSIX", J},
      {"", "", "", "C", J},
      // The desktop's language.
      {"", "", "", "ja_JP.UTF-8", J},
      {"", "", "", "en_US.UTF-8", E},
      {"", "", "", "de_DE.UTF-8", E},
      // LC_ALL over LC_MESSAGES over LANG; an empty one counts as not set.
      {"", "en_GB.UTF-8", "ja_JP.UTF-8", "ja_JP.UTF-8", E},
      {"", "", "ja_JP.UTF-8", "en_US.UTF-8", J},
      {"", "C", "", "en_US.UTF-8", J},
      // The setting over the locale, in either letter case; a setting naming neither is passed over.
      {"en", "", "", "ja_JP.UTF-8", E},
      {"English", "", "", "", E},
      {"JA", "", "", "en_US.UTF-8", J},
      {"japanese", "en_US.UTF-8", "", "", J},
      {"fr", "", "", "ja_JP.UTF-8", J},
      {"x", "", "", "en_US.UTF-8", E},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Ui_Language_Of(c.helmcam_lang, c.lc_all, c.lc_messages, c.lang), c.expected)
        << "HELMCAM_LANG=" << c.helmcam_lang << " LC_ALL=" << c.lc_all << " LC_MESSAGES=" << c.lc_messages
        << " LANG=" << c.lang;
  }
}

TEST(UiLanguage, ReadsThisProcesssEnvironment) {
  ::setenv("HELMCAM_LANG", "en", 1);
  EXPECT_EQ(UiLanguage(), E);
  ::setenv("HELMCAM_LANG", "ja", 1);
  EXPECT_EQ(UiLanguage(), J);
  ::unsetenv("HELMCAM_LANG");
}

}  // namespace
}  // namespace vb
