/*
 * Sets the fixed starting look of the block duct entry form: captions, places, sizes and which
 * controls begin hidden. The header's member initialisers have already created each control on its
 * parent, so the constructor only sets properties, working from the left column over the job
 * header and sketch to the two settings columns. Sketch controls mostly start hidden at a common
 * spot, because their final places depend on the item being entered. Nothing here fills a combo or
 * attaches a handler.
 */
#include "mrx6/forms/input_blk_k_f.h"

#include <array>
#include <string>

namespace mrx6 {

namespace {

// A frame with one combo or text box across it.
void One_Box_Frame(vb::Frame& frame, const char* caption, vb::Control& box, double left, double top, double width) {
  // The box is placed in the frame's own coordinates with a margin of 120 on both sides: a frame
  // 3800 wide gets a box 3560 wide.
  frame.Caption = caption;
  frame.Move(left, top, width, 650);
  box.Move(120, 260, width - 240, 300);
}

}  // namespace

Input_Blk_K_F_Form::Input_Blk_K_F_Form() {
  Caption = "角ﾌﾞﾛｯｸ入力";
  Move(0, 0, 17500, 10800);

  // Left column: item numbers, kind buttons, actions.
  Frame2.Caption = "単品No.";
  Frame2.Move(120, 120, 2400, 750);
  TB_TanpinNbr1.Move(120, 300, 900, 330);
  Label3.Caption = "-";
  Label3.Move(1080, 340, 150, 250);
  TB_TanpinNbr2.Move(1290, 300, 900, 330);
  static constexpr std::array<const char*, 6> kinds = {"エルボ １", "エルボ ２", "エルボ ３", "S　管", "直　管", "予備"};
  // Button k takes word k, so the order of the words fixes which index means which kind. Tops step
  // by 520 for a height of 450, leaving gaps of 70; the last button runs from 3600 to 4050.
  for (int16_t k = 0; k <= 5; ++k) {
    CB_Blk_K[k].Caption = kinds[static_cast<std::size_t>(k)];
    CB_Blk_K[k].Move(120, 1000 + k * 520, 2400, 450);
  }
  CB_Out.Caption = "登録";
  CB_Out.Move(120, 7050, 2400, 600);
  CB_Print.Caption = "印刷(&P)";
  CB_Print.Move(120, 7750, 2400, 450);
  CB_Print_Pin.Caption = "単品ﾘｽﾄ(&L)";
  CB_Print_Pin.Move(120, 8300, 2400, 450);
  CB_ReDel.Caption = "リスト表示・削除";
  CB_ReDel.Move(120, 8850, 2400, 450);
  CB_Cancel.Caption = "戻る";
  CB_Cancel.Move(120, 9400, 2400, 450);

  // Job header above the sketch.
  One_Box_Frame(Frame1[0], "仕様", TB_Siyo, 2700, 120, 3800);
  LB_Keitou[0].Caption = "系統";
  LB_Keitou[0].Move(6700, 200, 700, 300);
  LB_Keitou[1].Move(7450, 200, 2000, 300);
  Label1[1].Caption = "現場名";
  Label1[1].Move(6700, 560, 700, 300);
  L_BName.Move(7450, 560, 4800, 300);
  Label2[1].Caption = "物件No";
  Label2[1].Move(9600, 200, 700, 300);
  L_BCode.Move(10350, 200, 1900, 300);

  // The sketch and what stands on it.
  Pic1.Move(2700, 950, 9600, 9000);
  Pic1.BackColor = vb::vbWhite;
  // This covers every element, 13 and 99 included, so the quantity box must be placed and shown
  // after this loop or it would be hidden again.
  for (vb::TextBox& box : Size) {
    box.Move(360, 120, 615, 300);
    box.Visible = false;
  }
  static constexpr std::array<const char*, 13> symbols = {"W1", "H1", "W2", "H2", "F1", "F2", "L1",
                                                          "L2", "R1", "R2", "S1", "S2", "C1"};
  // Stops at 12 because the label indexes jump from there to 22 and 99; the symbol table has
  // exactly these 13 entries.
  for (int16_t k = 0; k <= 12; ++k) {
    LabelN[k].Caption = symbols[static_cast<std::size_t>(k)];
    LabelN[k].Move(120, 120, 400, 250);
    LabelN[k].Visible = false;
  }
  // The quantity box stays at the foot of the sketch for every kind.
  LabelN[22].Caption = "数量";
  // The quantity's label is 22 while its box is 13, so the two cannot be paired by equal index.
  LabelN[22].Move(120, 8500, 600, 250);
  Size[13].Move(760, 8450, 615, 300);
  Size[13].Visible = true;
  LabelN[99].Caption = "99";
  LabelN[99].Visible = false;
  Size[99].Visible = false;
  for (vb::Label& sign : Fugou) {
    sign.Caption = "×";
    sign.Move(0, 0, 200, 250);
    sign.Visible = false;
  }
  for (int16_t n = 0; n <= 39; ++n) {
    LB_Number[n].Caption = std::to_string(n + 1);
    LB_Number[n].Move(0, 0, 400, 300);
    LB_Number[n].Visible = false;
  }
  // Frame k's number label and length label, as the frames hold them.
  static constexpr std::array<int16_t, 3> number_of_frame = {1, 0, 2};
  for (int16_t k = 0; k <= 2; ++k) {
    vb::Frame& frame = F_Tankan[k];
    frame.Caption = "No.     L寸法";
    frame.Move(7900, 120 + k * 760, 1600, 700);
    frame.Visible = false;
    // The labels were created on the sketch; changing the container makes the places below count
    // from the frame's corner. For k = 0 the frame at top 120 takes number label 1 and length
    // label 0.
    vb::Label& number = LB_TanNbr[number_of_frame[static_cast<std::size_t>(k)]];
    number.Container = &frame;
    number.Move(120, 300, 400, 300);
    LB_Tan_L[k].Container = &frame;
    LB_Tan_L[k].Move(600, 300, 900, 300);
  }

  // Settings, two columns right of the sketch.
  const double a = 12450, b = 14900, w = 2350;
  F_Teppan.Caption = "鉄板";
  F_Teppan.Move(a, 950, w, 1000);
  Label12[0].Caption = "材質";
  Label12[0].Move(120, 260, 600, 250);
  CB_Tepp_Zai.Move(750, 230, w - 870, 300);
  Label12[1].Caption = "板厚";
  Label12[1].Move(120, 600, 600, 250);
  CB_Tepp_Size.Move(750, 570, w - 870, 300);
  One_Box_Frame(Frame1[1], "ハゼ", CB_Haze, a, 2010, w);
  // Index 3 stands above index 2 under the same caption; the upper one holds the combo, the lower
  // one the text box.
  One_Box_Frame(Frame1[3], "リブ", CB_Lib, a, 2720, w);
  One_Box_Frame(Frame1[2], "リブ", TB_Lib, a, 3430, w);
  F_Siel.Caption = "シール";
  F_Siel.Move(a, 4140, w, 1400);
  LB_Siel[0].Caption = "材質";
  LB_Siel[0].Move(120, 260, 600, 250);
  TB_Siel.Move(750, 230, w - 870, 300);
  LB_Siel[1].Caption = "場所";
  LB_Siel[1].Move(120, 620, 600, 250);
  // The three places in one row, each as wide as its word beside the mark and the gap after it.
  static constexpr std::array<const char*, 3> places = {"ﾊｾﾞ", "ｱﾝｸﾞﾙ", "ﾘﾍﾞｯﾄ"};
  // Each left edge is the previous left plus its width plus 20: 120 + 600 + 20 = 740, then 740 +
  // 750 + 20 = 1510.
  static constexpr std::array<double, 3> place_left = {120, 740, 1510}, place_width = {600, 750, 750};
  for (std::size_t k = 0; k < 3; ++k) {
    Chk_Siel[static_cast<int16_t>(k)].Caption = places[k];
    Chk_Siel[static_cast<int16_t>(k)].Move(place_left[k], 950, place_width[k], 300);
  }
  One_Box_Frame(Frame4, "自由文字", TB_YobiNo, a, 5600, w);

  F_Choku_Size.Caption = "直管サイズ";
  F_Choku_Size.Move(b, 950, w, 1000);
  Label4[0].Caption = "板寸法";
  Label4[0].Move(120, 260, 700, 250);
  CB_Choku_Size.Move(850, 230, w - 970, 300);
  Label4[1].Caption = "サイズ";
  Label4[1].Move(120, 600, 700, 250);
  TB_Choku_Size.Move(850, 570, w - 970, 300);
  One_Box_Frame(F_Tankan_Size, "短管最小Ｌ寸法", CB_Tankan_Size, b, 2010, w);
  F_Nobi.Caption = "ﾀﾞｸﾄ伸び設定";
  F_Nobi.Move(b, 2720, w, 650);
  CB_Nobi.Move(120, 260, 1300, 300);
  // The fourth element of the length labels serves as a unit text here, which is why the
  // short-piece loop stops at 2.
  LB_Tan_L[3].Container = &F_Nobi;
  LB_Tan_L[3].Caption = "mm/本";
  LB_Tan_L[3].Move(1500, 290, 750, 250);
  F_Kouhou.Caption = "接合設定";
  F_Kouhou.Move(b, 3430, w, 1400);
  static constexpr std::array<const char*, 3> joint_heads = {"接合工法", "鋼材ｻｲｽﾞ", "鋼材材質"};
  // Three separate combos, listed in the order of the headings so that one index places both
  // halves of a row.
  vb::ComboBox* joint_boxes[] = {&CB_Kouhou, &CB_Angle_Size, &CB_Angle_Zai};
  for (int16_t k = 0; k < 3; ++k) {
    Label5[k].Caption = joint_heads[static_cast<std::size_t>(k)];
    Label5[k].Move(120, 280 + k * 360, 850, 250);
    joint_boxes[k]->Move(1000, 250 + k * 360, w - 1120, 300);
  }
}

}  // namespace mrx6
