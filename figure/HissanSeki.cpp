// SPDX-License-Identifier: MIT
#include "HissanSeki.h"

#include "FigureGeometry.h"

#include <algorithm>

using hissan::RowGeometry;

namespace {

QString digitText(uint8_t digit)
{
    return QString(QChar(u'0' + digit));
}

// Splits a value into as many fields as it has digits, ones first, and clears
// the fields above its highest digit. A value too long for the fields leaves them as they are.
template <size_t N> void splitDigits(uint32_t value, const std::array<uint8_t *, N> &fields)
{
    uint32_t limit = 1;
    for (size_t i = 0; i < N; ++i)
        limit *= 10;
    if (value >= limit)
        return;
    for (uint8_t *field : fields) {
        *field = static_cast<uint8_t>(value % 10);
        value /= 10;
    }
}

} // namespace

THissanSeki::THissanSeki(QWidget *owner)
    : TGraphicControl(owner)
{
    SetWidth(212);
    SetHeight(276);
}

void THissanSeki::setDigit(uint8_t &field, uint8_t value, bool resize)
{
    value = std::min<uint8_t>(value, 9);
    if (value == field)
        return;
    field = value;
    if (resize)
        ResizeFigure();
    Refresh();
}

void THissanSeki::SetVL1_1(uint8_t value)
{
    setDigit(FVL1_1, value, false);
}
void THissanSeki::SetVL1_10(uint8_t value)
{
    setDigit(FVL1_10, value, false);
}
void THissanSeki::SetVL1_100(uint8_t value)
{
    setDigit(FVL1_100, value, false);
}
void THissanSeki::SetVL2_1(uint8_t value)
{
    setDigit(FVL2_1, value, true);
}
void THissanSeki::SetVL2_10(uint8_t value)
{
    setDigit(FVL2_10, value, true);
}
void THissanSeki::SetVL2_100(uint8_t value)
{
    setDigit(FVL2_100, value, true);
}

void THissanSeki::SetShowRuledLine(bool value)
{
    if (value == FShowRuledLine)
        return;
    FShowRuledLine = value;
    Refresh();
}

void THissanSeki::SetShowAnswer(bool value)
{
    if (value == FShowAnswer)
        return;
    FShowAnswer = value;
    Refresh();
}

void THissanSeki::SetFontSize(uint8_t value)
{
    if (value == FFontSize)
        return;
    FFontSize = value;
    ResizeFigure();
    Refresh();
}

std::array<uint8_t, 4> THissanSeki::PartialProductDigits(int n) const
{
    switch (n) {
    case 1:
        return {FPP1_1, FPP1_10, FPP1_100, FPP1_1000};
    case 2:
        return {FPP2_1, FPP2_10, FPP2_100, FPP2_1000};
    default:
        return {FPP3_1, FPP3_10, FPP3_100, FPP3_1000};
    }
}

std::array<uint8_t, 6> THissanSeki::ProductDigits() const
{
    return {FPD_1, FPD_10, FPD_100, FPD_1000, FPD_10000, FPD_100000};
}

TRect THissanSeki::StoredRect(Cell cell) const
{
    const TRect *const rects[] = {
        &FRectVL1_1,
        &FRectVL1_10,
        &FRectSign,
        &FRectVL1_100,
        &FRectVL2_1,
        &FRectVL2_10,
        &FRectVL2_100,
        &FRectPP1_1,
        &FRectPP1_10,
        &FRectPP1_100,
        &FRectPP1_1000,
        &FRectPP2_1,
        &FRectPP2_10,
        &FRectPP2_100,
        &FRectPP2_1000,
        &FRectPP3_1,
        &FRectPP3_10,
        &FRectPP3_100,
        &FRectPP3_1000,
        &FRectPD_1,
        &FRectPD_10,
        &FRectPD_100,
        &FRectPD_1000,
        &FRectPD_10000,
        &FRectPD_100000,
    };
    return *rects[static_cast<int>(cell)];
}

void THissanSeki::ResizeFigure()
{
    SetWidth(hissan::FigureWidth(FFontSize, FProduct, FMultiplicand, FMultiplier));
    if (const auto height = hissan::FigureHeight(FFontSize, FVL2_1, FVL2_10, FVL2_100))
        SetHeight(*height);
}

void THissanSeki::drawCell(
    uint16_t top, uint16_t bottom, int place, const QString &text, TRect &stored, bool withText)
{
    if (FShowRuledLine) {
        const TRect r = hissan::RuledRect(Width(), FFontSize, place, top, bottom);
        Canvas().Rectangle(r.Left, r.Top, r.Right, r.Bottom);
    }
    if (withText) {
        stored = hissan::TextRect(Width(), FFontSize, place, top, bottom);
        Canvas().DrawTextA(text, -1, stored, DT_CENTER);
    }
}

