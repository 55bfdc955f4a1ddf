#include "platform/text/width_map.h"

#include "platform/text/utf8.h"

namespace vb::width {
namespace {

// Full-width forms of U+FF61..U+FF9F, in code order: ｡｢｣､･ｦｧｨｩｪｫｬｭｮｯｰｱ...ﾝﾞﾟ.
constexpr char32_t kHalfKana[] = {
    U'。', U'「', U'」', U'、', U'・', U'ヲ', U'ァ', U'ィ', U'ゥ', U'ェ', U'ォ', U'ャ', U'ュ', U'ョ', U'ッ',
    U'ー', U'ア', U'イ', U'ウ', U'エ', U'オ', U'カ', U'キ', U'ク', U'ケ', U'コ', U'サ', U'シ', U'ス', U'セ',
    U'ソ', U'タ', U'チ', U'ツ', U'テ', U'ト', U'ナ', U'ニ', U'ヌ', U'ネ', U'ノ', U'ハ', U'ヒ', U'フ', U'ヘ',
    U'ホ', U'マ', U'ミ', U'ム', U'メ', U'モ', U'ヤ', U'ユ', U'ヨ', U'ラ', U'リ', U'ル', U'レ', U'ロ', U'ワ',
    U'ン', U'゛', U'゜'};
static_assert(sizeof(kHalfKana) / sizeof(kHalfKana[0]) == 0xFF9F - 0xFF61 + 1);

constexpr char32_t kVoiced = U'ﾞ';
constexpr char32_t kSemiVoiced = U'ﾟ';

bool CanSemiVoice(char32_t w) { return w >= U'ハ' && w <= U'ホ' && (w - U'ハ') % 3 == 0; }
// カキクケコサシスセソタチ (every second code point), ツテト and ハヒフヘホ: the voiced form is the next
// code point (ガ = カ + 1, バ = ハ + 1), the semi-voiced one the one after (パ = ハ + 2).
bool CanVoice(char32_t w) {
  return (w >= U'カ' && w <= U'チ' && (w - U'カ') % 2 == 0) || w == U'ツ' || w == U'テ' || w == U'ト' ||
         CanSemiVoice(w);
}

}  // namespace

char32_t KanaToWide(char32_t c) {
  if (c >= 0xFF61 && c <= 0xFF9F) return kHalfKana[c - 0xFF61];
  return c;
}

char32_t Combine(char32_t wide, char32_t mark) {
  if (mark == kVoiced) {
    if (wide == U'ウ') return U'ヴ';
    if (CanVoice(wide)) return wide + 1;
  } else if (mark == kSemiVoiced) {
    if (CanSemiVoice(wide)) return wide + 2;
  }
  return 0;
}

bool AppendNarrowKana(std::string& out, char32_t c) {
  for (char32_t h = 0xFF61; h <= 0xFF9F; ++h) {
    const char32_t w = kHalfKana[h - 0xFF61];
    if (w == c) {
      utf8::Append(out, h);
      return true;
    }
    if (w == c - 1 && Combine(w, kVoiced) == c) {
      utf8::Append(out, h);
      utf8::Append(out, kVoiced);
      return true;
    }
    if (w == c - 2 && Combine(w, kSemiVoiced) == c) {
      utf8::Append(out, h);
      utf8::Append(out, kSemiVoiced);
      return true;
    }
  }
  if (c == U'ヴ') {
    out += "ｳﾞ";
    return true;
  }
  return false;
}

}  // namespace vb::width
