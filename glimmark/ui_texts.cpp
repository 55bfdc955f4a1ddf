/*
 * Turns the viewer's Japanese texts into English by a fixed table. English_Of looks a text up
 * whatever the language is, and Ui_Text asks for the language on each call, so a text fetched
 * earlier stays as it was.
 */
#include "glimmark/ui_texts.h"

#include "platform/text/ui_language.h"

namespace glimmark {

namespace {

struct Text_Pair {
  std::string_view japanese;
  std::string_view english;
};
// Matched whole and exactly: 入力ID and 入力ＩＤ differ in character width and need an entry each. Two
// texts may share one English form, as 操作 and 表示 do, so the English does not lead back to the
// Japanese.
constexpr Text_Pair kEnglish[] = {
    {"角度リセット", "Reset angle"},
    {"縦回転開始", "Spin vertical"},
    {"縦回転中", "Stop vertical"},
    {"横回転開始", "Spin horizontal"},
    {"横回転中", "Stop horizontal"},
    {"操作", "View"},
    {"設定", "Settings"},
    {"ログ", "Log"},
    {"サイズ", "Sizes"},
    {"回転", "Rotation"},
    {"回転開始", "Start rotation"},
    {"回転中", "Stop rotation"},
    {"色", "Colours"},
    {"色リセット", "Reset colours"},
    {"DBからサイズ読み込み", "Read sizes from DB"},
    {"入力ID", "Item ID"},
    {"自動読込", "Auto read"},
    {"終了", "Exit"},
    {"バージョン", "Version"},
    {"表示", "View"},
    {"X軸", "X axis"},
    {"Y軸", "Y axis"},
    {"Z軸", "Z axis"},
    {"傾斜部・曲部の開口は表示されません。", "Openings on slopes and bends are not shown."},
    {"色をリセットしますか？", "Reset the colours?"},
    {"色をリセットしました。", "The colours were reset."},
    {"確認", "Confirm"},
    {"数値ではありません", "not a number"},
    {"100 km を超えています", "beyond 100 km"},
    {"入力ＩＤ", "Item ID"},
    {"テーブルがありません", "the table is missing"},
    {"列", "column"},
    {"列がありません", "the column is missing"},
    {"この入力ＩＤの品目はありません", "there is no item of this ID"},
    {"読み込めません", "cannot be read"},
    {"開けません", "cannot be opened"},
    {"この形状は表示できません", "this shape cannot be shown"},
    {"負の寸法は表示できません", "a negative size cannot be shown"},
    {"入力ＩＤは 1 から 2147483647 までの整数です", "an item ID is a whole number from 1 to 2147483647"},
    {"64ビット", "64 bit"},
};

}  // namespace

std::string_view English_Of(std::string_view japanese) {
  for (const Text_Pair& t : kEnglish)
    if (t.japanese == japanese) return t.english;
  // This view still points at the caller's characters, which must outlive it; Ui_Text copies into
  // a string instead.
  return japanese;
}

std::string Ui_Text(std::string_view japanese) {
  return std::string(vb::UiLanguage() == vb::Ui_Language::English ? English_Of(japanese) : japanese);
}

}  // namespace glimmark
