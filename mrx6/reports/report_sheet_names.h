// The sheets of the report workbook, as the template holds them: the sheet name (the name the run looks
// the template sheet up by, and the name of the sheet it builds) and the title the template shows on it.
#pragma once

namespace mrx6 {

struct Report_Sheet_Name {
  const char* sheet;
  const char* title;
};
inline constexpr Report_Sheet_Name Report_Sheet_Names[] = {
    {"単品図_角", "単品図（角・丸）"},
    {"単品図_丸副", "単品図（副資材）"},
    {"単品図_ﾌﾞﾛｯｸ", "単品図（ブロック）"},
    {"ﾀﾞｸﾄ㎡ﾘｽﾄ", "角ダクト㎡リスト（周長㎡）"},
    {"ﾀﾞｸﾄ㎡ﾘｽﾄ(ﾌﾟﾗｽﾞﾏ)", "角ダクト㎡リスト（プラズマ㎡）"},
    {"ﾀﾞｸﾄ㎡比較ﾘｽﾄ", "角ダクト㎡リスト（比較）"},
    {"丸ﾀﾞｸﾄﾘｽﾄ", "丸ダクトリスト"},
    {"ﾌﾗﾝｼﾞﾘｽﾄ", "フランジリスト"},
    {"定尺ﾘｽﾄ", "定尺リスト"},
    {"単品図_開口", "単品図（開口詳細）"},
    {"消耗品ﾘｽﾄ", "消耗品リスト（角・FG）"},
    {"消耗品ﾘｽﾄ(丸副資材)", "消耗品リスト（副資材）"},
    {"総合集計㎡ﾘｽﾄ", "総合集計㎡リスト"},
};

}  // namespace mrx6
