/*
 * Lays out the settings menu, the folder dialogs and the dimension dialogs of the transfer. The
 * dimension dialogs share one base constructor, which computes a grid of text boxes, a column of
 * texts below it, the buttons and the form size from a box count, a text list and a column count.
 * A derived form passes its own data and, where needed, adjusts the finished layout in its body,
 * which runs after the base has placed everything. Reading, checking and saving of the values
 * don't happen here.
 */
#include "mrx6/forms/mrx4_settings_f.h"

#include <algorithm>

#include "platform/picture/picture.h"

namespace mrx6 {

frm各種設定_Form::frm各種設定_Form() {
  Caption = "各種設定";
  Move(0, 0, 6495, 5400);
  struct B {
    vb::CommandButton* b;
    const char* caption;
    double left, top;
  };
  // Two columns of five buttons, 840 apart in height. With a width of 2895 the left column ends at
  // 3135, just short of the right one at 3240.
  const B buttons[] = {{&cmdダクト補正設定, "ダクトサイズ補正設定", 240, 240},
                       {&cmd形状別直寸法設定, "形状別直寸法設定", 240, 1080},
                       {&cmdツマ板分割設定, "　スポットシロ設定　　　　　　ツマ板分割設定", 240, 1920},
                       {&cmd閉止板フカシ設定, "閉止板フカシ設定", 240, 2760},
                       {&cmdMRX保存, "ＭＲＸ４ 保存場所", 240, 3600},
                       {&cmd直管短管設定, "直管短管設定", 3240, 240},
                       {&cmd接続口寸法設定, "接続口寸法設定", 3240, 1080},
                       {&cmd返しシロ設定, "返しシロ設定", 3240, 1920},
                       {&cmdファイル保存, "転送ファイル保存場所", 3240, 2760},
                       {&cmd戻る, "戻る", 3240, 3600}};
  for (const B& b : buttons) {
    b.b->Caption = b.caption;
    b.b->Move(b.left, b.top, 2895, 675);
  }
}

Folder_Settei_Form::Folder_Settei_Form(const char* caption, bool with_start) {
  Caption = caption;
  Move(0, 0, 5295, 5400);
  Label1.Caption = "保存場所";
  Label1.Move(240, 120, 1215, 255);
  drvDrive1.Move(240, 420, 4695, 300);
  dirDir1.Move(240, 840, 4695, 2400);
  txtText1.Move(240, 3360, 4695, 330);
  Label2.Caption = "転送ファイルの書込み場所を指定します";
  Label2.Move(240, 3780, 4695, 255);
  // Label2 and the tick box chk起動確認 have the same place and size, so with_start must show exactly
  // one of them.
  Label2.Visible = !with_start;
  chk起動確認.Caption = "転送終了後ただちにMRX起動する";
  chk起動確認.Move(240, 3780, 4695, 255);
  chk起動確認.Visible = with_start;
  cmd戻る.Caption = "戻る";
  cmd戻る.Move(3600, 4200, 1335, 495);
}

// The header declares Box_Count and Texts before the control arrays because the arrays take their
// index ranges from them during construction. Moving those members below the arrays would make the
// ranges read uninitialised values. The body uses Texts, as the parameter texts has been moved
// from. Texts holds bare pointers, so callers pass string literals, which live as long as the
// program.
Sunpou_Settei_Form::Sunpou_Settei_Form(const char* caption, int boxes, std::vector<const char*> texts, int columns)
    : Box_Count(boxes), Texts(std::move(texts)) {
  Caption = caption;
  // Rounds up so that a part-filled last row counts: 23 boxes in 4 columns give 26 / 4 = 6 rows.
  // columns must be at least 1.
  const int rows = (boxes + columns - 1) / columns;
  for (int i = 0; i < boxes; ++i) {
    // Fills row by row: with 7 columns, box 9 falls in column 2 of row 1, at left 3840 and top
    // 630.
    const int column = i % columns, row = i / columns;
    txtサイズ[i].Move(2400 + 720.0 * column, 240 + 390.0 * row, 615, 330);
  }
  // Leaves 180 under the last row. Ten rows end at 240 + 3510 + 330 = 4080 and the texts start at
  // 4260.
  const double text_top = 360 + 390.0 * rows;
  for (int i = 0; i < static_cast<int>(Texts.size()); ++i) {
    lblText[i].Caption = Texts[static_cast<std::size_t>(i)];
    lblText[i].Move(240, text_top + 300.0 * i, 7815, 255);
  }
  // The buttons follow the last text: 18 texts from 4260 put them at 4260 + 5400 + 120 = 9780.
  const double bottom = text_top + 300.0 * static_cast<double>(Texts.size()) + 120;
  chk切断.Visible = false;
  cmd登録.Caption = "登録";
  cmd登録.Move(240, bottom, 1335, 495);
  cmd戻る.Caption = "戻る";
  cmd戻る.Move(1800, bottom, 1335, 495);
  // The minimum of 8295 holds the texts, which end at 8055. Seven columns need only 7800, so the
  // grid widens the form from eight columns on, where it needs 8520.
  Move(0, 0, std::max(8295.0, 2400 + 720.0 * columns + 360), bottom + 1080);
}

frmダクト補正設定_Form::frmダクト補正設定_Form()
    : Sunpou_Settei_Form("ダクト補正設定", 70,
                         {"0.5t", "0.6t", "0.8t", "1.0t", "1.2t", "1.5t", "1.6t", "直管2枚取り", "直管4枚取り", "その他",
                          "ﾎﾞｯｸｽ類", "器具短管", "Ｓ", "Ｗ", "数値入力後は、必ずEnterを押して下さい。（Enterで確定）",
                          "上記の形状以外の全ての形状は、「その他」の値が適用されます",
                          "サイズをひいて転送する場合は、マイナス値を入力して下さい。", "（　Ｓ側の入力は、マイナス値　）"},
                         7) {}

// Listed by shape name: the form's label captions, which name the rows of its table.
frmツマ板分割設定_Form::frmツマ板分割設定_Form()
    : Sunpou_Settei_Form(
          "スポットシロ設定・ツマ板分割設定", 23,
          {"【　ツマ板分割設定　】", "サイズ", "繋ぎシロ１", "繋ぎシロ２", "エ　ル　ボ", "ハゴイタエルボ", "消音エルボ",
           "ハゴイタホッパ－", "※ サイズ （ ツマ板の長さが上記の数値を超えると２分割で自動転送 ）",
           "※ 繋ぎシロ （ スポット溶接の場合はどちらか一方を ０ にして下さい ）", "【　ボックス等の板取数設定　】", "板取数",
           "ボックス　　　　　６面", "器具ボックス２　５面", "器具短管 （ 直 ）",
           "※　板取数は、１枚・２枚・４枚のいずれかを選択して下さい", "【　スポットシロ設定　】", "スポットシロ", "短管",
           "ホッパー", "５・６・ＢＬ５面ＢＯＸ", "器具短管", "※　形状別にスポットシロ入力して下さい。", "【　角丸の板取数設定　】",
           "Ｗ＋Ｈ", "１枚取り", "２枚取り", "４枚取り", "※ 上記サイズを超える場合", "繋ぎシロ１", "繋ぎシロ２",
           "数値入力後は、必ずEnterを押して下さい （Enterで確定）"},
          4) {}

frm形状別直寸法設定_Form::frm形状別直寸法設定_Form()
    : Sunpou_Settei_Form("形状別直寸法設定", 21,
                         {"共板時の直寸法", "エ　ル　ボ", "内直エルボ", "内直外角エルボ", "Ｓ　　管", "タ　イ　コ", "ホッパー",
                          "ハリマキ", "Ｔ　　管", "クロス管", "二　　又", "三　　又", "部は ０ 又は ４０ 以上で入力して下さい。",
                          "部(ハリマキ)は ０ で入力して下さい。", "ＦＧ時の直寸法 ( フランジサイズ にプラスする値 )", "0.5t", "0.6t",
                          "0.8t", "1.0t", "1.2t", "1.5t", "1.6t", "その他接合部のフランジ巾の値", "共 板 Ｆ Ｇ", "切　   　放",
                          "ドン付共板", "数値入力後は、必ずEnter を押して下さい（Enterで確定）"},
                         7) {
  const vb::Color red = vb::RGB(255, 192, 192), grey = vb::RGB(192, 192, 192);
  // The colours work as a key: texts 12 and 13 state the permitted values and get the same colours
  // as the boxes they apply to. Pale red boxes take 0 or at least 40, the grey one takes 0.
  // Nothing here enforces this, and a text inserted before those two would shift their indexes.
  for (int i : {1, 2, 4, 7}) txtサイズ[i].BackColor = red;
  txtサイズ[6].BackColor = grey;
  lblText[12].BackColor = red;
  lblText[13].BackColor = grey;
}

frm接続口寸法設定_Form::frm接続口寸法設定_Form()
    : Sunpou_Settei_Form("接続口寸法設定", 4,
                         {"返しシロ", "内ヒョットコ", "内  曲  げ", "外  曲  げ", "ド  ン  付", "※ ドン付の値　　マイナス値で直カットになります",
                          "通常は、テーパーカットです", "数値入力後は、必ずEnterを押して下さい（Enterで確定）"},
                         1) {}

frm直管短管設定_Form::frm直管短管設定_Form()
    : Sunpou_Settei_Form("直管短管設定", 1,
                         {"２枚取り　（Ｌ型）", "( Ｗ＋Ｈ )", "※ 上記のサイズを超えると４枚取りになります",
                          "数値入力後は、必ずEnterを押して下さい（Enterで確定）"},
                         1) {
  // The tick box takes the top row, from 240 to 3840 across, where the base constructor put box 0,
  // so the box goes down to 600 and the rest must follow.
  chk切断.Caption = " 直管 ( 定尺 ) をプラズマ切断する";
  chk切断.Move(240, 240, 3600, 255);
  chk切断.Visible = true;
  // The box stands under the tick box; the texts and the buttons under the box.
  txtサイズ[0].Move(2400, 600, 615, 330);
  // Moves by an offset, so it relies on the places the base constructor has set: the first text
  // goes from 750 to 1080, the buttons from 2070 to 2400. The four texts are named one by one, so
  // a fifth would have to be added here.
  for (vb::Control* c : std::vector<vb::Control*>{&lblText[0], &lblText[1], &lblText[2], &lblText[3], &cmd登録, &cmd戻る})
    c->Top = c->Top + 330;
  // Grows by the same 330, from 3150 to 3480, to keep the room below the buttons.
  Height = Height + 330;
}

frm閉止板フカシ設定_Form::frm閉止板フカシ設定_Form()
    : Sunpou_Settei_Form("閉止板ﾌｶｼ設定", 15,
                         {"閉止板フカシ寸法設定", "0.5t", "0.6t", "0.8t", "1.0t", "1.2t", "1.5t", "1.6t", "共　板", "Ｆ　Ｇ",
                          "共板返しシロ", "◆ サイズには、片側だけのフカシ数値を入力して下さい",
                          "◆ 転送時に上記数値が入力したダクトサイズにプラスされ転送", "◆ 共板の時は、フカシ数値と返しシロがプラスされ転送",
                          "数値入力後は、必ずEnterを押して下さい（Enterで確定）"},
                         7) {}

frm返しシロ設定_Form::frm返しシロ設定_Form()
    : Sunpou_Settei_Form("返しｼﾛ設定", 4,
                         {"２　　又", "３　　又", "抱き合せ部分の折り返し寸法", "リニアディフューザーＢＬ６面ボックス",
                          "器具ボックス１　　　　ＢＬ５面ボックス", "ＢＬ取付用の折り返し寸法",
                          "数値入力後は、必ずEnterを押して下さい（Enterで確定）"},
                         1) {}

}  // namespace mrx6
