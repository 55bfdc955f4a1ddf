// Puts the elbow family's figures into the dispatcher's figure table under their exact shape names, so
// that the elbow checks reach them through Call_Figure.
#pragma once

namespace mrx6 {

// ｴﾙﾎﾞ; 内ﾃｰﾊﾟｰｴﾙﾎﾞ, 外ﾃｰﾊﾟｰｴﾙﾎﾞ, 両ﾃｰﾊﾟｰｴﾙﾎﾞ; 消音ｴﾙﾎﾞ内Ｒ, 消音ｴﾙﾎﾞ内角, 消音ｴﾙﾎﾞ_内ﾃｰﾊﾟｰ;
// 可変ｴﾙﾎﾞ_半径, 可変ｴﾙﾎﾞ_内, 可変ｴﾙﾎﾞ_芯, 可変ｴﾙﾎﾞ_高さ, 可変ｴﾙﾎﾞ_対角.
void Register_Elbow_Figures();

}  // namespace mrx6
