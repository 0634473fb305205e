#pragma once

// The look the main window's files share: the faces and the colours that the
// control table sets and the window changes later (the status line's face,
// the cursor's ground).

#include <QColor>
#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>

namespace tholex {

// The client area of the window: an outer size of 642 x 500 with the frame
// and caption of the desktop the window was laid out for.
inline constexpr QSize kClientSize(634, 466);

// The board's 7 by 6 cells of 72 pixels, from (8, 8).
inline constexpr QRect kBoardArea(8, 8, 7 * 72, 6 * 72);
inline constexpr int kCellPixels = 72;

// The desktop's font at a pixel size, in the family when one is given.
QFont PixelFont(int pixels, const QString& family = {});

// The narrow controls of the right-hand panel: a condensed face of the
// desktop's sans-serif at the same pixel size, so that their captions fit.
QFont PanelFont(int pixels = 11);

// The ground of the column buttons: dark enough for their white and red
// captions to read.
inline constexpr QRgb kColumnGround = 0xff3e4e68;  // 62, 78, 104
// The ground of the column button under the board's cursor.
inline constexpr QRgb kCursorGround = 0xff5a96e6;  // 90, 150, 230

}  // namespace tholex
