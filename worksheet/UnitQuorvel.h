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
class QLineEdit;
class QPushButton;
class QSettings;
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
    // Takes up the choices of an earlier run from settings and remembers
    // every later change there; without it nothing is remembered. Settings
    // that cannot be read, or make no sense, leave the window as it starts.
    void UseSettings(std::unique_ptr<QSettings> settings);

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
    void ButtonFromCodeClick(QObject *sender);

    // Selects pattern index (from 0) as a click on its item would.
    void SelectPattern(int index);

    // The sheet on the window, as its code names it.
    sheetcode::TSheetId SheetId() const { return m_sheetId; }
    // Builds the sheet a code names, in its own pattern. A code that names
    // no sheet of this program gets a message and changes nothing. Whether
    // the sheet was built.
    bool BuildFromCode(const QString &code);
    // Shows the first of these sheets and makes the others the rest of the
    // class set, 枚数 following.
    void ShowSheets(const QList<sheetcode::TSheetId> &ids);

    // The sheets a print sends, the window's own first: as many different
    // sheets as 枚数 says, of the window's pattern.
    QList<TSheet> ClassSet() const;
    // The pages a print sends now: every problem page, then every answer page when wanted.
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
    QLabel *LabelSheetCode;
    QLineEdit *EditSheetCode;
    QCheckBox *CheckBoxPrintCode;
    QLineEdit *EditCode;
    QPushButton *ButtonFromCode;
    QLabel *LabelSheets;
    QSpinBox *SpinEditSheets;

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
    void showSheetCode();
    void buildSheet(const sheetcode::TSheetId &id);
    // Draws the class set's other sheets afresh, as many as 枚数 asks for.
    void drawClassSet();
    void restoreSettings();
    void remember(const QString &key, const QVariant &value);
    // The figure of the problem being built, at its grid cell, with the sheet's switches.
    void createAtCell(int col, int row);
    QPageLayout pdfLayout() const;
    void showError(const QString &objectName, const QString &message);

    TSheet m_sheet;
    sheetcode::TSheetId m_sheetId;
    // The class set's sheets after the window's own, drawn with the sheet so
    // that a preview, a PDF file and a print give the same ones.
    QList<sheetcode::TSheetId> m_classSet;
    std::unique_ptr<TDigitSource> m_digits;
    std::unique_ptr<QSettings> m_settings;
    std::unique_ptr<TPrinter> m_printer;
    // The frame the window manager gave, once the window is on the screen.
    bool m_frameKnown = false;
    QMargins m_frame;
    bool m_printing = false;
    std::optional<quint64> m_lastPrintPress;
    QString m_lastPdfFolder;
};
