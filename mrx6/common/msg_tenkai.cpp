/*
 * Turns a message id and a list of ready-made strings into one error sentence in Japanese or
 * English. The texts sit in two constant tables, one for Tenkai_Msg and one for Figure_Msg, and
 * the numeric value of the id is the row number, so table order must follow enum order. Static
 * assertions tie the tables to their enums at compile time. The two public functions check the
 * row, pick the language from the shared UI_Language and pass the text to Insert_Values, which
 * replaces numbered placeholders such as {1}. An id without a row gives an empty string.
 */
#include <string>
#include <string_view>
#include <vector>

#include "mrx6/common/msg_catalogue.h"
#include "mrx6/common/ui_language.h"

namespace mrx6 {

namespace {

// One error's text in both languages.
template <class Id>
struct Error_Text {
  // Lookup doesn't search for this value: it goes straight to the row whose index equals the id.
  // The field is there so that the order can be checked, at compile time for kTenkaiTexts and at
  // the lookup itself for kFigureTexts.
  Id id;
  // The fallback text: it is used whenever UI_Language is not exactly 英語, so an unset or
  // unexpected setting shows Japanese. The pointer refers to a string literal, which lives for the
  // whole run, so nothing has to free it and the tables can be constexpr.
  const char* text_ja;
  // A placeholder number means the same value here as in text_ja, whatever its place in the
  // sentence. Opening_Across_Joint, for instance, names face {2} before opening {1} in Japanese
  // and after it in English. When one text is renumbered, the other and the order of the caller's
  // values must follow.
  const char* text_en;
};
using Tenkai_Text = Error_Text<Tenkai_Msg>;

// Shop words are the entry form's own (ｴﾙﾎﾞ, ﾎｯﾊﾟｰ, 接続口, 直部, 振れ, 返しシロ). Errors that only a fault of
// the program can raise share Internal, and the limits of the development lists share List_Full: each
// names where it arose, for support, since the user can only report them or simplify the item.
constexpr Tenkai_Text kTenkaiTexts[] = {
    {Tenkai_Msg::Internal, "展開処理の内部エラーです（{1}）。この単品のデータを添えてサポートへお知らせください。",
     "Internal development error ({1}). Please send this item's data to support."},
    {Tenkai_Msg::List_Full, "展開データが上限を超えました（{1}）。開口・リブ・分割の数を減らしてください。",
     "The development exceeds what it can hold ({1}). Reduce the openings, ribs or divisions."},
    {Tenkai_Msg::Not_Developed_Yet, "{1}はまだ展開できません。",
     "{1} is not developed yet."},
    {Tenkai_Msg::Shape_No_Row, "形状「{1}」が形状マスタにないため展開できません。",
     "The shape \"{1}\" is not in the shape master, so it cannot be developed."},
    {Tenkai_Msg::Sizes_Not_Developable, "{1}はこの寸法では展開できません。寸法を見直してください。",
     "{1} cannot be developed with these sizes. Please check the sizes."},
    {Tenkai_Msg::Beam_Bends, "{1}の{2}側の曲げがこの寸法では取れません。寸法を見直してください。",
     "The bends of {1} on side {2} cannot be formed with these sizes. Please check the sizes."},
    {Tenkai_Msg::Notch_Pitch, "ノッチのピッチ {1} mm が小さすぎます。",
     "The notch pitch of {1} mm is too small."},
    {Tenkai_Msg::BL5_Pattern6, "BL5面ﾎﾞｯｸｽの板取り6はまだ展開できません。",
     "Plate taking 6 of the BL five-face box cannot be developed yet."},
    {Tenkai_Msg::Collar_Outside_Face, "カラー {1}×{2}（控え {3}・{4}）がボックス面 {5}×{6} に収まらないため、別板にできません。",
     "The collar {1} x {2} set back {3} and {4} does not fit in the box face {5} x {6}, so it cannot be made as a separate plate."},
    {Tenkai_Msg::Opening_Across_Joint, "面{2}の開口{1}（{3}、X {4}、W {5}）が分割の継ぎ目にかかり、どの板からも切れません。",
     "Opening {1} of face {2} ({3} at X {4}, W {5}) crosses a joint between pieces and cannot be cut from any piece."},
    {Tenkai_Msg::BL6_Split_Pieces, "分割BL6面ﾎﾞｯｸｽは2枚以上に分けてください（{1}枚では奥の面が展開されません）。",
     "Divide the split BL six-face box into two pieces or more (with {1} the far wall is not developed)."},
    {Tenkai_Msg::BL6_Split_Return, "接続口1の返しシロが {1} です。分割BL6面ﾎﾞｯｸｽでは返しシロを0以上にしてください。",
     "The return margin of end 1 is {1}. A split BL six-face box needs a return margin of 0 or more."},
    {Tenkai_Msg::T_Outline_Open, "{1}の外形が閉じません。肩と脚の合計 {2} が長さ {3} と合わないか、両側の立上り {4} と {5} が違います。寸法を見直してください。",
     "The outline of {1} does not close: the shoulders and the stem make {2} against the length {3}, and the two sides rise {4} and {5}. Please check the sizes."},
    {Tenkai_Msg::Plate_Taking_None, "{1}に板取り{2}はありません。板取りを選び直してください。",
     "{1} has no plate taking {2}. Please choose the plate taking again."},
    {Tenkai_Msg::Corner_Angle, "接続口の角度 {1}° はカットできません。",
     "A connection corner of {1} degrees cannot be cut."},
    {Tenkai_Msg::Erubo_Plate_Kind, "ｴﾙﾎﾞの板「{1}」はまだ展開できません。",
     "The elbow plate \"{1}\" cannot be developed yet."},
    {Tenkai_Msg::Plate_Open, "{1}の板が閉じません（外形の終点が始点から {2}, {3} mm ずれます）。寸法を見直してください。",
     "A plate of {1} does not close (its contour ends {2}, {3} mm from its start). Please check the sizes."},
    {Tenkai_Msg::Two_Piece_Shape, "2枚取りにできるのは外ﾃｰﾊﾟｰと両ﾃｰﾊﾟｰのｴﾙﾎﾞだけです（{1}）。",
     "Only the outer and the double taper elbows are taken in two pieces, not {1}."},
    {Tenkai_Msg::Two_Piece_Heights, "2枚取りのﾃｰﾊﾟｰｴﾙﾎﾞは両側の高さをそろえてください（H1 {1}、H2 {2}）。",
     "A taper elbow in two pieces needs both heights equal (H1 {1}, H2 {2})."},
    {Tenkai_Msg::Drop_Arc_Division, "落ちｴﾙﾎﾞの外Rを均等に割れません。寸法を見直してください。",
     "The outer arc of the dropping elbow cannot be divided evenly. Please check the sizes."},
    {Tenkai_Msg::Drop_Sizes, "落ちｴﾙﾎﾞの板は外R・落ち・幅を0より大きくしてください。",
     "A dropping elbow plate needs an outer radius, a drop and widths above 0."},
    {Tenkai_Msg::Drop_No_Inner_Edge, "内角の落ちｴﾙﾎﾞは内側の直部がどちらも0のため、落ち {1} が取れません。",
     "The dropping elbow with a sharp inner corner has no inner straight to carry its drop of {1}."},
    {Tenkai_Msg::Drop_Round_Sizes, "R付きの落ちｴﾙﾎﾞの板は両方のR・幅・辺の長さ・落ちを0より大きくしてください。",
     "A dropping elbow plate with rounded corners needs both radii, both widths, both edge lengths and a drop above 0."},
    {Tenkai_Msg::Drop_Round_Arc, "落ちｴﾙﾎﾞの外R {1} を幅 {2} で割れません。",
     "The outer arc of radius {1} of the dropping elbow cannot be divided for a width of {2}."},
    {Tenkai_Msg::Drop_Legs_Short, "落ちｴﾙﾎﾞの板の直部が {1} になります。脚がテーパーより短くなっています。",
     "The dropping elbow plate has a straight of {1}: its legs are shorter than its tapers."},
    {Tenkai_Msg::Drop_Taper_No_Drop, "落ち内ﾃｰﾊﾟｰの板{1}に落ちがありません。",
     "The dropping inner taper plate {1} has no drop."},
    {Tenkai_Msg::Flat_Erubo_End_B, "{1}（{2}枚目）の平板は、向き「{3} {4}」ではB端が取れません。",
     "The flat plate of {1} (piece {2}) has no end-B edge for the direction {3} {4}."},
    {Tenkai_Msg::Ribs_Max, "{1}のリブが{2}本になります。入るのは{3}本までです。リブ間隔を見直してください。",
     "{1} needs {2} ribs; at most {3} fit. Please check the rib pitch."},
    {Tenkai_Msg::Arc_Band_Divisions, "円弧分割設定の{1}行目は分割数が{2}のため、直径 {3} の円弧を分割できません。円弧分割設定を見直してください。",
     "Row {1} of the arc-division settings has {2} divisions, so an arc of diameter {3} cannot be divided. Please check the arc-division settings."},
    {Tenkai_Msg::Arc_Band_None, "直径 {1} の円弧にあう円弧分割設定がありません。円弧分割設定を見直してください。",
     "No arc-division setting covers an arc of diameter {1}. Please check the arc-division settings."},
    {Tenkai_Msg::Arc_No_Sweep, "{1}°から{2}°の円弧に角度がありません。寸法を見直してください。",
     "An arc from {1} to {2} degrees has no sweep. Please check the sizes."},
    {Tenkai_Msg::Too_Many_Parts, "単品の分割は5つまでです（{1}）。",
     "An item has at most five parts, not {1}."},
    {Tenkai_Msg::Panels_Triangulate, "{1}の{2}側の面がこの寸法では取れません。寸法を見直してください。",
     "The panels of {1} on side {2} cannot be formed with these sizes. Please check the sizes."},
    {Tenkai_Msg::Hopper2_Plate1_Open, "2枚取りﾎｯﾊﾟｰの板1が閉じません。接続口1の W1＋H1＋W1 = {1} と接続口2の W2＋H2＋W2＋2×F1 = {2} をそろえてください。",
     "Plate 1 of the two-plate hopper does not close: W1 + H1 + W1 = {1} at end 1 against W2 + H2 + W2 + 2·F1 = {2} at end 2."},
    {Tenkai_Msg::Hopper2_Plate2_Open, "2枚取りﾎｯﾊﾟｰの板2が閉じません。H1（{1}）とH2（{2}）をそろえてください。",
     "Plate 2 of the two-plate hopper does not close: H1 = {1} differs from H2 = {2}."},
    {Tenkai_Msg::HopperR_Corner, "{1}の角{2}が実長で三角形にならず、板を平らに展開できません。寸法を見直してください。",
     "{1} cannot be laid flat: corner {2} is no triangle with its true lengths. Please check the sizes."},
    {Tenkai_Msg::HopperR_Offsets, "{1}の振れがマイナスです（F1 {2}、F2 {3}）。側板を展開できません。",
     "The offsets of {1} are below 0 (F1 {2}, F2 {3}): a side cannot be developed."},
    {Tenkai_Msg::HopperR_Collar, "{1}の接続口1の直部がカラー（{2}）より短くなっています。",
     "The straight run at end 1 of {1} is shorter than its collar ({2})."},
    {Tenkai_Msg::Collar_Span, "{1}の面{2}の内カラーが前・カラー・後で {3} となり、面幅 {4} を超えるため板が閉じません。",
     "The inner collar of face {2} of {1} spans {3} (lead, collar and tail) on a face {4} wide: the plate would not close."},
    {Tenkai_Msg::Kigutan_Bottom_Band, "4枚取りの{1}は下の帯が {2} になり、側辺が取れません。",
     "{1} in four plates has a bottom band of {2}: its plates would have no side edges."},
    {Tenkai_Msg::Kigutan_Open, "{1}が閉じません。上 {2} と振れ（{3}、{4}）の合計が下 {5} と合いません。",
     "{1} does not close: its top ({2}) and offsets ({3}, {4}) do not make up its bottom ({5})."},
    {Tenkai_Msg::Erubo_Pieces_Max, "{1}分割のｴﾙﾎﾞは展開できません。分割は{2}までです。",
     "An elbow of {1} pieces cannot be developed: {2} pieces at most."},
    {Tenkai_Msg::Sirent_Square_Inner, "{1}は内角のため分割できません（{2}枚目に内側の辺がなく、板が閉じません）。",
     "{1} with a square inner corner cannot be divided: piece {2} has no inner edge, so its plates would not close."},
    {Tenkai_Msg::Area_No_Value, "{1}の面積がこの寸法では計算できません。寸法を見直してください。",
     "The area of {1} cannot be computed with these sizes. Please check the sizes."},
    {Tenkai_Msg::SKan_Drop_Inner_Corner, "内角の{1}はR{2}がないため展開できません。",
     "{1} with an inner corner has no bend R{2}, so it cannot be developed."},
    {Tenkai_Msg::SKan_Curve, "{1}のS字が解けません。寸法を見直してください。",
     "The S curve of {1} cannot be solved. Please check the sizes."},
    {Tenkai_Msg::SKan_Rib_Half, "{1}のリブが割り付けられません。S字の片側に長さがありません。",
     "The ribs of {1} cannot be laid out: one half of the S curve has no length."},
    {Tenkai_Msg::Guru_End_Split, "ｸﾞﾙ巻き直管のツマ板分割「{1}」は設定にありません。",
     "The end-plate split {1} of a wrap-around straight duct is not a setting."},
    {Tenkai_Msg::Guru_End_Join, "ツマ板の繋ぎ位置「{1}」は設定にありません（角か中央）。",
     "The end-plate join {1} is neither at a corner nor at the centre."},
    {Tenkai_Msg::Marking_Plate_Beyond, "{1}の板 {2} にはマーキングが付けられません（1部品のマーキングは板 {3} まで）。分割数を減らしてください。",
     "Plate {2} of {1} cannot be marked: the marking of one part holds plates up to {3}. Please reduce the divisions."},
    {Tenkai_Msg::TKan_Top_Open, "{1}の天板が閉じません（終点が始点から横 {2}、縦 {3}）。幅・枝の長さ・振れを見直してください。",
     "The top plate of {1} does not close (its edges end {2} across and {3} along from its start). Please check the widths, branch lengths and offsets."},
    {Tenkai_Msg::Side_Pieces, "{1}の側板の長辺は1～3枚で取ります（{2}枚）。",
     "The side plate of {1} is taken in one to three pieces per long edge, not {2}."},
    {Tenkai_Msg::Side_No_End, "{1}（{2}枚目）の側板に接続口の辺がなく、板が閉じません。",
     "The side plate of {1} (piece {2}) has no connection edge: the plate would not close."},
    {Tenkai_Msg::Split_Side_No_Seam, "{1}の外R {2} の分割外側板に継ぎハゼがなく、2枚が閉じません。",
     "The split outer side plate of {1} with an outer radius of {2} has no joint seam: its two pieces would not close."},
    {Tenkai_Msg::End_Plate_Straights, "{1}のツマ板の直部 {2} と {3} が長さ {4} を超え、板が閉じません。",
     "The end plate of {1} has straights of {2} and {3} that overrun its length {4}: the plate would not close."},
    {Tenkai_Msg::Opening_Centre_Cut, "{1}の交差部の開口{2}がツマ板の中央の切れ目にかかり（{3}～{4}、中央 {5}）、どちらの板からも切れません。",
     "Opening {2} of the crossing part of {1} lies across the centre cut of its end plate ({3} to {4} against {5}): it cannot be cut from either piece."},
    {Tenkai_Msg::Side_Edges_Max, "{1}の側板の長辺の辺が多すぎます（{2}・{3}、{4}まで）。",
     "The side plate of {1} has {2} and {3} edges on its long sides: at most {4} fit."},
    {Tenkai_Msg::Side_Straights_Long, "{1}の側板の直部 {2} が長さ {3} より長く、長辺が取れません。",
     "The side plate of {1} has straights of {2}, longer than its length {3}: it has no long edges."},
    {Tenkai_Msg::Rib_Line_No_End, "曲がり側板のリブ線の端が決まりません（辺の角度 {1}°）。",
     "A rib line of the curved side plate has no end (edge angle {1} degrees)."},
    {Tenkai_Msg::Side_Piece_No_Edge, "{1}の側板の長辺{2}の{3}枚目に辺がなく、板が閉じません。",
     "Piece {3} of long edge {2} of the side plate of {1} has no edge: the plate would not close."},
    {Tenkai_Msg::Side_Negative, "{1}の側板の寸法がマイナス（{2}）になり、板が閉じません。",
     "A length of the side plate of {1} is below 0 ({2}): the plate would not close."},
    {Tenkai_Msg::Side_Widths_Open, "{1}の側板の幅が接続口2で {2}、接続口1で {3} となり、外形が閉じません。",
     "The side plate of {1} is {2} wide at end 2 and {3} at end 1: its contour would not close."},
    {Tenkai_Msg::Side_No_Bottom, "{1}（{2}枚目）の側板はこの向きでは底辺が取れず、板が閉じません。",
     "The side plate of {1} (piece {2}) has no bottom edge for its direction: the plate would not close."},
    {Tenkai_Msg::Hari_Collar_Long, "{1}の接続口{2}側の第1列のカラーが直部より長くなっています。",
     "The collar of line 1 at end {2} of {1} is longer than its run."},
    {Tenkai_Msg::Hari_Straights_Long, "{1}の接続口{2}側の第2列の直部の合計が長すぎます。",
     "The straights of line 2 at end {2} of {1} are longer than their run."},
    {Tenkai_Msg::Hari_Collar_No_Drop, "{1}の接続口{2}側の第2列にカラーがありますが落ちがありません。",
     "The collar of line 2 at end {2} of {1} has no drop."},
    {Tenkai_Msg::Hari_Skew_No_Collar, "{1}は接続口{2}側が斜めで第1列のカラーがないため、面の角が取れません。",
     "{1}: the skewed end {2} without the collar of line 1 has no panel corners."},
    {Tenkai_Msg::Hari_Bottom_No_Drop, "{1}の底板にカラーがありますが落ちがありません。",
     "The bottom plate of {1} has a collar without its drop."},
    {Tenkai_Msg::Negative_Straight_Or_Drop, "{1}の直部か落ちにマイナスの寸法があります。",
     "{1} has a straight or a drop below 0."},
    {Tenkai_Msg::Negative_Drop_Radius_Straight, "{1}の落ち・R・端の直部にマイナスの寸法があります。",
     "{1} has a drop, a radius or an end straight below 0."},
    {Tenkai_Msg::Negative_End_Straight, "{1}の端の直部にマイナスの寸法があります。",
     "{1} has an end straight below 0."},
    {Tenkai_Msg::Negative_Inner_Radius, "{1}の内側のRにマイナスの寸法があります。",
     "{1} has an inner radius below 0."},
    {Tenkai_Msg::Negative_Outer_Radius, "{1}の外側のRにマイナスの寸法があります。",
     "{1} has an outer radius below 0."},
    {Tenkai_Msg::Hari_Side2_Sharp_90, "{1}の2側は両端の曲げが角で辺が2つ、側面の角度がどちらも90°のため割り付けられません。",
     "Side 2 of {1} has two edges with both end bends sharp and both side angles 90: it cannot be laid out."},
    {Tenkai_Msg::Hari_Side2_Sharp_Not90, "{1}の2側は両端の曲げが角で辺が2つ、側面の角度がどちらも90°でないため割り付けられません。",
     "Side 2 of {1} has two edges with both end bends sharp and both side angles other than 90: it cannot be laid out."},
    {Tenkai_Msg::UKan_Inner_Radii, "{1}の内側の曲げ R1 {2} と R3 {3} の組み合わせでは側板が割り付けられません。",
     "The inner turn radii R1 {2} and R3 {3} of {1} give no side-plate layout."},
    {Tenkai_Msg::UKan_Middle_Negative, "{1}は両方の曲げにRがなく、中間の長さがマイナスになります。",
     "Both turns of {1} have no arc and its middle length is below 0."},
    {Tenkai_Msg::Sirent_Div_Along_Diagonal, "分割した{1}の{2}枚目：分割線が内側の斜辺と重なります。",
     "Piece {2} of the divided {1}: its division line runs along the inner diagonal."},
    {Tenkai_Msg::SKan_Run_Too_Long, "{1}の長さ {2} が{3}側のRで曲がれる範囲（{4}）を超えています。",
     "The run {2} of {1} is longer than side {3}'s arcs can turn ({4})."},
    {Tenkai_Msg::SKan_No_Offset, "{1}は振れ F1 と F2 をどちらも0以外にしてください。",
     "{1} needs both offsets F1 and F2 other than 0."},
    {Tenkai_Msg::SKan_No_Tangent, "{1}の角がRの内側に入り、接線の直部が取れません。寸法を見直してください。",
     "A corner of {1} lies inside its arc: there is no tangent straight. Please check the sizes."},
    {Tenkai_Msg::Slope_Cut_Zero, "ハゼカットの勾配カットサイズ（{1}側）が0のため、角度のある接続口の角（{2}°）がカットできません。勾配カットサイズを1以上にしてください。",
     "The slope cut size of the seam cuts ({1} side) is 0, so a connection corner of {2} degrees cannot be cut. Set the slope cut size to 1 or more."},
    {Tenkai_Msg::Kigutan_Fure_Collar, "{1}は内ﾋｮｯﾄｺで接続できません（カラーの寸法がありません）。内ﾋｮｯﾄｺの振れ付き器具短管は「器具短管ﾌﾚ内ﾋｮｯﾄｺ」で入力してください。",
     "{1} cannot be joined 内ﾋｮｯﾄｺ (it has no collar sizes). Enter an offset fixture stub with an inner collar as 器具短管ﾌﾚ内ﾋｮｯﾄｺ."},
    {Tenkai_Msg::Kakumaru_Layout, "{1}の板取り {2} は1枚取り・2枚取り・4枚取り中・4枚取り角（1～4）のどれでもないため展開できません。",
     "The plate layout {2} of {1} is none of one piece, two pieces, four pieces cut mid-side, four pieces cut at the corners (1 to 4), so it cannot be developed."},
    {Tenkai_Msg::Kakumaru_Negative, "{1}の{2}が {3} とマイナスのため展開できません。0以上にしてください。",
     "{2} of {1} is {3}, below 0, so it cannot be developed. Set it to 0 or more."},
    {Tenkai_Msg::Kakumaru_Mark_Side, "{1}の円弧の目印が付けられません（弦の向き {2}, {3}）。この単品のデータを添えてサポートへお知らせください。",
     "The small mark on the round edge of {1} cannot be placed (chord {2}, {3}). Please send this item's data to support."},
    {Tenkai_Msg::S90_Rise_Straights, "{1}の脚{2}の内側と外側の直線（{3} と {4}）が合わないため、勾配のある天地板を展開できません。寸法を見直してください。",
     "The inner and outer straights of leg {2} of {1} ({3} and {4}) do not match, so its rising top or bottom plate cannot be developed. Please check the sizes."},
    {Tenkai_Msg::S90_Rise_Radius, "{1}の曲がり{2}の外側のR {3} が内側のR＋幅 {4} より大きいため、勾配のある天地板を展開できません。寸法を見直してください。",
     "The outer radius {3} of bend {2} of {1} is larger than its inner radius plus the width, {4}, so its rising top or bottom plate cannot be developed. Please check the sizes."},
    {Tenkai_Msg::S90_Rise_Arc, "{1}の曲がり{2}の外側の円弧が {3} と30以下のため、勾配のある天地板を展開できません。Rを大きくしてください。",
     "The outer arc of bend {2} of {1} is {3}, 30 or less, so its rising top or bottom plate cannot be developed. Please take a larger radius."},
    {Tenkai_Msg::Size_Sum_Mismatch, "{1}の{2}が {3} で、{4} の {5} と合わないため外形が閉じません。寸法を見直してください。",
     "{2} of {1} is {3}, not {4} = {5}, so its outline does not close. Please check the sizes."},
    {Tenkai_Msg::Size_Below_Zero, "{1}の{2}が {3} で0より小さいため展開できません。{2}を0以上にしてください。",
     "{2} of {1} is {3}, below 0, so it cannot be developed. Set {2} to 0 or more."},
    {Tenkai_Msg::Kahen_Plate_Kind, "{1}の天板・地板は内R {2}、外R {3}、落ち {4} の組み合わせでは展開できません。寸法を見直してください。",
     "The top and bottom plates of {1} cannot be developed with inner radius {2}, outer radius {3} and drop {4}. Please check the sizes."},
    {Tenkai_Msg::Kahen_Inner_No_Straight, "{1}は内角で内側の直部がどちらも0のため、内側の側板が取れません。寸法を見直してください。",
     "{1} has a sharp inner corner and no inner straight: its inner side plate has no edge. Please check the sizes."},
    {Tenkai_Msg::Kahen_Two_Pieces, "{1}は2分割の寸法が決まっていないため、2分割では展開できません。",
     "{1} cannot be developed in two pieces: the sizes of its pieces are not defined."},
    {Tenkai_Msg::Kahen_Division_Inner, "{1}は2分割では展開できません。分割{2}の内側の辺が {3} mm で、{4} mm 以上要ります。分割なしにするか寸法を見直してください。",
     "{1} cannot be developed in two pieces: the inner edge of piece {2} is {3} mm and needs {4} mm at least. Develop it undivided or check the sizes."},
    {Tenkai_Msg::Kahen_Division_Outer, "{1}は2分割では展開できません。分割{2}の外側の辺が {3} mm で、{4} mm 以上要ります。分割なしにするか寸法を見直してください。",
     "{1} cannot be developed in two pieces: the outer edge of piece {2} is {3} mm and needs {4} mm at least. Develop it undivided or check the sizes."},
    {Tenkai_Msg::Box_Radius_Negative, "{1}の角の半径{2}がサイズ補正（{3}）で {4} とマイナスになるため、ツマ板が展開できません。寸法を見直してください。",
     "The corner radius {2} of {1} comes to {4} after the size correction of {3}, below 0, so its band cannot be developed. Please check the sizes."},
    {Tenkai_Msg::Hopper_Straights_Long, "{1}の直部 S1 {2} と S2 {3} の合計が長さ L1 {4} を超え、天板・地板と側板が閉じません。寸法を見直してください。",
     "The straights S1 {2} and S2 {3} of {1} add up to more than its length L1 {4}: its plates would not close. Please check the sizes."},
    {Tenkai_Msg::Hopper_Widths_Open, "{1}の幅 W1 {2} と W2 {3} の差が振れ F1 {4} と F2 {5} の和と合わず、天板・地板が閉じません。寸法を見直してください。",
     "The widths W1 {2} and W2 {3} of {1} differ by other than its offsets F1 {4} and F2 {5} together: its top and bottom plates would not close. Please check the sizes."},
    {Tenkai_Msg::Kakudo_Drop_Too_Long, "{1}の落ちのある天板・地板は外側の長さ {2}、内側の長さ {3} が長すぎるため分割できません（外側は19998、内側は9999まで）。",
     "The dropping top or bottom plate of {1} cannot be divided: its outer side is {2} and its inner side {3} long (at most 19998 and 9999)."},
    {Tenkai_Msg::Koubai_Slope_Code, "{1}の勾配方向 {2} では展開できません。勾配方向を右上・右・右下・左下・左・左上から選んでください。",
     "{1} cannot be developed with the slope direction {2}. Choose up-right, right, down-right, down-left, left or up-left."},
    {Tenkai_Msg::Koubai_Inner_Radius, "{1}の内R {2} では天板が展開できません。内Rは1（内直）か1より大きい値にしてください。",
     "The top plate of {1} cannot be developed with the inner radius {2}. Set the inner radius to 1 (straight inner side) or above 1."},
    {Tenkai_Msg::Kakudo_Drop_Points_Full, "{1}の天板・地板は一辺の分割点が {2} 点となり、25点を超えるため展開できません。寸法を見直してください。",
     "The top or bottom plate of {1} would need {2} division points on one side, more than 25, so it cannot be developed. Please check the sizes."},
    {Tenkai_Msg::Koubai_Chamfer_Short, "{1}の天板は内側の直線 {2} が短く、中間の三角形が取れないため展開できません。寸法を見直してください。",
     "The top plate of {1} cannot be developed: its straight inner side {2} is too short to close the middle triangle. Please check the sizes."},
    {Tenkai_Msg::Maru_Pieces_Range, "{1}のﾋﾟｰｽ数 {2} では展開できません。ﾋﾟｰｽ数は1から8までです。",
     "{1} cannot be developed with {2} pieces. A round elbow has 1 to 8 pieces."},
    {Tenkai_Msg::Maru_No_Layout, "{1}は{2}が {3} のため板取りが決まらず、展開できません。{2}を見直してください。",
     "{1} has no layout for {2} {3}, so it cannot be developed. Please check {2}."},
    {Tenkai_Msg::Naikyou_Body_None, "{1}の直寸法（{2}、{3}）が長さ{4}以上のため、本体が残らず展開できません。寸法を見直してください。",
     "The straight lengths ({2}, {3}) of {1} take up its whole length {4}, so no body is left to develop. Please check the sizes."},
    {Tenkai_Msg::Tankan_Itadori_None, "{1}の短管板取 {2} は1、2、4のいずれでもないため、短管を展開できません。短管板取を見直してください。",
     "The short-pipe plate taking {2} of {1} is not 1, 2 or 4, so the short pipe cannot be developed. Please check it."},
    {Tenkai_Msg::Jingasa_Seams_Fit, "{1}の繋ぎハゼ（S側 {2}、W側 {3}）が展開の隙間に収まりません（ハゼの端が板の外に出るか、両側のハゼが重なります）。繋ぎハゼを狭くしてください。",
     "The joining seams of {1} (S side {2}, W side {3}) do not fit in the gap of the development: a seam end lies outside the plate or the two seams overlap. Please make the joining seams narrower."},
    {Tenkai_Msg::Koubai_Erubo_Slope_Code, "{1}の勾配方向 {2} では展開できません。勾配方向を選び直してください。",
     "{1} cannot be developed with the slope direction {2}. Please choose the slope direction again."},
    {Tenkai_Msg::Koubai_Erubo_Outer_Straight, "{1}の接合{2}側の外側の直線が {3} となるため展開できません。R2と寸法を見直してください。",
     "{1} cannot be developed: the outer straight at end {2} would be {3}. Please check R2 and the sizes."},
    {Tenkai_Msg::Koubai_Erubo_Inner_Straight, "{1}の接合{2}側の内側の直線が {3} となるため展開できません。R1と寸法を見直してください。",
     "{1} cannot be developed: the inner straight at end {2} would be {3}. Please check R1 and the sizes."},
    {Tenkai_Msg::Koubai_Erubo_Radius_Zero, "{1}の勾配の付いた天板・地板は{2}が0のため展開できません。{2}を見直してください。",
     "The rising top or bottom plate of {1} cannot be developed with {2} of 0. Please check {2}."},
    {Tenkai_Msg::Tuma_Pieces, "{1}のﾂﾏ板分割 {2} は0、1、2のいずれでもないため、側板を展開できません。ﾂﾏ板分割を見直してください。",
     "The end-plate division {2} of {1} is not 0, 1 or 2, so its side strip cannot be developed. Please check it."},
    {Tenkai_Msg::Tuma_Pieces_Three, "{1}のﾂﾏ板分割 {2} は0、1、2、3のいずれでもないため、段付きの側板を展開できません。ﾂﾏ板分割を見直してください。",
     "The end-plate division {2} of {1} is not 0, 1, 2 or 3, so its stepped wall cannot be developed. Please check it."},
    {Tenkai_Msg::Maru_Ikei_Pieces_Angle, "{1}はﾋﾟｰｽ数 {2}、角度 {3} では継ぎ目が決まらず展開できません。角度90未満はﾋﾟｰｽ数3、90以上は3から7にしてください。",
     "{1} cannot be developed with {2} pieces at a bend of {3}: its joints are not defined. Below 90 it takes 3 pieces, from 90 up 3 to 7."},
    {Tenkai_Msg::Maru_Branch_Outside, "{1}の枝管（径 {2}、位置 {3}）が主管（径 {4}）からはみ出すため展開できません。寸法を見直してください。",
     "The branch of {1} (diameter {2} at {3}) reaches outside the main pipe (diameter {4}), so it cannot be developed. Please check the sizes."},
    {Tenkai_Msg::Box_Body_Pattern, "{1}の本体の分割 {2} は1、2A、2B、4のいずれでもないため、本体を展開できません。分割を選び直してください。",
     "The body division {2} of {1} is not 1, 2A, 2B or 4, so its body cannot be developed. Please choose the division again."},
    {Tenkai_Msg::Notches_None, "{1}はF2 {2}、F3 {3} でどちらの切欠きもないため、側板の長さが決まらず展開できません。F2かF3を見直してください。",
     "{1} has no notch with F2 {2} and F3 {3}, so its side strip has no length and it cannot be developed. Please check F2 and F3."},
    {Tenkai_Msg::Koubai_Plate_Not_Laid, "{1}の{2}枚目の板は寸法どおりの実長で三角形が閉じないため展開できません。寸法を見直してください。",
     "Plate {2} of {1} cannot be developed: its true lengths do not close its triangles. Please check the sizes."},
    {Tenkai_Msg::Maru_HKan_Sizes, "{1}の{2} {3} が{4} {5} より大きく、管どうしが交わらないため展開できません。寸法を見直してください。",
     "{1} cannot be developed: {2} {3} is larger than {4} {5}, so the pipes do not meet. Please check the sizes."},
    {Tenkai_Msg::Maru_TY_Bend_Long, "{1}はF2 {2}、F4 {3}に対して曲げ半径R1 {4}が大きく、枝管の直部がマイナスになるため展開できません。寸法を見直してください。",
     "{1} cannot be developed: with F2 {2} and F4 {3} the bend radius R1 {4} leaves a straight part of the branch shorter than nothing. Please check the sizes."},
    {Tenkai_Msg::Maru_Flange_Margin, "{1}のフランジ板の開口がC2 {2}とT管開口補正ｻｲｽﾞ {3}では板の縁にかかるため展開できません。C2をT管開口補正ｻｲｽﾞの半分より大きくしてください。",
     "The opening of the flange plate of {1} reaches the plate's edge with C2 {2} and opening correction {3}, so it cannot be developed. Make C2 larger than half the correction."},
};

// Being consteval, this runs only while compiling and costs nothing at run time. It proves that
// row i holds the id with value i, which lets Tenkai_Msg_Text index the table without a search.
// The enum therefore has to count up from 0 without gaps in the order of the rows.
consteval bool Rows_In_Enum_Order() {
  for (std::size_t i = 0; i < std::size(kTenkaiTexts); ++i) {
    // The first row out of place ends the check. If List_Full stood before Internal, row 0 would
    // hold the value 1 and the result would be false. A row left out in the middle is caught as
    // well, because the row after it moves up to an index one below its own id. A row entered
    // twice fails at its second copy.
    if (static_cast<std::size_t>(kTenkaiTexts[i].id) != i) return false;
  }
  // Getting here shows only that the rows present are in order. Rows missing at the very end go
  // unnoticed by this loop, since it runs over the table and not over the enum; the size assertion
  // covers that case.
  return true;
}
// A new enumerator placed in the middle of the enum needs its row at the same position in
// kTenkaiTexts, otherwise the build stops here. Without this stop, the ids after that point would
// show their neighbour's text, with placeholders filled from values meant for another sentence.
static_assert(Rows_In_Enum_Order());
// Completes the order check: with rows 0 to n-1 in order and n equal to the last value plus 1, no
// id up to Tenkai_Msg_Last lacks a row. This relies on Tenkai_Msg_Last standing for the highest
// enumerator, so it has to move along when an id is appended to the end of the enum.
static_assert(std::size(kTenkaiTexts) == static_cast<std::size_t>(Tenkai_Msg_Last) + 1);

// Uses the same row layout and placeholder rules as kTenkaiTexts. In Too_Few_Sizes the order of
// the two counts matters: {2} is how many sizes the sketch reads and {3} how many it was given.
// The values "A", "8", "6" give "The sketch of A cannot be drawn: it reads 8 sizes and was handed
// 6."
constexpr Error_Text<Figure_Msg> kFigureTexts[] = {
    {Figure_Msg::Not_Installed, "{1}の寸法図が組み込まれていないため描けません。サポートへお知らせください。",
     "The sketch of {1} is not installed, so it cannot be drawn. Please tell support."},
    {Figure_Msg::Too_Few_Sizes, "{1}の寸法図を描けません（寸法{2}個のところ{3}個しか渡されていません）。この単品のデータを添えてサポートへお知らせください。",
     "The sketch of {1} cannot be drawn: it reads {2} sizes and was handed {3}. Please send this item's data to support."},
};
// Compares only the number of rows, not their order; Figure_Msg_Text tests the id of the row
// itself. The count hangs on Too_Few_Sizes being the last enumerator. When an id is added after
// it, name the new one here and add its row: an enumerator added alone still compiles, and its
// lookup then returns an empty string.
static_assert(std::size(kFigureTexts) == static_cast<std::size_t>(Figure_Msg::Too_Few_Sizes) + 1);

// Copies the text and swaps each {n} for values[n - 1], counting from 1. With "{1} has no plate
// taking {2}." and the values "A" and "7" the result is "A has no plate taking 7." A number may
// occur twice, as {2} does in Size_Below_Zero, and values that no placeholder names are ignored.
// The values go in as they are, so rounding and number format are the caller's job.
std::string Insert_Values(std::string_view text, const std::vector<std::string>& values) {
  std::string out;
  // Walks the template and never the output. A value that itself contains braces, such as a shape
  // name with "{2}" in it, is therefore copied literally and not expanded again. The walk goes
  // byte by byte; in UTF-8 this cannot split a Japanese character wrongly, because the byte of a
  // brace never occurs inside a multibyte character.
  for (std::size_t i = 0; i < text.size(); ++i) {
    // For an ordinary character close is set to npos without searching, so one test below covers
    // both plain text and an opening brace that has no closing one.
    const std::size_t close = text[i] == '{' ? text.find('}', i) : std::string_view::npos;
    // A brace that is never closed counts as plain text and is copied, so the rest of the sentence
    // still appears. The loop then moves on by one character as usual.
    if (close == std::string_view::npos) {
      out += text[i];
      continue;
    }
    // Takes the characters between the braces: for "{12}" at i = 5, close is 8 and the substring
    // starts at 6 with length 2, giving 12. std::stoul throws std::invalid_argument when no number
    // stands there, as in "{}" or "{x}", and the exception leaves through the public functions.
    // Table texts must therefore keep a closed pair of braces for numbers only.
    const std::size_t n = std::stoul(std::string(text.substr(i + 1, close - i - 1)));
    // The lower bound comes first because n is unsigned: for {0}, n - 1 would wrap round to a huge
    // index. A number above the count of values inserts nothing, and the placeholder still
    // disappears. With a single value, "{1} is {3}" becomes "A is ", so a caller that passes too
    // few values gets a sentence with a hole and no error.
    if (n >= 1 && n <= values.size()) out += values[n - 1];
    // Leaves i on the closing brace, and the ++i of the loop then steps past it. For "{1}" at the
    // start, i goes from 0 to 2 and the next character read is at 3. Without this line the digits
    // and the closing brace would be copied after the value.
    i = close;
  }
  return out;
}

}  // namespace

// The caller must give the values in the order of the placeholder numbers of that id's row,
// already formatted as text. The result is a new string that shares nothing with the table or with
// the values.
std::string Tenkai_Msg_Text(Tenkai_Msg id, const std::vector<std::string>& values) {
  // The conversion to an unsigned type lets one comparison cover both ends of the range: an id
  // made from a negative number would become a very large row and fail the test below.
  const auto row = static_cast<std::size_t>(id);
  // An enum variable can hold a number that has no enumerator, for instance after a cast from an
  // integer, so the bound is tested before the table is read. The id in the row needs no second
  // look here, because the compile-time check has already fixed the order. Callers should expect
  // an empty string in this case, not an exception.
  if (row >= std::size(kTenkaiTexts)) return {};
  // UI_Language is read at each call, so a change of language affects the next message, while
  // strings returned earlier keep the language they were built in.
  return Insert_Values(UI_Language == "英語" ? kTenkaiTexts[row].text_en : kTenkaiTexts[row].text_ja, values);
}

// Works like Tenkai_Msg_Text on the smaller table, but confirms the row at run time because no
// order assertion guards kFigureTexts.
std::string Figure_Msg_Text(Figure_Msg id, const std::vector<std::string>& values) {
  const auto row = static_cast<std::size_t>(id);
  // The order of the two tests matters: the row is read only once it is known to exist. The second
  // test catches rows in the wrong order. If the two rows were swapped, Not_Installed would find
  // the id Too_Few_Sizes at row 0 and return an empty string, not the wrong sentence.
  if (row >= std::size(kFigureTexts) || kFigureTexts[row].id != id) return {};
  // The comparison with 英語 has to stay the same as in Tenkai_Msg_Text, otherwise development
  // errors and sketch errors could appear in different languages under one setting.
  return Insert_Values(UI_Language == "英語" ? kFigureTexts[row].text_en : kFigureTexts[row].text_ja, values);
}

}  // namespace mrx6
