/*
 * Looks up numbered bilingual texts, fills shared values into their {Name} places and shows the
 * result as a box, or keeps it when boxes are suppressed. A caller sets the inserted values first,
 * then calls Msg_Show, then reads Msg_Answer if the message was a question. Error objects take a
 * longer path: their cause becomes a message number and a named file, the text is assembled, and
 * that text may itself become the inserted value of a second message. Because the values are plain
 * globals, the error path can overwrite a Msg_Text1 that the caller had set.
 */
#include "mrx6/common/msg_catalogue.h"

#include <string_view>

#include "mrx6/common/check_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/job_db.h"
#include "mrx6/common/report_state.h"
#include "mrx6/common/ui_language.h"
#include "platform/files/error_log.h"
#include "platform/files/file_error.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

// The answer to the last question: 1 or 2 after an OK/Cancel message, 6 or 7 after a Yes/No one. A
// message with a lone OK button leaves it as it was, so read it only after a question.
int16_t Msg_Answer = 0;
// The whole number that message 12 inserts as its transfer limit; it has to be set before that
// message is shown.
int16_t Msg_Count = 0;
// Usually a limit in the entry messages, and the lower end where a text gives a range, as 58 and
// 85 do. The transfer messages 139 to 141 use it for a field number or a line count.
double Msg_Value1 = 0;
// The upper end of the range in messages 58 and 85.
double Msg_Value2 = 0;
// The name or longer text most messages insert. The database and file error helpers below write
// the file or folder concerned into it, so a caller's value does not outlive them.
std::string Msg_Text1;
// A second inserted text, for messages that name two things. No error helper below writes it, so a
// caller can set it before Msg_Show_Failure, as message 128 needs.
std::string Msg_Text2;
// The text of the last box that was suppressed. A later suppressed box replaces it, so a run of
// several keeps just the last one.
std::string Msg_Held;

