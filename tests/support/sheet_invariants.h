// SPDX-License-Identifier: MIT
#pragma once

// The window as a test reads it: its figures, its problem table, and whether
// the two agree. Needs the window's headers; the rest of the support does not.

#include "problems.h"

#include "figure/HissanSeki.h"
#include "figure/WarizanSeki.h"
#include "platform/RadioGroup.h"
#include "platform/StringGrid.h"
#include "worksheet/Patterns.h"
#include "window/UnitQuorvel.h"

#include <QLabel>
#include <QPushButton>
#include <QString>

#include <algorithm>

// The figures of the window, in the order Qt keeps its children.
inline QList<THissanSeki *> figuresOf(const TFormQuorvel &form)
{
    return form.findChildren<THissanSeki *>(QString(), Qt::FindDirectChildrenOnly);
}

// The sheet's figures by number, Quorfig1 first.
inline QList<THissanSeki *> numberedFigures(const TFormQuorvel &form)
{
    QList<THissanSeki *> figures;
    for (int k = 1; k <= form.Builder().GridRows * form.Builder().GridCols; ++k)
        figures << form.Figure(k);
    return figures;
}

// A figure's factors as its digits make them.
inline int figureMultiplicand(const THissanSeki &f)
{
    return f.VL1_100() * 100 + f.VL1_10() * 10 + f.VL1_1();
}

inline int figureMultiplier(const THissanSeki &f)
{
    return f.VL2_100() * 100 + f.VL2_10() * 10 + f.VL2_1();
}

// The problem a figure shows, in the table's form.
inline QString figureProblem(const THissanSeki &f)
{
    return problemText(figureMultiplicand(f), figureMultiplier(f));
}

// A problem of the sheet as its problem table holds it.
struct TableProblem {
    QString Multiplicand;
    QString Multiplier;
    friend bool operator==(const TableProblem &a, const TableProblem &b)
    {
        return a.Multiplicand == b.Multiplicand && a.Multiplier == b.Multiplier;
    }
};

// The problems of the sheet on the window, as its problem table holds them.
inline QList<TableProblem> tableFactors(const TFormQuorvel &form)
{
    QList<TableProblem> problems;
    for (int k = 1; k <= form.Builder().GridRows * form.Builder().GridCols; ++k)
        problems << TableProblem {form.StringGrid1->Cell(k, 1), form.StringGrid1->Cell(k, 2)};
    return problems;
}

inline QString describe(const QList<TableProblem> &problems)
{
    QStringList texts;
    for (const TableProblem &p : problems)
        texts << p.Multiplicand + u'×' + p.Multiplier;
    return texts.join(QLatin1String(", "));
}

// The table's first count problems (all of them by default), in the same form.
inline QStringList tableProblems(const TFormQuorvel &form, int count = -1)
{
    if (count < 0)
        count = form.StringGrid1->ColCount() - 1;
    QStringList problems;
    for (int k = 1; k <= count; ++k)
        problems << form.StringGrid1->Cell(k, 1) + u'×' + form.StringGrid1->Cell(k, 2) + u'='
                + form.StringGrid1->Cell(k, 3);
    return problems;
}

// Whether every figure that shows has painted, and stands at its figure's size.
inline bool sheetSettled(const TFormQuorvel &form)
{
    const QList<THissanSeki *> figures = figuresOf(form);
    return std::all_of(figures.begin(), figures.end(), [](const THissanSeki *f) {
        // A figure wholly under the settings panel, or above it in its columns,
        // has nothing to paint until it shows.
        const QRegion shown = f->mask().isEmpty() ? f->visibleRegion() : f->visibleRegion() & f->mask();
        const bool painted = f->PaintCount() > 0 || shown.isEmpty();
        return painted && f->geometry() == QRect(f->Left(), f->Top(), f->Width(), f->Height());
    });
}

