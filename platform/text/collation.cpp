#include "platform/text/collation.h"

#include <unicode/ucol.h>

#include <memory>

namespace vb {

namespace {

struct CollatorClose {
  void operator()(UCollator* c) const { ucol_close(c); }
};

// One collator per thread: a collator may not be used by two threads at once.
UCollator* JapaneseCollator() {
  thread_local const std::unique_ptr<UCollator, CollatorClose> collator = [] {
    UErrorCode status = U_ZERO_ERROR;
    UCollator* c = ucol_open("ja", &status);
    if (U_FAILURE(status)) {
      if (c != nullptr) ucol_close(c);
      c = nullptr;
    }
    return std::unique_ptr<UCollator, CollatorClose>(c);
  }();
  return collator.get();
}

int ByteOrder(std::string_view a, std::string_view b) {
  const int c = a.compare(b);
  return c < 0 ? -1 : c > 0 ? 1 : 0;
}

}  // namespace

int CompareJapaneseText(std::string_view a, std::string_view b) {
  UCollator* collator = JapaneseCollator();
  // Without ICU's collation data the lists still sort, by code point.
  if (collator == nullptr) return ByteOrder(a, b);
  UErrorCode status = U_ZERO_ERROR;
  const UCollationResult r = ucol_strcollUTF8(collator, a.data(), static_cast<int32_t>(a.size()), b.data(),
                                              static_cast<int32_t>(b.size()), &status);
  if (U_FAILURE(status)) return ByteOrder(a, b);  // text that is no valid UTF-8
  return r == UCOL_LESS ? -1 : r == UCOL_GREATER ? 1 : 0;
}

}  // namespace vb
