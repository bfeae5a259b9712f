// SPDX-License-Identifier: MIT
#pragma once

#include "Sheet.h"
#include "platform/Pages.h"

#include <QMargins>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <optional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;
class TDigitSource;
class THissanSeki;
class TPrinter;
class TRadioGroup;
class TStringGrid;

// The program's one window: a sheet of long-multiplication figures in a
// grid, the heading labels, the settings panel and the buttons.
class TFormQuorvel : public QWidget
{
    Q_OBJECT

public:
    explicit TFormQuorvel(QWidget *parent = nullptr);
    ~TFormQuorvel() override;

    // Where the sheet's random digits come from; the window owns it.
    void SetDigitSource(std::unique_ptr<TDigitSource> source);
    // The printer that every print of this run uses.
    TPrinter &Printer() const { return *m_printer; }

    // The window's size with its frame and caption, as the sheet is laid out
    // for it: the designed size until the window knows its frame.
    int OuterWidth() const;
    int OuterHeight() const;

    THissanSeki *Figure(int k) const;

    // The worksheet this window shows: its problems, layout and switches.
    const TSheet &Sheet() const { return m_sheet; }
    TSheet &Sheet() { return m_sheet; }

    // The builder.
    void DangumiKakidashi(QObject *sender);
    void Sakusei(QObject *sender);
    void Sakujo(QObject *sender);
    void CreateComponent(
        int col, int row, int left, int top, int width, int height, bool ruledLine, bool answer);

    // Handlers.
    void FormCreate(QObject *sender);
    void FormDblClick(QObject *sender);
    void ButtonKoushinClick(QObject *sender);
    void CheckBoxRuledLineClick(QObject *sender);
    void CheckBoxPrintAnswerClick(QObject *sender);
    void SpinEditFontSizeChange(QObject *sender);
    void ButtonRadioGroupBoxStartCloseClick(QObject *sender);
    void ButtonStartClick(QObject *sender);
    void ButtonPrinterSetupClick(QObject *sender);
    void ButtonPrintOutClick(QObject *sender);
    void ButtonSavePdfClick(QObject *sender);
    void ButtonPreviewClick(QObject *sender);

    // Selects pattern index (from 0) as a click on its item would.
    void SelectPattern(int index);

    // The pages a print sends now: the problem page, then the answer page when wanted.
    TPages SheetPages(bool withAnswers) const;
    // Where the file dialog proposes to save: Quorvel-<date>-<time>.pdf in the
    // last PDF folder or the documents folder.
    QString ProposedPdfPath() const;
    // Writes the pages that would print to a PDF file; on failure says why and
    // leaves no file. Whether it was written.
    bool SavePdf(const QString &path);

    QPushButton *ButtonPrintOut;
    QPushButton *ButtonPrinterSetup;
    QLabel *LabelGappiNamae;
    QLabel *LabelProjectName;
    QGroupBox *GroupBoxStart;
    QCheckBox *CheckBoxRuledLine;
    QCheckBox *CheckBoxPrintAnswer;
    TStringGrid *StringGrid1;
    QPushButton *ButtonKoushin;
    QLabel *LabelFontSize;
    QSpinBox *SpinEditFontSize;
    QLabel *LabelHyoudai;
    TRadioGroup *RadioGroupDangumi;
    QPushButton *ButtonRadioGroupBoxStartClose;
    QPushButton *ButtonStart;
    QPushButton *ButtonSavePdf;
    QPushButton *ButtonPreview;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void createControls();
    QSize layoutOuterSize() const;
    void adoptFrame();
    void updateMinimumSize();
    void relayout();
    bool dropPrintPress(const QMouseEvent &press);
    void regenerate(QObject *sender);
    void rebuild(QObject *sender);
    void updateCellSize();
    void takeSettings();
    // The figure of the problem being built, at its grid cell, with the sheet's switches.
    void createAtCell(int col, int row);
    QPageLayout pdfLayout() const;
    void showError(const QString &objectName, const QString &message);

    TSheet m_sheet;
    std::unique_ptr<TDigitSource> m_digits;
    std::unique_ptr<TPrinter> m_printer;
    // The frame the window manager gave, once the window is on the screen.
    bool m_frameKnown = false;
    QMargins m_frame;
    bool m_printing = false;
    std::optional<quint64> m_lastPrintPress;
    QString m_lastPdfFolder;
};
