/*
 * Moves the plate settings between their database tables and global records, one function per
 * table. Each function passes Tenkai_Member a walk that pairs column names with fields, and the
 * same walk serves "LOAD" and "SAVE". A few columns go to shared variables outside these records
 * instead. The closing plates also refresh three copies once their walk is done, and the two name
 * lists are read only.
 */
#include "mrx6/development/settings/plate_settings.h"

#include "mrx6/common/development_state.h"
#include "mrx6/development/settings/set_frame.h"

namespace mrx6 {

Tuma_Rec Tuma_Set;
TumaHago_Rec TumaHago_Set;
KeijoBetu_Rec KeijoBetu_Set;
ItaToriKakuMaru_Rec ItaToriKakuMaru_Set;
ItaTori6Men_Rec ItaTori6Men_Set;
ItaTori5Men_Rec ItaTori5Men_Set;
std::array<ItaToriBL_Rec, 3> ItaToriBL_Set{};
Heishiban_Rec Heishiban_Set;
Mata23_Rec Mata23_Set;
std::array<Box_ItaTori_Name_Rec, 7> Box_ItaTori_Names{};
std::array<Tyokkan_ItaTori_Name_Rec, 7> Tyokkan_ItaTori_Names{};

// Column names are stored character for character: the blank after ﾂﾏ板長さ is the ideographic space.

void TenkaiSet_Tuma(const std::string& mode) {
  Tenkai_Member(mode, [](Tenkai_Walk& w) {
    // A short name for the global record, not a copy: a load changes Tuma_Set in place, and a save
    // takes whatever it holds at that moment. Load before the first save, or the starting zeros go
    // into the table.
    Tuma_Rec& t = Tuma_Set;
    w.Table("ﾂﾏ板設定", 1);
    w.Next_Row();
    w.Int("繋ぎ箇所", t.繋ぎ箇所);
    w.Int("ｾﾝﾀｰﾊｾﾞ_S", t.ｾﾝﾀｰﾊｾﾞ_S);
    w.Int("ｾﾝﾀｰﾊｾﾞ_W", t.ｾﾝﾀｰﾊｾﾞ_W);
    w.Int("ｺｰﾅｰﾊｾﾞ_S", t.ｺｰﾅｰﾊｾﾞ_S);
    w.Int("ｺｰﾅｰﾊｾﾞ_W", t.ｺｰﾅｰﾊｾﾞ_W);
    w.Dbl("ﾂﾏ板長さ　1枚取", t.ﾂﾏ板長さ_1枚取);
    w.Int("ハゼ抜きパターン", t.ハゼ抜きパターン);
    w.Dbl("ハゼ抜き長さ", t.ハゼ抜き長さ);
    w.Dbl("ハゼ抜き長さ(重ね回避)", t.ハゼ抜き長さ_重ね回避);
    w.Dbl("天地板分割長さ", t.天地板分割長さ);
    w.Dbl("ツマ板分割長さ", t.ツマ板分割長さ);
    w.Int("ﾊｾﾞ抜きミミ", t.ﾊｾﾞ抜きミミ);
    w.Dbl("ﾊｾﾞ抜きミミ高さ", t.ﾊｾﾞ抜きミミ高さ);
    // The S and W fields from here on share one type, so a swapped pair would still compile, and a
    // load followed by a save would leave the table unchanged. Only the seam sizes used by the
    // developments would be wrong, so compare each name with its field.
    w.Dbl("一般繋ぎﾊｾﾞ_ｾﾝﾀｰ_S", t.一般繋ぎﾊｾﾞ_ｾﾝﾀｰ_S);
    w.Dbl("一般繋ぎﾊｾﾞ_ｾﾝﾀｰ_W", t.一般繋ぎﾊｾﾞ_ｾﾝﾀｰ_W);
    w.Dbl("一般繋ぎﾊｾﾞ_ｺｰﾅｰ_S", t.一般繋ぎﾊｾﾞ_ｺｰﾅｰ_S);
    w.Dbl("一般繋ぎﾊｾﾞ_ｺｰﾅｰ_W", t.一般繋ぎﾊｾﾞ_ｺｰﾅｰ_W);
    w.Dbl("Box繋ぎﾊｾﾞ_ｾﾝﾀｰ_S", t.Box繋ぎﾊｾﾞ_ｾﾝﾀｰ_S);
    w.Dbl("Box繋ぎﾊｾﾞ_ｾﾝﾀｰ_W", t.Box繋ぎﾊｾﾞ_ｾﾝﾀｰ_W);
    w.Dbl("Box繋ぎﾊｾﾞ_ｺｰﾅｰ_S", t.Box繋ぎﾊｾﾞ_ｺｰﾅｰ_S);
    w.Dbl("Box繋ぎﾊｾﾞ_ｺｰﾅｰ_W", t.Box繋ぎﾊｾﾞ_ｺｰﾅｰ_W);
    w.Int("Boxハゼ抜きパターン", t.Boxハゼ抜きパターン);
    w.Int("Boxﾊｾﾞ抜きミミ", t.Boxﾊｾﾞ抜きミミ);
    w.Dbl("ハゼ抜き長さ_W", t.ハゼ抜き長さ_W);
    w.Dbl("ハゼ抜き長さ(重ね回避)_W", t.ハゼ抜き長さ_重ね回避_W);
    w.Dbl("ﾊｾﾞ抜きミミ高さ_W", t.ﾊｾﾞ抜きミミ高さ_W);
    w.Dbl("ﾊｾﾞ抜きミミ高さHB", t.ﾊｾﾞ抜きミミ高さHB);
    w.Dbl("ﾊｾﾞ抜きミミ高さHB_W", t.ﾊｾﾞ抜きミミ高さHB_W);
    // An identifier cannot begin with 5, so the field puts Box in front: column 5面Box繋ぎﾊｾﾞ_ｾﾝﾀｰ_S
    // is field Box5面繋ぎﾊｾﾞ_ｾﾝﾀｰ_S.
    w.Dbl("5面Box繋ぎﾊｾﾞ_ｾﾝﾀｰ_S", t.Box5面繋ぎﾊｾﾞ_ｾﾝﾀｰ_S);
    w.Dbl("5面Box繋ぎﾊｾﾞ_ｾﾝﾀｰ_W", t.Box5面繋ぎﾊｾﾞ_ｾﾝﾀｰ_W);
    w.Dbl("5面Box繋ぎﾊｾﾞ_ｺｰﾅｰ_S", t.Box5面繋ぎﾊｾﾞ_ｺｰﾅｰ_S);
    w.Dbl("5面Box繋ぎﾊｾﾞ_ｺｰﾅｰ_W", t.Box5面繋ぎﾊｾﾞ_ｺｰﾅｰ_W);
    w.Int("5面Boxハゼ抜きパターン", t.Box5面ハゼ抜きパターン);
    w.Int("5面Boxﾊｾﾞ抜きミミ", t.Box5面ﾊｾﾞ抜きミミ);
  });
}

void TenkaiSet_TumaHago(const std::string& mode) {
  Tenkai_Member(mode, [](Tenkai_Walk& w) {
    TumaHago_Rec& t = TumaHago_Set;
    w.Table("ﾂﾏ板_ﾊｺﾞｲﾀ設定", 1);
    w.Next_Row();
    w.Dbl("ﾂﾏ板長さ　1枚取", t.ﾂﾏ板長さ_1枚取);
    w.Dbl("ﾂﾏ板長さ　2枚取", t.ﾂﾏ板長さ_2枚取);
    // The blank in this name is an ordinary one, unlike the ideographic blank in the two names
    // above.
    w.Int("2枚取 繋ぎ種類", t.繋ぎ種類_2枚取);
  });
}

void TenkaiSet_KeijoBetu(const std::string& mode) {
  Tenkai_Member(mode, [](Tenkai_Walk& w) {
    KeijoBetu_Rec& k = KeijoBetu_Set;
    w.Table("形状別設定", 1);
    w.Next_Row();
    w.Int("直管・短管板取りﾊﾟﾀｰﾝ", k.直管短管板取りﾊﾟﾀｰﾝ);
    w.Int("直管・短管接続サイズ（共板）", k.直管短管接続サイズ_共板);
    w.Int("直管・短管接続サイズ（その他）", k.直管短管接続サイズ_その他);
    w.Dbl("板取り1最大サイズ", k.板取り1最大サイズ);
    w.Int("器具短管板取りﾊﾟﾀｰﾝ", k.器具短管板取りﾊﾟﾀｰﾝ);
    w.Dbl("器具短管板取り1最大サイズ", k.器具短管板取り1最大サイズ);
    w.Dbl("FG0幅", k.FG0幅);
    // The joint cuts share their row with the plate-taking settings, so a save writes both groups
    // from memory. A dialog that edits one group has to leave the other as loaded.
    w.Dbl("接合部カットH_共板", k.接合部カットH_共板);
    w.Dbl("接合部カットH_その他", k.接合部カットH_その他);
    w.Dbl("接合部カットH_0", k.接合部カットH_0);
  });
}

void TenkaiSet_ItaToriKakuMaru(const std::string& mode) {
  Tenkai_Member(mode, [](Tenkai_Walk& w) {
    ItaToriKakuMaru_Rec& k = ItaToriKakuMaru_Set;
    w.Table("板取設定_角丸", 1);
    w.Next_Row();
    w.Dbl("1枚取", k.上限_1枚取);
    w.Dbl("2枚取", k.上限_2枚取);
    w.Dbl("4枚取", k.上限_4枚取);
    w.Dbl("繋ぎﾊｾﾞ_S", k.繋ぎﾊｾﾞ_S);
    w.Dbl("繋ぎﾊｾﾞ_W", k.繋ぎﾊｾﾞ_W);
    w.Dbl("円弧ﾊｾﾞ", k.円弧ﾊｾﾞ);
    w.Dbl("ﾆｯﾌﾟﾙ差込ｼﾛ", k.ﾆｯﾌﾟﾙ差込ｼﾛ);
    w.Dbl("口径ﾏｲﾅｽ寸法", k.口径ﾏｲﾅｽ寸法);
    w.Dbl("ﾆｯﾌﾟﾙ重ねｼﾛ", k.ﾆｯﾌﾟﾙ重ねｼﾛ);
    w.Dbl("ﾆｯﾌﾟﾙ補正", k.ﾆｯﾌﾟﾙ補正);
    // A choice code, yet held as a double like the limits; making the field an integer means
    // calling Int here too.
    w.Dbl("4枚取り種類", k.種類_4枚取り);
    w.Dbl("折線印字設定", k.折線印字設定);
  });
}

void TenkaiSet_ItaTori6Men(const std::string& mode) {
  Tenkai_Member(mode, [](Tenkai_Walk& w) {
    ItaTori6Men_Rec& b = ItaTori6Men_Set;
    w.Table("板取設定_6面ﾎﾞｯｸｽ", 1);
    w.Next_Row();
    w.Int("3枚繋ぎ", b.繋ぎ_3枚);
    w.Int("4枚繋ぎ", b.繋ぎ_4枚);
    w.Dbl("ﾂﾏ板長さ　3枚取", b.ﾂﾏ板長さ_3枚取);
    w.Dbl("ﾂﾏ板長さ　4枚取", b.ﾂﾏ板長さ_4枚取);
    w.Dbl("ﾂﾏ板長さ　6枚取", b.ﾂﾏ板長さ_6枚取);
    w.Int("本体ﾊｾﾞ", ItaTori6Men_Haze);
    w.Int("繋ぎﾊｾﾞ", b.繋ぎﾊｾﾞ);
    w.Bool("落ち防止カット", b.落ち防止カット);
  });
}

void TenkaiSet_ItaTori5Men(const std::string& mode) {
  Tenkai_Member(mode, [](Tenkai_Walk& w) {
    ItaTori5Men_Rec& b = ItaTori5Men_Set;
    w.Table("板取設定_5面ﾎﾞｯｸｽ", 1);
    w.Next_Row();
    w.Int("2枚繋ぎ", b.繋ぎ_2枚);
    w.Int("3枚繋ぎ", b.繋ぎ_3枚);
    w.Dbl("ﾂﾏ板長さ　2枚取", b.ﾂﾏ板長さ_2枚取);
    w.Dbl("ﾂﾏ板長さ　3枚取", b.ﾂﾏ板長さ_3枚取);
    w.Dbl("ﾂﾏ板長さ　5枚取", b.ﾂﾏ板長さ_5枚取);
    w.Int("本体ﾊｾﾞ", ItaTori5Men_Haze);
    w.Int("繋ぎﾊｾﾞ", b.繋ぎﾊｾﾞ);
    w.Bool("落ち防止カット", b.落ち防止カット);
  });
}

void TenkaiSet_ItaToriBL(const std::string& mode) {
  Tenkai_Member(mode, [](Tenkai_Walk& w) {
    w.Table("板取設定_BLﾎﾞｯｸｽ", 2);
    // The records count from 1 but the shared arrays from 0: row 2 fills ItaToriBL_Set[2],
    // ItaToriBL_Haze[1] and ItaToriBL_Kaesi[1].
    for (std::size_t r = 1; r <= 2; ++r) {
      ItaToriBL_Rec& b = ItaToriBL_Set[r];
      w.Next_Row();
      w.Int("展開ﾊﾟﾀｰﾝ", b.展開ﾊﾟﾀｰﾝ);
      w.Int("本体ﾊｾﾞ", ItaToriBL_Haze[r - 1]);
      w.Int("繋ぎﾊｾﾞ", b.繋ぎﾊｾﾞ);
      w.Int("短管板取り設定", b.短管板取り設定);
      w.Dbl("ＢＬ返しシロ", ItaToriBL_Kaesi[r - 1]);
      w.Dbl("短管返しシロ", b.短管返しシロ);
    }
  });
}

// The copies are made after the walk returns, whatever the mode, so a save also brings new values
// to the sketches: with 共板立上シロ set to 25, "SAVE" makes Heishi_TachiSiro 25. If the walk throws,
// the copies keep their former values.
void TenkaiSet_Heishiban(const std::string& mode) {
  Tenkai_Member(mode, [](Tenkai_Walk& w) {
    Heishiban_Rec& h = Heishiban_Set;
    w.Table("閉止板設定", 1);
    w.Next_Row();
    w.Dbl("共板立上シロ", h.共板立上シロ);
    w.Dbl("共板返しシロ", h.共板返しシロ);
    w.Dbl("穴距離X", h.穴距離X);
    w.Dbl("穴距離Y", h.穴距離Y);
    w.Dbl("穴（φ）", h.穴φ);
    w.Bool("自動発生フラグ", h.自動発生フラグ);
    w.Dbl("フランジふかしシロ", h.フランジふかしシロ);
    w.Dbl("共板閉止板種類", Tomo_Heishiban_Kind);
  });
  // The sketches cannot reach the settings record: they read these copies.
  Heishi_TachiSiro = Heishiban_Set.共板立上シロ;
  Heishi_KaeshiSiro = Heishiban_Set.共板返しシロ;
  Heishi_FlangeFukashi = Heishiban_Set.フランジふかしシロ;
}

void TenkaiSet_Mata23(const std::string& mode) {
  Tenkai_Member(mode, [](Tenkai_Walk& w) {
    Mata23_Rec& m = Mata23_Set;
    w.Table("2股3股設定", 1);
    w.Next_Row();
    w.Dbl("抱き合せ部_S", m.抱き合せ部_S);
    w.Dbl("抱き合せ部_W", m.抱き合せ部_W);
    w.Dbl("控え寸法05", m.控え寸法05);
    w.Dbl("控え寸法06", m.控え寸法06);
    w.Dbl("控え寸法08", m.控え寸法08);
    w.Dbl("控え寸法10", m.控え寸法10);
    w.Dbl("控え寸法12", m.控え寸法12);
    w.Dbl("控え寸法16", m.控え寸法16);
  });
}

// The name lists ship with the suite and are never written back: their columns are read only, so "SAVE"
// checks the table and changes nothing.
void TenkaiSet_BoxItaToriKeijo(const std::string& mode) {
  // Being constexpr, R can be used in the lambda without a capture.
  constexpr auto R = Tenkai_Walk::Access::Read_Only;
  Tenkai_Member(mode, [](Tenkai_Walk& w) {
    w.Table("設定_Box板取形状", 6);
    for (std::size_t i = 1; i <= 6; ++i) {
      Box_ItaTori_Name_Rec& n = Box_ItaTori_Names[i];
      w.Next_Row();
      w.Text("5面Box", n.Box5面, R);
      w.Text("6面Box", n.Box6面, R);
      w.Text("BL5面Box", n.BL5面Box, R);
      w.Text("BL6面Box", n.BL6面Box, R);
      w.Text("BL6面Box短管", n.BL6面Box短管, R);
    }
  });
}

void TenkaiSet_TyokkanItaToriKeijo(const std::string& mode) {
  constexpr auto R = Tenkai_Walk::Access::Read_Only;
  Tenkai_Member(mode, [](Tenkai_Walk& w) {
    w.Table("設定_直管板取形状", 6);
    // Row i fills element i, so a pattern number is the index itself: pattern 4 is named by
    // element 4, and 0 finds empty names.
    for (std::size_t i = 1; i <= 6; ++i) {
      Tyokkan_ItaTori_Name_Rec& n = Tyokkan_ItaTori_Names[i];
      w.Next_Row();
      w.Text("板取り形状", n.板取り形状, R);
      // Patterns without a fixture short-pipe name leave it empty.
      w.Text_Unless_Null("板取り形状(器具短管）", n.板取り形状_器具短管, R);
    }
  });
}

// Clears only the records defined above. Shared variables that the walks also fill, such as
// ItaTori6Men_Haze and Heishi_TachiSiro, keep their values through this call.
void Reset_Tenkai_Plate_Settings_State() {
  Tuma_Set = {};
  TumaHago_Set = {};
  KeijoBetu_Set = {};
  ItaToriKakuMaru_Set = {};
  ItaTori6Men_Set = {};
  ItaTori5Men_Set = {};
  ItaToriBL_Set = {};
  Heishiban_Set = {};
  Mata23_Set = {};
  Box_ItaTori_Names = {};
  Tyokkan_ItaTori_Names = {};
}

}  // namespace mrx6