namespace {

// Buttons of the Japanese box. The English box of an OK/Cancel message offers Yes and No instead and
// stores 1 and 2 as the Japanese box does; message 13 asks Yes/No in both languages and stores 6 or 7.
enum class Btn : uint8_t { None, OK, OK_Cancel, Yes_No };

// A text is its literal pieces with the inserted values written {Name}; "\r" is a carriage return,
// "\r\n" a carriage return and line feed. A title of nullptr is no title at all: the box shows the
// program's own title.
struct Message {
  // The key callers pass. The numbers have gaps (32 is followed by 34, 94 by 100), so a number is
  // never a position in the table.
  int16_t number;
  // Decides both the button style of the box and which pair of values, if any, is stored in
  // Msg_Answer.
  Btn buttons;
  // A title is passed to the box as it stands: {Name} is not replaced in it, and the compile-time
  // check does not look at it.
  const char* title_ja;
  // Unlike a title, a text may not be nullptr: the compile-time check below builds a string_view
  // from it, which does not compile for a null pointer.
  const char* text_ja;
  const char* title_en;
  const char* text_en;
};

// Message 83 shows no box: its text goes to MRX_Reason for the check's own report.
constexpr Message kMessages[] = {
    {1, Btn::OK, "物件選択エラー", "物件データがありません", "Property selection  Error", "There is no property data."},
    {2, Btn::OK_Cancel, "確認", "削除をしてもいいですか？", "Confirmation", "Do you want to delete?"},
    {3, Btn::OK, "物件件数注意", "物件登録件数が{Job_Count_Warn}件を超えました。\r新しいデータファイルを作成することをお勧めします。", "Property enrollment number attention", "Property enrollment number was over {Job_Count_Warn} number.\rPlease make New Data File."},
    {4, Btn::OK, "登録エラー", "物件名を入力・選択してください。", "Input error", "Please property name entry or select."},
    {5, Btn::OK, "確認", "選択されていない項目があります。", "Confirmation", "There is an item which is not chosen."},
    {6, Btn::OK, "データ選択エラー", "入力データがありません", "Data select error", "There is no input data."},
    {7, Btn::OK, "選択エラー", "データが選択されていません。データを選択してから再度クリックして下さい。", "Selection  Error", "Data is not chosen.Please click again after choosing data."},
    {8, Btn::OK, nullptr, "既に起動しています。", nullptr, "It has already started."},
    {9, Btn::OK, "選択エラー", "物件がないため転送できません", "Selection  Error", "Since there is no properties, it cannot transmit."},
    {10, Btn::OK, "選択エラー", "データ選択がないため転送できません", "Selection  Error", "Since there is no data selection, it cannot transmit."},
    {11, Btn::OK, "選択エラー", "保存先に異常があり転送できません", "Selection  Error", "A preservation place has abnormalities and it cannot transmit to it."},
    {12, Btn::OK, "選択エラー", "転送規定本数 {Msg_Count} 本を超えるため転送できません", "Selection  Error", "Since it exceeds {Msg_Count} transmission regulation numbers, it cannot transmit."},
    {13, Btn::Yes_No, "ﾃﾞｰﾀ確認", "同じ名称のﾌｫﾙﾀﾞがあります。上書きしても良いですか？", "Data Confirmation", "There is a folder of the same name.May I overwrite?"},
    {14, Btn::OK, "確認", "保存先を設定できていません。もう一度保存先を設定してください。", "Confirmation", "The preservation place cannot be set up.\rPlease set up a preservation place once again."},
    {15, Btn::OK, "印刷エラー", "{Report_Book_Name}がありません。", "Print error", "There is no [{Report_Book_Name}]."},
    {16, Btn::OK, "選択エラー", "チェックボックスにチェックを入れてください。", "Selection  Error", "Please put a check into a check box."},
    {17, Btn::OK, "確認", "物件を選択してください", "Confirmation", "Please choose a property."},
    {18, Btn::OK, "確認", "削除しました", "Confirmation", "It deleted."},
    {19, Btn::OK, "選択エラー", "削除したいデータをチェックしてください。", "Selection  Error", "Please check data to delete."},
    {20, Btn::OK, "入力エラー", "フォルダ名称を入力して再度ボタンをクリックして下さい。", "Input error", "Please input a folder name and click a button again."},
    {21, Btn::OK, "選択エラー", "ファイルが選択されていません", "Selection  Error", "The file is not chosen."},
    {22, Btn::OK, "選択エラー", "選択されたファイルはMRXデータファイルではありません", "Selection  Error", "The selected file is not a MRX Data file."},
    {23, Btn::OK, "設定エラー", "仕様名称を入力してください", "Set up error", "Please input a spec name."},
    {24, Btn::OK, "設定エラー", "最大数を超えるため追加できません", "Set up error", "Since the maximum number is exceeded, it cannot add."},
    {25, Btn::OK, "入力値エラー", "ﾀﾞｸﾄｻｲｽﾞに最大値(9999)を入力してください。", "Input size error", "Please input the maximum (9999) into duct size."},
    {26, Btn::OK, "入力値エラー", "補強間隔に300以上を入力してください。", "Input size error", "Please input 300 or more into a reinforcement interval."},
    {27, Btn::OK, "入力値エラー", "ﾀﾞｸﾄ長辺に300以上を入力してください。", "Input size error", "Please input 300 or more the duct length neighborhood."},
    {28, Btn::OK, "入力値エラー", "三井ハゼ変換Lに50以上を入力してください。", "Input size error", "Please input 50 or more into the pittsburgh seam conversion L."},
    {29, Btn::OK, "入力エラー", "空白をすべて埋めて下さい。", "Input error", "Please bury all blanks."},
    {30, Btn::OK, "印刷エラー", "データに異常があるため正常に出力されないものがあります。", "Print error", "Since data has abnormalities, there are some which are not outputted normally."},
    {31, Btn::OK, "ファイルエラー", "エクセルファイルが開かれています。終了してもう一度選択してください。", "File error", "The Excel file is opened.\rPlease end and choose once again."},
    {32, Btn::OK, "確認", "{Print_Done_Text}", "Confirmation", "{Print_Done_Text}"},
    {34, Btn::OK_Cancel, "確認", "登録しますか?", "Confirmation", "Does it register?"},
    {35, Btn::OK_Cancel, "確認", "修正しますか?", "Confirmation", "Does it correct?"},
    {36, Btn::OK, "入力エラー", "999までしか数字は取れません。", "Input error", "A number can be taken only to 999."},
    {37, Btn::OK, "確認", "フォルダをコピーしていません。", "Confirmation", "The folder is not copied."},
    {38, Btn::OK, "確認", "コピーしました。", "Confirmation", "It copied."},
    {39, Btn::OK, "データベースエラー", "Dataのバージョンが違います。", "Database error", "The version of Data is different."},
    {40, Btn::OK, "サイズエラー", "開口が板サイズを超えます。", "Size error", "An opening exceeds board size."},
    {41, Btn::OK, "入力エラー", "ＦＧシロにかかるため開口できません。", "Input error", "Since FG seam is started, an opening cannot be carried out."},
    {42, Btn::OK, "入力エラー", "Rがとれません。もう一度入力してください。", "Input error", "R cannot be taken.\rPlease input once again."},
    {43, Btn::OK, "入力エラー", "{Msg_Text1}より小さくしてください。もう一度入力してください。", "Input error", "Please make it smaller than {Msg_Text1}.\rPlease input once again."},
    {44, Btn::OK, "入力エラー", "テーパーは{Msg_Value1}以上にしてください。もう一度入力してください。", "Input error", "Please make the taper or more into{Msg_Value1}.\rPlease input once again."},
    {45, Btn::OK, "入力エラー", "サイズ入力エラーです。もう一度入力してください。", "Input error", "It is a size input error.\rPlease input once again."},
    {46, Btn::OK, "入力エラー", "テーパーは{Msg_Value1}以下にしてください。もう一度入力してください。", "Input error", "Please make the taper or less into{Msg_Value1}.\rPlease input once again."},
    {47, Btn::OK, "入力エラー", "{Msg_Text1}を{Msg_Value1}以上にしてください。もう一度入力してください。", "Input error", "Please make {Msg_Text1} or more into {Msg_Value1}.\rPlease input once again."},
    {48, Btn::OK, "入力エラー", "{Msg_Text1}との合計サイズが{Msg_Text2}のサイズを超えます。もう一度入力してください。", "Input error", "The sum total size of {Msg_Text1} exceeds the size of {Msg_Text2}.\rPlease input once again."},
    {49, Btn::OK, "注意", "{Msg_Text1}を変更できません。", "Cautions", "It cannot change {Msg_Text1}."},
    {50, Btn::OK, "入力エラー", "{Msg_Text1}入力エラー。\r0値は入力出来ません。", "Input error", "{Msg_Text1} input error.\r0 value cannot be inputted."},
    {51, Btn::OK, "入力エラー", "{Msg_Text1}入力エラー。\r0値・マイナス値は入力出来ません。", "Input error", "{Msg_Text1} input error.\r0 values and a minus value cannot be inputted."},
    {52, Btn::OK, "入力エラー", "{Msg_Value1}より小さくしてください。もう一度入力してください。", "Input error", "Please make it smaller than {Msg_Value1}.\rPlease input once again."},
    {53, Btn::OK, "入力エラー", "{Msg_Text1}が大きすぎます。", "Input error", "{Msg_Text1} is too large."},
    {54, Btn::OK, "入力エラー", "テーパーは{Msg_Value1}以上にしてください。もう一度入力してください。", "Input error", "Please make the taper or more into{Msg_Value1}.\rPlease input once again."},
    {55, Btn::OK, "入力エラー", "{Msg_Value1}φ以上にして下さい。", "Input error", "Please carry out more than {Msg_Value1} φ."},
    {56, Btn::OK, "入力エラー", "{Msg_Value1}以上にして下さい。", "Input error", "Please carry out more than {Msg_Value1} ."},
    {57, Btn::OK, "入力エラー", "{Msg_Value1}φ以下にして下さい。", "Input error", "Please carry out less than {Msg_Value1} ."},
    {58, Btn::OK, "入力エラー", "{Msg_Text1}入力エラー。{Msg_Value1} ～ {Msg_Value2}", "Input error", "{Msg_Text1} input error. {Msg_Value1} ～ {Msg_Value2}"},
    {59, Btn::OK, "分割選択エラー", "分割最低サイズ（100）を下回ります。分割数を変更して下さい。", "Division selection error", "It is less than the division minimum size (100).\rPlease change the number of division."},
    {60, Btn::OK_Cancel, "ハゼ", "{Msg_Text1}{Msg_Value1}未満です。\rハゼ　三井にしますか？", "Seam", "{Msg_Text1} is less than {Msg_Value1}. Seam Is {Word_Pittsburgh} used?"},
    {61, Btn::OK_Cancel, "ハゼ", "{Msg_Text1}{Msg_Value1}未満です。\r内ハゼ　三井にしますか？", "Seam", "{Msg_Text1} is less than {Msg_Value1}. Inner seam Is {Word_Pittsburgh} used?"},
    {62, Btn::OK_Cancel, "ハゼ", "内R長さ{Msg_Value1}未満です。\r内ハゼ　三井にしますか？", "Seam", "Inner R Length is less than {Msg_Value1}. Inner seam Is {Word_Pittsburgh} used?"},
    {63, Btn::OK_Cancel, "ハゼ", "ツマ板(W板)が手折になります。三井ハゼにしますか？", "Seam", "W seam plate becomes　a manual bend. Is {Word_Pittsburgh} used?"},
    {64, Btn::OK_Cancel, "ハゼ", "手折になります。内ハゼ　三井ハゼにしますか？", "Seam", "A manual bend. {Word_Pittsburgh} used?"},
    {65, Btn::OK, "データベースエラー", "展開Dataのバージョンが違います。", "Database error", "The version of 展開Data is different."},
    {66, Btn::OK_Cancel, "設定保存選択", "変更した設定を保存しますか?", "Setting preservation selection", "Is a changed setup saved?"},
    {67, Btn::OK, "確認", "展開データを保存しました。", "Confirmation", "Deployment data was saved."},
    {68, Btn::OK, "警告", "ﾌﾗﾝｼﾞｼﾛ - 直寸法が10未満のためﾐﾐ設定を無にします。", "Warning", "Since FG seam - TFD size is less than ten,Cover set up is no cover."},
    {69, Btn::OK, "注意", "ＦＧシロが直寸法のサイズより大きいので直寸法にＦＧシロをいれます。", "Cautions", "Since FG seam is larger than the size of TFD size, FG seam is put into a TFD size."},
    {70, Btn::OK, "入力エラー", "データが入力されていない為登録出来ません。", "Input Error", "Since data is not inputted, it cannot register."},
    {71, Btn::OK, "入力エラー", " ＋ キー\rが入力されていない為登録出来ません。", "Input Error", "Since [ + key ] is not inputted, it cannot register."},
    {72, Btn::OK, "入力エラー", "単品番号{Msg_Text1}が正常に入力されていない為登録出来ません。", "Input error", "Since item no {Msg_Text1} is not inputted normally, it cannot register."},
    {73, Btn::OK, "入力エラー", "入力エラーがある為登録出来ません。", "Input error", "Since there is an input error, it cannot register."},
    {74, Btn::OK, "入力エラー", "同じ単品番号がある為登録出来ません。", "Input error", "There is the same item no. it cannot register."},
    {75, Btn::OK, "入力エラー", "先に「+」キーを押して下さい。", "Input error", "Please press the [ + key ] first."},
    {76, Btn::OK, "入力エラー", "内共板では開口できません。", "Input error", "An opening cannot be carried out in In TFD"},
    {77, Btn::OK, "入力チェック", "{Msg_Text1}\r\n以上の項目にエラーがあるため登録・修正できません。", "Input check", "{Msg_Text1}\r\nSince the above item has an error, it cannot register and correct. "},
    {78, Btn::OK, "注意", "相ＦＧの場合ダクト寸法控えて入力して下さい。", "Cautions", "In the case of the Com FG.\rPlease cut down duct size and input."},
    {79, Btn::OK, "注意", "ｸﾞﾙ巻きは片方しか指定できません。\rどちらかの接続形状を修正して下さい。", "Cautions", "Only one of the two can specify Close.\rPlease correct one of connection form."},
    {80, Btn::OK, "角度エラー", "角度が90度を超えます。もう一度入力してください。", "Angle Error", "An angle exceeds 90 degrees. Please input once again."},
    {81, Btn::OK, "角度エラー", "ＦＧシロが取れません。もう一度入力してください。", "Angle Error", "FG seam cannot be taken. Please input once again."},
    {82, Btn::OK, "確認", "ｻｲｽﾞ・数量を全て入力して下さい。", "Confirmation", "Please input size and all quantity."},
    {83, Btn::None, nullptr, "ﾄﾞﾝ付は片方しか指定できません。\rどちらかの接続形状を修正して下さい。", nullptr, "Only one of the two can specify Don.\rPlease correct one of connection form."},
    {84, Btn::OK, "入力チェック", "{Tenkai_NG_Text}\r\r上記条件の形状は展開できません。", "Input check", "{Tenkai_NG_Text}\r\rThe form of the above-mentioned conditions cannot be developed."},
    {85, Btn::OK, "入力エラー", "入力サイズを {Msg_Value1} ～ {Msg_Value2} にして下さい。", "Input Error", "Please set input size to {Msg_Value1} ～ {Msg_Value2} . "},
    {86, Btn::OK_Cancel, "選択エラー", "NESTのみ開きますか？", "Selection  Error", "Does NEST open?"},
    {87, Btn::OK_Cancel, "確認", "ツマ板（W板）が手折りになります。よろしいですか？", "Confirmation", "The W board will be revealed. Is it OK?"},
    {88, Btn::OK, "選択エラー", "「修正」のときは連続登録の選択はできません。", "Select Error", "I cannot choose consecutive registration at the time of 「 Modification」. "},
    {89, Btn::OK, "入力エラー", "入力値は 1 ～　998 にしてください。", "Input Error", "As for the input level, 1-998, please."},
    {90, Btn::OK, "入力エラー", "数量は 300 以下にしてください。", "Input Error", "As for the amount, 300 or less, please."},
    {91, Btn::OK, "選択エラー", "「丸ダクト入力」のときは連続登録の選択はできません。", "Select Error", "I cannot choose consecutive registration at the time of 「 {Cap_ToMaru}」. "},
    {92, Btn::OK, "入力エラー", "数量は「1」以上を入力してください。", "Input Error", "Please input one beyond 1 to the quantity."},
    {93, Btn::OK_Cancel, "確認", "リスト印刷しますか?", "Confirmation", "Would you like to print a list?"},
    {94, Btn::OK, "入力エラー", "サイズ２はサイズ１より小さい値を入力してください。", "Input Error", "Size1 > Size2,please."},
    {100, Btn::OK, "展開エラー", "{Msg_Text1}", "Development error", "{Msg_Text1}"},
    {101, Btn::OK, "展開エラー", "{Msg_Text1}\r\rプラズマ㎡数が計算できないため、プラズマ㎡数なしで登録します。", "Development error", "{Msg_Text1}\r\rThe plasma area cannot be computed, so the item is registered without it."},
    {102, Btn::OK, "作図エラー", "{Msg_Text1}", "Sketch error", "{Msg_Text1}"},
    {103, Btn::OK, "データベースエラー", "{Msg_Text1}\rこのデータフォルダは他のMRX6が使用中のため開けません。", "Database error", "{Msg_Text1}\rAnother MRX6 is using this data folder, so it cannot be opened."},
    {110, Btn::OK, "印刷エラー", "帳票の雛形 {Msg_Text1} を開けません。", "Print error", "The report template {Msg_Text1} cannot be opened."},
    {111, Btn::OK, "印刷エラー", "帳票 {Msg_Text1} を作成できません。ファイル名が長すぎます。物件の系統・階を短くしてください。", "Print error", "The report {Msg_Text1} cannot be made: its file name is too long.\rPlease shorten the job's system or floor."},
    {112, Btn::OK, "印刷エラー", "帳票の雛形 {Msg_Text1} は大きすぎるため開けません。", "Print error", "The report template {Msg_Text1} is too large to be opened."},
    {113, Btn::OK, "データベースエラー", "フォルダ {Msg_Text1} がありません。", "Database error", "The folder {Msg_Text1} does not exist."},
    {114, Btn::OK, "データベースエラー", "ファイル {Msg_Text1} がありません。", "Database error", "The file {Msg_Text1} does not exist."},
    {115, Btn::OK, "データベースエラー", "{Msg_Text1} は読み取り専用のため書き込めません。", "Database error", "{Msg_Text1} is read-only and cannot be written."},
    {116, Btn::OK, "データベースエラー", "ディスクに空きがないため {Msg_Text1} に書き込めません。", "Database error", "The disk is full: {Msg_Text1} cannot be written."},
    {117, Btn::OK, "データベースエラー", "{Msg_Text1} は他のプログラムが使用中です。", "Database error", "{Msg_Text1} is in use by another program."},
    {118, Btn::OK, "データベースエラー", "{Msg_Text1} は壊れているか、データベースではありません。", "Database error", "{Msg_Text1} is damaged or is not a database."},
    {119, Btn::OK, "データベースエラー", "{Msg_Text1} を読み書きできません。", "Database error", "{Msg_Text1} cannot be read or written."},
    {120, Btn::OK, "データベースエラー", "{Msg_Text1}\rディスクの空き容量が足りないため、データベースを最適化せずに開きます。空き容量を増やしてください。", "Database error", "{Msg_Text1}\rThere is not enough free disk space to compact the database, so it is opened without compacting. Please free some disk space."},
    {121, Btn::OK, "データベースエラー", "{Msg_Text1}\rこのデータフォルダには書き込めないため、読み取り専用で開きます。物件は表示できますが、登録・変更・削除はできません。", "Database error", "{Msg_Text1}\rThis data folder cannot be written, so it is opened read-only. Jobs can be viewed, but not registered, changed or deleted."},
    {122, Btn::OK, "データベースエラー", "{Msg_Text1}\rこのデータフォルダは読み取り専用で開いているため、書き込めません。", "Database error", "{Msg_Text1}\rThis data folder is open read-only, so nothing can be written to it."},
    {123, Btn::OK_Cancel, "データベースエラー", "{Msg_Text1}\rこのデータフォルダにData.mdbがありません。削除または移動された可能性があります。\r空のデータベースを新しく作りますか？（キャンセルすると終了します）", "Database error", "{Msg_Text1}\rThere is no Data.mdb in this data folder: it may have been deleted or moved.\rDo you want to make a new empty database? (No ends the program.)"},
    {124, Btn::OK, "データベースエラー", "{Msg_Text1}\rこのデータベースを開けないため、終了します。", "Database error", "{Msg_Text1}\rThis database cannot be opened, so the program ends."},
    {125, Btn::OK, "登録エラー", "物件を登録できませんでした。データは書き込まれていません。\r{Msg_Text1}", "Registration error", "The job could not be registered; nothing was written.\r{Msg_Text1}"},
    {126, Btn::OK, "ファイルエラー", "設定CSV.mdbファイルがありません\r{Msg_Text1}", "File error", "The file 設定CSV.mdb is missing or cannot be read.\r{Msg_Text1}"},
    {127, Btn::OK, "修正エラー", "修正できませんでした。\r{Msg_Text1}", "Change error", "The items could not be changed.\r{Msg_Text1}"},
    {128, Btn::OK, "ファイルエラー", "Ruza.mdbを開けません。\r{Msg_Text2}\r{Msg_Text1}", "File error", "Ruza.mdb cannot be opened.\r{Msg_Text2}\r{Msg_Text1}"},
    {129, Btn::OK, "保存エラー", "設定を保存できませんでした。\r{Msg_Text1}", "Save error", "The settings could not be saved.\r{Msg_Text1}"},
    {130, Btn::OK, "復帰エラー", "転送ﾌﾗｸﾞを戻せませんでした。\r{Msg_Text1}", "Restore error", "The transfer flags could not be put back.\r{Msg_Text1}"},
    {131, Btn::OK, nullptr, "転送設定を保存できませんでした。\r{Msg_Text1}", nullptr, "The transfer settings could not be saved.\r{Msg_Text1}"},
    {132, Btn::OK, "転送エラー", "転送できませんでした。\r{Msg_Text1}", "Transfer error", "The items could not be transferred.\r{Msg_Text1}"},
    {133, Btn::OK, "データベースエラー", "選択されたデータベースを開けませんでした。\r{Msg_Text1}", "Database error", "The chosen database could not be opened.\r{Msg_Text1}"},
    {134, Btn::OK, "データベースエラー", "選択されたデータベースを開けませんでした。元のデータベースを開きました。\r{Msg_Text1}", "Database error", "The chosen database could not be opened; the database open before was opened again.\r{Msg_Text1}"},
    {135, Btn::OK, "データベースエラー", "削除できませんでした。\r{Msg_Text1}", "Database error", "The data could not be deleted.\r{Msg_Text1}"},
    {136, Btn::OK, "転送エラー", "転送ﾌﾗｸﾞを戻せませんでした。「転送ﾌﾗｸﾞ復帰」で戻してください。\r{Msg_Text1}", "Transfer error", "The items stay marked as transferred: give them back with \"Return flag\".\r{Msg_Text1}"},
    {137, Btn::OK, "ファイルエラー", "設定CSV.mdbファイルがありません", "File error", "The file 設定CSV.mdb is missing."},
    {138, Btn::OK, "転送エラー", "ファイル名「{Msg_Text1}」にシフトJISで書けない文字があります。", "Transfer error", "The file name \"{Msg_Text1}\" has characters that cannot be written in Shift JIS."},
    {139, Btn::OK, "転送エラー", "{Msg_Text2} の項目{Msg_Value1}「{Msg_Text1}」にコンマがあります。", "Transfer error", "Field {Msg_Value1} \"{Msg_Text1}\" of {Msg_Text2} contains a comma."},
    {140, Btn::OK, "転送エラー", "{Msg_Text2} の項目{Msg_Value1}「{Msg_Text1}」にシフトJISで書けない文字があります。", "Transfer error", "Field {Msg_Value1} \"{Msg_Text1}\" of {Msg_Text2} has characters that cannot be written in Shift JIS."},
    {141, Btn::OK, "転送エラー", "見積行が{Msg_Value1}行を超えます。物件を分けて転送して下さい。", "Transfer error", "The take-off has more than {Msg_Value1} lines. Please transfer the job in parts."},
    {142, Btn::OK, "転送エラー", "{Msg_Text1} を作れません。", "Transfer error", "The folder {Msg_Text1} cannot be made."},
    {143, Btn::OK, "転送エラー", "{Msg_Text1} を書けません。", "Transfer error", "{Msg_Text1} cannot be written."},
    {144, Btn::OK, "印刷エラー", "帳票を保存できませんでした。\r{Msg_Text1}", "Print error", "The report workbook could not be saved.\r{Msg_Text1}"},
    {145, Btn::OK, "データベースエラー", "{Msg_Text1} は MRX6 が開いている間に削除・移動されたか、置き換えられたため、書き込めません。入力した内容はそのままです。MRX6 を終了し、ファイルを元に戻してから起動し直してください。", "Database error", "{Msg_Text1} was deleted, moved or replaced while MRX6 had it open, so nothing can be written to it. What you entered is kept. Please end MRX6, put the file back and start it again."},
    {150, Btn::OK, "開口入力", "開口の {Msg_Text1} 行目は寸法が足りないため登録されません。", "Openings", "The opening in row {Msg_Text1} lacks a size and is not kept."},
    {1000, Btn::OK, "入力エラー", "単品No.を入力してください", "Input Error", "Please input item no."},
    {8888, Btn::OK_Cancel, "", "", "", ""},
    {9999, Btn::OK, "", "", "", ""},
};

// A number inserted into a text reads as the run time's plain number-to-text conversion (1500, 2.5).
std::string Number_Text(double value) { return vb::CStr(value); }

// The values a text can insert, by the name it gives them.
struct Inserted {
  // Matched exactly, including case, against what stands between the braces.
  std::string_view name;
  // A function instead of a value, so that the table can be constexpr and the variable is still
  // read at the moment a text is assembled. A changed Word_Pittsburgh therefore shows in the next
  // message without touching the table.
  std::string (*text)();
};
// To let a text insert a new value, add a row here first; a text that uses a name without a row
// stops the build.
constexpr Inserted kInserted[] = {
    {"Msg_Count", [] { return Number_Text(Msg_Count); }},
    {"Msg_Value1", [] { return Number_Text(Msg_Value1); }},
    {"Msg_Value2", [] { return Number_Text(Msg_Value2); }},
    {"Msg_Text1", [] { return Msg_Text1; }},
    {"Msg_Text2", [] { return Msg_Text2; }},
    {"Report_Book_Name", [] { return Report_Book_Name; }},
    {"Word_Pittsburgh", [] { return Word_Pittsburgh; }},
    {"Cap_ToMaru", [] { return Cap_ToMaru; }},
    {"Tenkai_NG_Text", [] { return Tenkai_NG_Text; }},
    {"Print_Done_Text", [] { return Print_Done_Text; }},
    {"Job_Count_Warn", [] { return Number_Text(Job_Count_Warn); }},
};

// Being constexpr, it serves both the check during compilation and the replacement at run time, so
// the two cannot disagree about which names are known.
constexpr const Inserted* Find_Inserted(std::string_view name) {
  for (const Inserted& inserted : kInserted) {
    if (inserted.name == name) return &inserted;
  }
  return nullptr;
}

// Every {Name} of every text must name an inserted value; checked when the program is compiled.
consteval bool Texts_Insert_Known_Values() {
  // Both languages are checked, so a name misspelt in the text of one language is found even if
  // nobody runs the program in it.
  for (const Message& message : kMessages) {
    for (const char* text : {message.text_ja, message.text_en}) {
      const std::string_view view(text);
      // Searching on from just behind the last opening brace means a second one inside an unclosed
      // name is examined too. A text therefore cannot contain a literal opening brace, while a
      // lone closing brace passes and is printed.
      for (std::size_t open = view.find('{'); open != std::string_view::npos; open = view.find('{', open + 1)) {
        const std::size_t close = view.find('}', open);
        // An opening brace without its partner is refused here, which lets Assemble use the
        // closing position without testing it.
        if (close == std::string_view::npos) return false;
        // The length leaves out both braces: in "{Msg_Count}" the braces stand at 0 and 10, so 10
        // - 0 - 1 = 9 characters are looked up.
        if (Find_Inserted(view.substr(open + 1, close - open - 1)) == nullptr) return false;
      }
    }
  }
  return true;
}
// Assemble depends on this: it uses the result of Find_Inserted without a null test, so it may be
// given texts of kMessages but not arbitrary strings.
static_assert(Texts_Insert_Known_Values());

// Copies the literal pieces and the current inserted values alternately into one string. The
// values must be set before the call, since each is read as its name is reached.
std::string Assemble(std::string_view text) {
  std::string out;
  std::size_t at = 0;
  // With Msg_Text1 "W", "{Msg_Text1} is too large." finds its braces at 0 and 10, appends nothing
  // and then "W", moves to 11 and leaves " is too large." for the final append.
  for (std::size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{', at)) {
    const std::size_t close = text.find('}', open);
    out.append(text.substr(at, open - at));
    // The search runs over the template and not over the output, so braces inside an inserted
    // value, such as a file name containing them, are printed unchanged and are not looked up.
    out.append(Find_Inserted(text.substr(open + 1, close - open - 1))->text());
    at = close + 1;
  }
  // The rest behind the last name, or the whole text when it has no names.
  out.append(text.substr(at));
  return out;
}

// The count lines of message 32 in their order, each shown when its printed count is above 0.
struct Print_Count_Line {
  // The label carries its own trailing wide space, because the count is appended to it directly.
  const char* label_ja;
  const char* label_en;
  // Pointers, so that the constexpr table can refer to counters whose values change while the
  // program runs; they are read when the text is built.
  const double* done;
  // Printed behind the slash and nothing more; whether the line appears depends on the done count
  // alone.
  const double* total;
};
// Row order is line order in the box. A further kind of sheet needs a row here and no change to
// the loop that builds the text.
constexpr Print_Count_Line kPrintCountLines[] = {
    {"単品図(角・丸)　", "Duct　", &Print_Done_Duct, &Print_Total_Duct},
    {"単品図(ブロック)　", "Block　", &Print_Done_Block, &Print_Total_Block},
    {"単品図(副資材)　", "Parts　", &Print_Done_Parts, &Print_Total_Parts},
};

// Starts the text afresh by assignment, so lines from an earlier print run do not pile up. The
// result reaches the user through the {Print_Done_Text} name in message 32.
void Build_Print_Done_Text(bool english) {
  Print_Done_Text = english ? "The completion of printing." : "印刷完了";
  for (const Print_Count_Line& line : kPrintCountLines) {
    // With 3 of 5 duct sheets done and the other done counts at 0, the English text is the
    // heading, a carriage return and the duct label followed by "3 / 5"; the block and parts lines
    // are left out.
    if (*line.done <= 0) continue;
    Print_Done_Text += '\r';
    Print_Done_Text += english ? line.label_en : line.label_ja;
    Print_Done_Text += Number_Text(*line.done) + " / " + Number_Text(*line.total);
  }
}

// A linear search by number, since the gaps rule out indexing. If a number stood twice the first
// row would win. Callers that take numbers from outside must handle nullptr.
const Message* Find_Message(int16_t number) {
  for (const Message& message : kMessages) {
    if (message.number == number) return &message;
  }
  return nullptr;
}

}  // namespace

// Gives the numbers in table order, including those that show no box or have empty texts, so that
// a caller can go through the catalogue without knowing its gaps.
std::vector<int16_t> Msg_Numbers() {
  std::vector<int16_t> numbers;
  numbers.reserve(std::size(kMessages));
  for (const Message& message : kMessages) numbers.push_back(message.number);
  return numbers;
}

// Any nonzero Silent_Check counts as silent. Msg_Show and Check_MsgBox both ask here, so the two
// suppress boxes under the same state.
bool Msg_Silent() { return Silent_Check != 0; }

// Assembles a text without showing it and without touching Msg_Answer or Msg_Held. An unknown
// number, or a UI_Language that is neither of the two known words, gives an empty string.
std::string Msg_Text(int16_t number) {
  const Message* message = Find_Message(number);
  if (message == nullptr) return {};
  const bool english = UI_Language == "英語";
  // The language is compared with its stored Japanese word, so an unset language takes this way
  // out as well.
  if (!english && UI_Language != "日本語") return {};
  return Assemble(english ? message->text_en : message->text_ja);
}

// Goes through the cases in a fixed order: unknown number or language, text without a box, silent
// run, real box. The inserted values must be set beforehand, and Msg_Answer is meaningful
// afterwards only for a question.
void Msg_Show(int16_t number) {
  const Message* message = Find_Message(number);
  if (message == nullptr) return;
  const bool english = UI_Language == "英語";
  if (!english && UI_Language != "日本語") return;
  const char* text = english ? message->text_en : message->text_ja;

  // Tested before the silent state, so message 83 puts its text into MRX_Reason whether or not
  // boxes are suppressed, and leaves Msg_Held alone.
  if (message->buttons == Btn::None) {
    MRX_Reason = Assemble(text);
    return;
  }
  // Must come before either Assemble call below, because message 32 is nothing but
  // {Print_Done_Text} and would otherwise repeat the text of an earlier print run.
  if (number == 32) Build_Print_Done_Text(english);

  if (Msg_Silent()) {
    Msg_Held = Assemble(text);
    // No box; a question answers the way that changes nothing, never a stale OK of an earlier box.
    if (message->buttons == Btn::OK_Cancel) Msg_Answer = 2;
    // 7 is the No of a Yes/No message, so in a silent run message 13 does not agree to overwrite a
    // folder.
    if (message->buttons == Btn::Yes_No) Msg_Answer = 7;
    return;
  }

  // The plain OK style stands unless the message is a question, so a lone OK message needs no
  // branch of its own.
  int style = vb::vbOKOnly;
  // The same message asks with different buttons per language, so the returned value must be
  // compared with the button that was really offered, as is done below.
  if (message->buttons == Btn::OK_Cancel) style = english ? vb::vbYesNo : vb::vbOKCancel;
  if (message->buttons == Btn::Yes_No) style = vb::vbYesNo;
  const char* title = english ? message->title_en : message->title_ja;
  const int answer = vb::MsgBox(Assemble(text), style, title == nullptr ? "" : title);

  // Folds both button sets into one pair: Yes in English and OK in Japanese give 1, any other
  // result gives 2. Callers can test for 1 without knowing the language.
  if (message->buttons == Btn::OK_Cancel) Msg_Answer = answer == (english ? vb::vbYes : vb::vbOK) ? 1 : 2;
  // Kept apart from the 1 and 2 above, so code that asks message 13 has to test for 6. An OK
  // message passes both lines and changes nothing.
  if (message->buttons == Btn::Yes_No) Msg_Answer = answer == vb::vbYes ? 6 : 7;
}

// For checks that bring their own prompt instead of a catalogue number. It returns the button
// value directly and does not set Msg_Answer, so the caller must use the return value.
int Check_MsgBox(std::string_view prompt, int buttons, std::string_view title) {
  // The CAD-link import confirms the boxes of each member itself; a check that stopped on a box there would
  // hold the whole run for an answer nobody is there to give. The member is listed by its own checks instead.
  if (!Msg_Silent() && CADLink_Running != -1) return vb::MsgBox(prompt, buttons, title);
  // From here on no box is shown, during a silent check or a CAD-link import; the prompt is kept
  // where Msg_Show keeps its suppressed texts.
  Msg_Held = prompt;
  // The low three bits of the style hold the button set, the higher ones the icon and default
  // button. vbYesNo with vbExclamation is 4 + 48 = 52, and 52 & 7 gives 4 again; without the mask
  // a style with an icon would fall to the default.
  switch (buttons & 7) {
    case vb::vbOKCancel:
    case vb::vbYesNoCancel:
    case vb::vbRetryCancel:
      // Button sets with a Cancel answer Cancel, also the one that offers Yes and No besides it,
      // so a caller sees the question as broken off and not as refused.
      return vb::vbCancel;
    case vb::vbYesNo:
      // This set has no Cancel, so No is the declining answer.
      return vb::vbNo;
    case vb::vbAbortRetryIgnore:
      // Abort is the one answer of this set that neither repeats the failed step nor goes on past
      // it.
      return vb::vbAbort;
    default:
      // A lone OK box has a single possible answer, so the caller continues as if it had been
      // read.
      return vb::vbOK;
  }
}

namespace {

// The message of a database error's cause, with Msg_Text1 set to what it names; the error's text logged.
int16_t Db_Error_Message(const db::Error& e, const std::filesystem::path& file) {
  // Logged first, because the user sees just the general message of the cause while the error's
  // own wording goes to the log.
  vb::Error_Log_Write("MRX6", e.what());
  // The file recorded in the error takes precedence; the caller's file is a fallback for an error
  // that carries none.
  const std::filesystem::path named = e.File().empty() ? file : e.File();
  const db::Cause cause = db::Error_Cause(e, named);
  // A folder gone is named itself: the file in it is not what the user has to look for.
  Msg_Text1 = (cause == db::Cause::Folder_Missing ? named.parent_path() : named).string();
  // The numbers returned here must exist in kMessages: Msg_Error_Text uses the row it finds for
  // them without a null test. A new cause needs its message there first.
  switch (cause) {
    case db::Cause::Folder_Missing: return 113;
    case db::Cause::File_Missing: return 114;
    case db::Cause::Read_Only: return 115;
    case db::Cause::Disk_Full: return 116;
    case db::Cause::In_Use: return 117;
    case db::Cause::Damaged: return 118;
    case db::Cause::Moved: return 145;
    case db::Cause::Other: break;
  }
  // The general "cannot be read or written" text. Msg_Error_Text also takes this number as its
  // sign to look for a missing table or column.
  return 119;
}

// The message of a file error's cause, with Msg_Text1 set to what it names; the error's text logged. The
// same messages as a database's: the cause, and the file (or its folder when that is gone) by its name.
int16_t File_Error_Message(const vb::FileError& e, const std::filesystem::path& file) {
  // As with database errors, the detailed wording goes to the log before it is reduced to a cause.
  vb::Error_Log_Write("MRX6", e.what());
  // The path in the error may differ from the one the caller was working on; when present it is
  // the one shown to the user.
  const std::filesystem::path named = e.Path().empty() ? file : e.Path();
  const vb::File_Cause cause = vb::Cause_Of(e);
  Msg_Text1 = (cause == vb::File_Cause::Folder_Missing ? named.parent_path() : named).string();
  // There is no case here for a damaged or replaced database, since vb::File_Cause has none among
  // the causes handled; the other numbers match the database switch and must stay in step with it.
  switch (cause) {
    case vb::File_Cause::Folder_Missing: return 113;
    case vb::File_Cause::File_Missing: return 114;
    case vb::File_Cause::Read_Only: return 115;
    case vb::File_Cause::Disk_Full: return 116;
    case vb::File_Cause::In_Use: return 117;
    case vb::File_Cause::Other: break;
  }
  return 119;
}

}  // namespace

// The number is worked out before Msg_Show is entered, so Msg_Text1 already names the file when
// the text is assembled.
void Msg_Db_Error(const db::Error& e, const std::filesystem::path& file) { Msg_Show(Db_Error_Message(e, file)); }

// Calls the box directly instead of through Msg_Show, so a silent state does not hold it back and
// Msg_Answer and Msg_Held stay unchanged. A language other than English gets the Japanese title.
void Msg_Database_Box(const helmcam::Error& e) {
  const bool english = UI_Language == "英語";
  // The path of the open data connection is the fallback name, used when the error itself does not
  // carry a file.
  vb::MsgBox(Msg_Error_Text(e, Data_Con.path()), vb::vbOKOnly + vb::vbExclamation, english ? "Database error" : "データベースエラー");
}

// Wraps a cause in a message about the action that failed. For number 129 and a read-only file,
// the box first says that the settings could not be saved and then, on its next line, that the
// named file is read-only.
void Msg_Show_Failure(int16_t number, const helmcam::Error& e, const std::filesystem::path& file) {
  // Msg_Error_Text may use Msg_Text1 for the bare file name while it works; the assignment then
  // replaces that with the finished sentence. The message chosen must therefore contain
  // {Msg_Text1}, or the cause is not shown.
  Msg_Text1 = Msg_Error_Text(e, file);
  Msg_Show(number);
}

// Picks the wording by the kind of error: a table error, a database error, a file error with a
// code, and lastly the error's own text. It returns the text and shows nothing, but may write the
// log and change Msg_Text1.
std::string Msg_Error_Text(const helmcam::Error& e, const std::filesystem::path& file) {
  // A table that does not read is told by what in it is wrong, the file named first.
  if (const auto* table = dynamic_cast<const Data_Table_Error*>(&e)) {
    // This branch writes the log itself because it does not pass through either helper that logs,
    // and it leaves Msg_Text1 as it was.
    vb::Error_Log_Write("MRX6", e.what());
    return table->File().string() + "\r" + table->Reason();
  }
  // Set in both branches that go on to the end; the remaining ways out return their own text
  // before it is used.
  const Message* message = nullptr;
  if (const auto* database = dynamic_cast<const db::Error*>(&e)) {
    // Has to run before the text about a lack is built, because it also puts the file name into
    // Msg_Text1, which that text begins with. The lack is considered only for 119: a more exact
    // cause, such as a full disk, keeps its own message.
    const int16_t number = Db_Error_Message(*database, file);
    // A statement or a read that met a table or column the file lacks, or a text for a number: the file,
    // and what it lacks.
    if (const db::Lack lack = db::What_Is_Lacking(*database); number == 119 && lack.kind != db::Lack::Kind::None) {
      // A language that is not English is treated as Japanese here and at the end of the method,
      // so an error text is never empty merely because the language is unset.
      const bool english = UI_Language == "英語";
      std::string why;
      // The name of the table or column is joined in directly, since these sentences are not
      // catalogue texts and do not pass through Assemble.
      switch (lack.kind) {
        case db::Lack::Kind::Table:
          why = english ? "It has no table " + lack.name + "." : "表 " + lack.name + " がありません。";
          break;
        case db::Lack::Kind::Column:
          why = english ? "It has no column " + lack.name + "." : "列 " + lack.name + " がありません。";
          break;
        default:
          // Reached for a value that is no number. The column may be unknown: with the name "W"
          // the English reads "A value of W is not a number.", without one "A value of it is not a
          // number.".
          why = english ? "A value of " + (lack.name.empty() ? std::string("it") : lack.name) + " is not a number."
                        : (lack.name.empty() ? std::string() : "列 " + lack.name + " に") + "数値でない値があります。";
          break;
      }
      // When neither the error nor the caller named a file, the reason stands alone instead of
      // starting with an empty line.
      return (Msg_Text1.empty() ? std::string() : Msg_Text1 + "\r") + why;
    }
    // The remaining database errors use the catalogue text of their cause, with the file name
    // already waiting in Msg_Text1.
    message = Find_Message(number);
  } else if (const auto* failed = dynamic_cast<const vb::FileError*>(&e); failed != nullptr && failed->Code() != 0) {
    // A file error with code 0 does not come here; it is told by its own text below. Here too the
    // helper sets Msg_Text1 before the text is assembled.
    message = Find_Message(File_Error_Message(*failed, file));
  } else {
    // Errors of other kinds have no cause to translate, so their text is returned as it is, in
    // whatever language it was written, and is not logged here.
    return e.what();
  }
  // The message is not null here, as each number the two helpers can return (113 to 119 and 145)
  // has a row in kMessages.
  return Assemble(UI_Language == "英語" ? message->text_en : message->text_ja);
}

// Returns the seven Msg_ values to their starting state, so that answers and inserted texts from
// earlier messages do not carry over. MRX_Reason, Print_Done_Text and the language are not part of
// it and keep their values.
void Reset_Msg_State() {
  Msg_Answer = 0;
  Msg_Count = 0;
  Msg_Value1 = Msg_Value2 = 0;
  Msg_Text1.clear();
  Msg_Text2.clear();
  Msg_Held.clear();
}

}  // namespace mrx6
