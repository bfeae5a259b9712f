// SPDX-License-Identifier: MIT
#pragma once

#include "Options.h"
#include "Sheet.h"
#include "SheetLayout.h"
#include "platform/Pages.h"

#include <QList>
#include <QRect>
#include <QString>

class QFont;
class QPainter;

// The sheet as a page: what the window shows less its buttons and settings
// panel, laid out as the designed window whatever size the window has.
namespace sheetpage {

// A page in its own pixels: the designed window.
constexpr QSize Size = sheet::DesignedOuterSize;

// The heading along the top: the program's name, the pattern's title and a
// line on which the pupil writes the date and a name.
inline const QString ProgramName = QStringLiteral("Quorvel");
inline const QString DateNameLine = QStringLiteral("　月　日（　　）なまえ　　　　    　　");
constexpr QPoint ProgramNamePlace(0, 8);
constexpr QPoint TitlePlace(136, 8);
constexpr QPoint DateNamePlace(440, 8);
// In the sheet's face (empty: the default).
QFont HeadingFont(const QString &face = {});
QFont DateNameFont(const QString &face = {});

// A print job's title, as a print queue lists it: the program, the first
// sheet's code, what the pages are, and how many sheets a class set holds
// ("Quorvel 3E5T-Z2QX 問題", "Quorvel 3E5T-Z2QX 解答（5枚）").
QString JobTitle(const QString &code, int sheets, bool answers);

// A box for the score on a problem page whose sheet asks for one: beside the
// date and name line, left of it, where the heading has room above the
// figures; 点 is written small in its bottom-right corner inside.
constexpr QRect ScoreBox(336, 4, 96, 40);
inline const QString ScoreLabel = QStringLiteral("点");
constexpr QRect ScoreLabelBox = ScoreBox.adjusted(2, 2, -3, -3);
QFont ScoreLabelFont(const QString &face = {});

// Where a sheet's code is printed: small, in the bottom-right corner that no
// figure reaches.
constexpr QRect CodeBox(Size.width() - 128, Size.height() - 20, 120, 16);
// Where a sheet printed over several pages says which of them a page is
// ("1/2"): left of the code, on the same line.
constexpr QRect PageNumberBox(CodeBox.left() - 56, CodeBox.top(), 48, CodeBox.height());

// The box of figure k (from 1) on a page: at its grid cell, as large as the figure.
QRect FigureBox(const TSheet &sheet, int k, const hissan::TStyle &style);

// Where a diagnostic sheet's answer page names the class of the figure in
// box: just below it, as wide as the figure or a label's least width, in
// the ClassLabelRoom the page keeps under every figure.
constexpr int ClassLabelRoom = 20;
QRect ClassLabelBox(const QRect &figure);
QFont ClassLabelFont(const QString &face = {});

// The paper pages of the sheets as the print asks: every problem page, then,
// when wanted, every answer page in the same order, each sheet's pages in a
// row as printlayout::SheetPages lays them out, each with the heading and the
// code when wanted, and its number within the sheet when there are several. The first
// problem page of a sheet has the score box when the print asks for it; an
// answer page never has one. A diagnostic sheet's answer pages name each
// figure's class under it. The figures are worked out here, once; drawing
// a page only draws them, as vector lines and text, with its top-left at the
// painter's origin and one unit a pixel of the designed window.
TPages Pages(const QList<TSheet> &sheets, const TPrintOptions &print);

} // namespace sheetpage