// Checks that the window shows the sheet its table and pattern describe:
// exactly GridRows x GridCols figures, each at its cell with the problem of its
// table column, and the layout and title of the selected pattern. Returns what
// is wrong, or an empty text.
inline QString sheetProblem(const TFormQuorvel &form)
{
    const TBuilderState &sheet = form.Builder();
    const int p = form.RadioGroupDangumi->ItemIndex();
    if (p < 0 || p >= PatternCount)
        return QStringLiteral("no pattern selected");
    const TPattern &pattern = Patterns()[static_cast<size_t>(p)];
    if (sheet.GridCols != pattern.GridCols || sheet.GridRows != pattern.GridRows)
        return QStringLiteral("grid %1x%2 for pattern %3").arg(sheet.GridCols).arg(sheet.GridRows).arg(p);
    if (form.LabelHyoudai->text() != pattern.Title)
        return QStringLiteral("title %1 for pattern %2").arg(form.LabelHyoudai->text()).arg(p);

    // Places after the last problem stay empty when fewer fit the lesson.
    const int count = form.Sheet().ProblemCount();
    const auto figures = figuresOf(form);
    if (figures.size() != count)
        return QStringLiteral("%1 figures for a %2-problem sheet").arg(figures.size()).arg(count);
    for (int k = 1; k <= count; ++k) {
        const THissanSeki *figure = form.Figure(k);
        if (!figure)
            return QStringLiteral("figure %1 missing").arg(k);
        const int upper = figureMultiplicand(*figure);
        const int lower = figureMultiplier(*figure);
        if (QString::number(upper) != form.StringGrid1->Cell(k, 1)
            || QString::number(lower) != form.StringGrid1->Cell(k, 2))
            return QStringLiteral("figure %1 shows %2 x %3, table %4 x %5")
                .arg(k)
                .arg(upper)
                .arg(lower)
                .arg(form.StringGrid1->Cell(k, 1), form.StringGrid1->Cell(k, 2));
        // At its grid cell, or moved down below the buttons.
        const int i = (k - 1) / sheet.GridCols + 1;
        const int j = (k - 1) % sheet.GridCols + 1;
        const QRect box(figure->Left(), figure->Top(), figure->Width(), figure->Height());
        if (box.left() != sheet.CellWidth * (j - 1) + 32
            || (box.top() != sheet.CellHeight * (i - 1) + 48 && box.top() < 401))
            return QStringLiteral("figure %1 at %2,%3").arg(k).arg(box.left()).arg(box.top());
        for (const QWidget *button : {static_cast<const QWidget *>(form.ButtonPrintOut),
                 static_cast<const QWidget *>(form.ButtonPrinterSetup),
                 static_cast<const QWidget *>(form.ButtonKoushin),
                 static_cast<const QWidget *>(form.ButtonStart)}) {
            if (button->isVisible() && button->geometry().intersects(box))
                return QStringLiteral("figure %1 under %2").arg(k).arg(button->objectName());
        }
        for (int other = 1; other < k; ++other) {
            const THissanSeki *o = form.Figure(other);
            if (o && QRect(o->Left(), o->Top(), o->Width(), o->Height()).intersects(box))
                return QStringLiteral("figure %1 over figure %2").arg(k).arg(other);
        }
    }
    return {};
}

// What is wrong with where the figures stand: each one wholly inside the
// window's client area, none over another.
inline QString figurePlacementProblem(const TFormQuorvel &form)
{
    const QList<THissanSeki *> figures = figuresOf(form);
    for (const THissanSeki *f : figures) {
        if (!form.rect().contains(f->geometry()))
            return QStringLiteral("%1 at %2,%3 %4x%5 leaves the %6x%7 window")
                .arg(f->Name())
                .arg(f->x())
                .arg(f->y())
                .arg(f->width())
                .arg(f->height())
                .arg(form.width())
                .arg(form.height());
        for (const THissanSeki *other : figures)
            if (other != f && other->geometry().intersects(f->geometry()))
                return f->Name() + QStringLiteral(" overlaps ") + other->Name();
    }
    return {};
}

// What is wrong with the division sheet on the window: a figure of its own
// for each problem, each wholly inside the window, clear of the buttons and
// of the other figures.
inline QString divisionFigureProblem(const TFormQuorvel &form)
{
    const QList<TWarizanSeki *> figures
        = form.findChildren<TWarizanSeki *>(QString(), Qt::FindDirectChildrenOnly);
    if (figures.size() != form.Sheet().ProblemCount())
        return QStringLiteral("%1 figures for %2 problems")
            .arg(figures.size())
            .arg(form.Sheet().ProblemCount());
    const auto text = [](const QRect &r) {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    for (int k = 1; k <= form.Sheet().ProblemCount(); ++k) {
        const TWarizanSeki *figure = form.DivisionFigure(k);
        if (!figure)
            return QStringLiteral("figure %1 missing").arg(k);
        const QRect box = figure->geometry();
        if (!form.rect().contains(box))
            return QStringLiteral("figure %1 at %2 leaves the window %3")
                .arg(k)
                .arg(text(box), text(form.rect()));
        for (const QWidget *button : {static_cast<const QWidget *>(form.ButtonPrintOut),
                 static_cast<const QWidget *>(form.ButtonPrinterSetup),
                 static_cast<const QWidget *>(form.ButtonKoushin)}) {
            if (button->isVisible() && button->geometry().intersects(box))
                return QStringLiteral("figure %1 at %2 under %3").arg(k).arg(text(box), button->objectName());
        }
        for (int other = 1; other < k; ++other) {
            if (form.DivisionFigure(other)->geometry().intersects(box))
                return QStringLiteral("figure %1 at %2 over figure %3").arg(k).arg(text(box)).arg(other);
        }
    }
    return {};
}
