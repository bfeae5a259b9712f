// SPDX-License-Identifier: MIT
#pragma once

#include "Figure.h"
#include "FigureGeometry.h"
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
// The most columns a figure gives the dividend with its added zeros, and
// the divisor with a 0 before its point (0.25).
constexpr int MaxDividendColumns = 7;
constexpr int MaxDivisorColumns = 3;
// The most working rows a figure keeps: a product and a difference for five
// quotient digits, as tall as a figure stands in the window at a size a pupil can read.
constexpr int MaxWorkingRows = 10;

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

// The room a figure keeps, so that every figure of a sheet is as large:
// the dividend's and the divisor's columns, the rows under the dividend,
// and the answer's width in quarters of its font's em (see AnswerQuarters).
struct TDivisionRoom {
    int DividendColumns = 1;
    int DivisorColumns = 1;
    int WorkingRows = 0;
    int AnswerQuarters = 0;

    // The room of both, column by column and row by row.
    TDivisionRoom United(const TDivisionRoom &other) const;
};

// The room every whole-number division with a dividend and divisor of those
// digit counts takes, the remainder in the ones, with that many working rows.
TDivisionRoom WholeDivisionRoom(int dividendDigits, int divisorDigits, int workingRows);
// The room the working itself takes.
TDivisionRoom RoomOf(const TLongDivision &working);

// The widest an answer's text can be written at the font's size in any of
// the offered faces, in quarters of an em: the canvas makes their digits as
// tall as the default face's, and their kana then grow with them. Five for
// a kana or sign, three for a digit, two for a point or a space.
int AnswerQuarters(const QString &answer);
// The same of the working's answer (DivisionAnswer), counted without
// writing it: a sheet's room takes the widest of thousands of answers.
int AnswerQuarters(const TLongDivision &working);

// The size of a figure that keeps the room: the columns of both numbers
// with the roof's column between them, or as wide as the answer needs; a
// row per line and the answer's line. The room is clamped to the most a
// figure keeps.
QSize DivisionFigureSize(int fontSize, const TDivisionRoom &room);

// The text rectangle of the digit at place of row, and its dotted cell.
TRect DivisionDigitRect(int width, int fontSize, int place, int row);
TRect DivisionCellRect(int width, int fontSize, int place, int row);

// The roof (厂) over a dividend of that many columns: a solid line on the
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
TRoof DivisionRoof(int width, int fontSize, int dividendColumns);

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

// A number of that many decimal places as written, a 0 before the point
// when it is below 1 and every decimal kept: 0.07, 14.0.
QString WrittenNumber(long long digits, int places);
// The same with the zeros at the end of its decimals left off, as a result
// is read out: 0.2 for 0.20, 12 for 12.0.
QString PlainNumber(long long digits, int places);

// The answer as textbooks write it: "352 あまり 8" (the remainder's zeros
// at the end of its decimals left off: "24 あまり 0.2"), "103" with no
// remainder, "3.55" divided on, "≒ 2.7" rounded.
QString DivisionAnswer(const TLongDivision &working);

// Where a point is moved from and to: the old one, where it is written,
// struck through from bottom left to top right, the new place marked with a
// small point on the digits' baseline.
struct TMovedPoint {
    TRect Old;
    TRect New;
    Stroke Strike {0, 0, 0, 0}; // none for a whole number's point, which is not written
    bool Struck() const { return Strike.X1 != Strike.X2; }
};

// One division of up to four digits by up to two as a plain value: the
// quotient over the roof, the divisor left of it and the dividend under it,
// then a product, a rule and a difference for each non-zero quotient digit,
// then the answer, each digit optionally in a dotted cell. Numbers with
// places have their points; the answers show the points moved, the zeros
// added after the dividend, the quotient's point over the moved one and
// the remainder's under the dividend's own. Everything it shows is worked
// out once when it is made; drawing only walks those values. CarryBoxes of
// its style are not used.
class TDivisionFigure
{
public:
    // 8456 ÷ 24 in the default style.
    TDivisionFigure();
    // dividend ÷ divisor, clamped to 0..MaxDividend and 1..MaxDivisor, with
    // room for workingRows working rows, or the problem's own when it needs more.
    TDivisionFigure(int dividend, int divisor, const TStyle &style, int workingRows = 0);
    // The working, with the room given or the working's own where it needs more.
    TDivisionFigure(TLongDivision working, const TStyle &style, const TDivisionRoom &room = {});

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
    int WorkingRows() const { return FRoom.WorkingRows; }
    int Width() const { return FWidth; }
    int Height() const { return FHeight; }

    // Every digit written, the quotient's and the working's only with answers.
    const std::vector<TDigit> &Written() const { return FDigits; }
    // The dotted cells; none without cells.
    const std::vector<TRect> &Cells() const { return FCells; }
    // The rules under the products; none without answers.
    const std::vector<TRule> &Rules() const { return FRules; }
    const TRoof &Roof() const { return FRoof; }
    // The points written: the numbers' own (a whole dividend's where the
    // answers write zeros after it), the quotient's and the remainder's,
    // each a full stop in its rectangle (see PointRect).
    const std::vector<TRect> &Points() const { return FPoints; }
    // The points moved, with answers and a divisor with places.
    const std::vector<TMovedPoint> &MovedPoints() const { return FMoved; }
    // The room the figure keeps.
    const TDivisionRoom &Room() const { return FRoom; }
    // The answer written under the working room; empty without answers.
    const QString &Answer() const { return FAnswer; }
    const TRect &AnswerRect() const { return FAnswerRect; }

    // Draws the figure with its top-left corner at the painter's origin, on a
    // background of the given colour, in the canvas font's face.
    void Draw(TCanvas &canvas, QColor background) const;

private:
    // Writes value's digits ending at place lastPlace, at least minDigits of
    // them with zeros before, and its point when it has places.
    void writeNumber(long long value, int lastPlace, int row, int minDigits = 1, int places = 0);
    void movePoint(int from, int to, bool written);

    TStyle FStyle;
    TLongDivision FWorking;
    TDivisionRoom FRoom;
    int FWidth = 0;
    int FHeight = 0;
    std::vector<TDigit> FDigits;
    std::vector<TRect> FCells;
    std::vector<TRule> FRules;
    TRoof FRoof;
    std::vector<TRect> FPoints;
    std::vector<TMovedPoint> FMoved;
    QString FAnswer;
    TRect FAnswerRect;
};

} // namespace hissan
