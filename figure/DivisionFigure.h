// SPDX-License-Identifier: MIT
#pragma once

#include "Figure.h"
#include "LongDivision.h"
#include "platform/Types.h"

#include <QColor>
#include <QPoint>
#include <QSize>
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

class TCanvas;

// The division figure (わり算の筆算) as plain functions of plain values, so
// that it can be checked without painting. It uses the multiplication
// figure's cells and rows: F is the font size and one column's width in
// pixels, place 0 is the dividend's ones column, 10 pixels inside the right
// edge. Rows count from 0: the quotient, then the divisor and dividend, then
// the working rows, then the line of the answer.
namespace hissan {

constexpr int MaxDividend = 9999;
constexpr int MaxDivisor = 99;
// The working rows a dividend of four digits can need: a product and a difference per digit.
constexpr int MaxWorkingRows = 8;

constexpr int QuotientRow = 0;
constexpr int DividendRow = 1;
constexpr int FirstWorkingRow = 2;
// The row of the answer under that many working rows.
constexpr int AnswerRow(int workingRows)
{
    return FirstWorkingRow + workingRows;
}

// The top and bottom a digit's text rectangle takes in a row (see TextRect).
struct RowEdges {
    uint16_t Top;
    uint16_t Bottom;
};
RowEdges DivisionRowEdges(int fontSize, int row);

// The size of every figure of a dividend and divisor with those digit counts,
// keeping that many working rows: the columns of both numbers with the
// roof's column between them, or as wide as the longest answer of such a
// problem needs; a row per line and the answer's line. Counts are clamped
// to what dividends up to MaxDividend and divisors up to MaxDivisor have.
QSize DivisionFigureSize(int fontSize, int dividendDigits, int divisorDigits, int workingRows);

// The text rectangle of the digit at place of row, and its dotted cell.
TRect DivisionDigitRect(int width, int fontSize, int place, int row);
TRect DivisionCellRect(int width, int fontSize, int place, int row);

// The roof (厂) over a dividend of that many digits: a solid line on the
// line between the quotient and the dividend from the stroke's top across
// every dividend column, and a stroke bowed like ")" down the roof's column
// (the place left of the dividend's highest digit) to the dividend row's
// bottom line. The stroke is drawn from point to point, the last one left out.
struct TRoof {
    static constexpr int Segments = 8;
    int Y = 0;
    int Left = 0;
    int Right = 0; // the line's first pixel past its end
    std::array<QPoint, Segments + 1> Stroke {};
};
TRoof DivisionRoof(int width, int fontSize, int dividendDigits);

// The rule under a product: on the top line of row, from the left line of
// place `high` to the right line of place `low`; Right is its first pixel past its end.
struct TRule {
    int Y = 0;
    int Left = 0;
    int Right = 0;
};
TRule DivisionRule(int width, int fontSize, int high, int low, int row);

// Where the answer is written: the answer row down to the figure's bottom,
// left-aligned, within the figure's margins.
TRect DivisionAnswerRect(int width, int fontSize, int workingRows);

// The point size the answer is written in: a note under the working, three
// fifths of the digits' size (8 points at least, where they are larger), so
// that the figure is no wider than its columns need.
int DivisionAnswerFontSize(int fontSize);

// The answer as textbooks write it: "352 あまり 8", and "103" with no remainder.
QString DivisionAnswer(int quotient, int remainder);

// One division of up to four digits by up to two as a plain value: the
// quotient over the roof, the divisor left of it and the dividend under it,
// then a product, a rule and a difference for each non-zero quotient digit,
// then the answer, each digit optionally in a dotted cell. Everything it shows
// is worked out once when it is made; drawing only walks those values.
// CarryBoxes of its style are not used.
class TDivisionFigure
{
public:
    // 8456 ÷ 24 in the default style.
    TDivisionFigure();
    // dividend ÷ divisor, clamped to 0..MaxDividend and 1..MaxDivisor, with
    // room for workingRows working rows, or the problem's own when it needs more.
    TDivisionFigure(int dividend, int divisor, const TStyle &style, int workingRows = 0);

    // A digit the figure writes, in the cell whose text rectangle is Text.
    struct TDigit {
        TRect Text;
        uint8_t Digit;
    };

    int Dividend() const { return FWorking.Dividend; }
    int Divisor() const { return FWorking.Divisor; }
    const TLongDivision &Working() const { return FWorking; }
    const TStyle &Style() const { return FStyle; }
    int FontSize() const { return FStyle.FontSize; }
    // The room kept under the dividend.
    int WorkingRows() const { return FWorkingRows; }
    int Width() const { return FWidth; }
    int Height() const { return FHeight; }

    // Every digit written, the quotient's and the working's only with answers.
    const std::vector<TDigit> &Written() const { return FDigits; }
    // The dotted cells; none without cells.
    const std::vector<TRect> &Cells() const { return FCells; }
    // The rules under the products; none without answers.
    const std::vector<TRule> &Rules() const { return FRules; }
    const TRoof &Roof() const { return FRoof; }
    // The answer written under the working room; empty without answers.
    const QString &Answer() const { return FAnswer; }
    const TRect &AnswerRect() const { return FAnswerRect; }

    // Draws the figure with its top-left corner at the painter's origin, on a
    // background of the given colour, in the canvas font's face.
    void Draw(TCanvas &canvas, QColor background) const;

private:
    void writeNumber(int value, int onesPlace, int row);

    TStyle FStyle;
    TLongDivision FWorking;
    int FWorkingRows = 0;
    int FWidth = 0;
    int FHeight = 0;
    std::vector<TDigit> FDigits;
    std::vector<TRect> FCells;
    std::vector<TRule> FRules;
    TRoof FRoof;
    QString FAnswer;
    TRect FAnswerRect;
};

} // namespace hissan