void THissanSeki::drawPartialProduct(int n, uint8_t multiplierDigit, uint16_t top, uint16_t bottom)
{
    if (multiplierDigit == 0) {
        // A zero ones digit still gets its "0", on the pen the paint started with.
        if (n == 1)
            drawCell(top, bottom, 0, QStringLiteral("0"), FRectPP1_1, FShowAnswer);
        return;
    }

    std::array<uint8_t *, 4> digits;
    std::array<TRect *, 4> rects;
    switch (n) {
    case 1:
        digits = {&FPP1_1, &FPP1_10, &FPP1_100, &FPP1_1000};
        rects = {&FRectPP1_1, &FRectPP1_10, &FRectPP1_100, &FRectPP1_1000};
        break;
    case 2:
        digits = {&FPP2_1, &FPP2_10, &FPP2_100, &FPP2_1000};
        rects = {&FRectPP2_1, &FRectPP2_10, &FRectPP2_100, &FRectPP2_1000};
        break;
    default:
        digits = {&FPP3_1, &FPP3_10, &FPP3_100, &FPP3_1000};
        rects = {&FRectPP3_1, &FRectPP3_10, &FRectPP3_100, &FRectPP3_1000};
        break;
    }

    const uint32_t multiplicand = FVL1_100 * 100u + FVL1_10 * 10u + FVL1_1;
    splitDigits(multiplicand * multiplierDigit, digits);

    Canvas().Pen.Width = 1;
    Canvas().Pen.Style = psDot;
    // Partial product n is shifted n - 1 places left; a cell is drawn from the
    // highest non-zero digit down, and the ones cell always.
    const int shift = n - 1;
    bool started = false;
    for (int i = 3; i >= 0; --i) {
        started = started || *digits[i] != 0 || i == 0;
        if (started)
            drawCell(top, bottom, shift + i, digitText(*digits[i]), *rects[i], FShowAnswer);
    }
}

void THissanSeki::drawProduct(uint16_t top, uint16_t bottom)
{
    const std::array<uint8_t *, 6> digits = {&FPD_1, &FPD_10, &FPD_100, &FPD_1000, &FPD_10000, &FPD_100000};
    const std::array<TRect *, 6> rects
        = {&FRectPD_1, &FRectPD_10, &FRectPD_100, &FRectPD_1000, &FRectPD_10000, &FRectPD_100000};

    FProduct = (FVL1_100 * 100u + FVL1_10 * 10u + FVL1_1) * (FVL2_100 * 100u + FVL2_10 * 10u + FVL2_1);
    splitDigits(FProduct, digits);
    ResizeFigure();

    Canvas().Pen.Width = 1;
    Canvas().Pen.Style = psDot;
    bool started = false;
    for (int i = 5; i >= 0; --i) {
        started = started || *digits[i] != 0 || i == 0;
        if (started)
            drawCell(top, bottom, i, digitText(*digits[i]), *rects[i], FShowAnswer);
    }
}

void THissanSeki::Paint()
{
    FMultiplicand = static_cast<uint16_t>(FVL1_100 * 100 + FVL1_10 * 10 + FVL1_1);
    FMultiplier = static_cast<uint16_t>(FVL2_100 * 100 + FVL2_10 * 10 + FVL2_1);

    TCanvas &canvas = Canvas();
    canvas.Pen.Color = clBlack;
    canvas.Brush.Color = Color();
    canvas.Pen.Width = 1;
    canvas.Pen.Style = psDot;
    canvas.Font.Size = FFontSize;
    canvas.Font.Color = clWindowText;

    const RowGeometry g = hissan::ComputeRows(FFontSize, FVL2_1, FVL2_10, FVL2_100);

    if (FVL1_100 != 0)
        drawCell(g.Row1Top, g.Row1Bottom, 2, digitText(FVL1_100), FRectVL1_100, true);
    if (FVL1_100 != 0 || FVL1_10 != 0)
        drawCell(g.Row1Top, g.Row1Bottom, 1, digitText(FVL1_10), FRectVL1_10, true);
    drawCell(g.Row1Top, g.Row1Bottom, 0, digitText(FVL1_1), FRectVL1_1, true);

    const int signPlace = hissan::SignPlace(FMultiplicand, FMultiplier);
    FRectSign = hissan::SignRect(Width(), FFontSize, signPlace, g.Row2Top, g.Row2Bottom);
    canvas.DrawTextA(FSignText, -1, FRectSign, DT_CENTER);

    if (FVL2_100 != 0)
        drawCell(g.Row2Top, g.Row2Bottom, 2, digitText(FVL2_100), FRectVL2_100, true);
    if (FVL2_100 != 0 || FVL2_10 != 0)
        drawCell(g.Row2Top, g.Row2Bottom, 1, digitText(FVL2_10), FRectVL2_10, true);
    drawCell(g.Row2Top, g.Row2Bottom, 0, digitText(FVL2_1), FRectVL2_1, true);

    drawPartialProduct(1, FVL2_1, g.Row3Top, g.Row3Bottom);
    drawPartialProduct(2, FVL2_10, g.Row4Top, g.Row4Bottom);
    drawPartialProduct(3, FVL2_100, g.Row5Top, g.Row5Bottom);
    drawProduct(g.Row6Top, g.Row6Bottom);

    canvas.Pen.Style = psSolid;
    canvas.Pen.Width = 1;
    canvas.MoveToEx(0, g.Rule1Y);
    canvas.LineTo(Width(), g.Rule1Y);
    canvas.Pen.Style = psSolid;
    canvas.Pen.Width = 1;
    canvas.MoveToEx(0, g.Rule2Y);
    canvas.LineTo(Width(), g.Rule2Y);
}
