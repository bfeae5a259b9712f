// SPDX-License-Identifier: MIT
#pragma once

#include "worksheet/SheetLayout.h"
#include "worksheet/Worksheet.h"

#include <QMargins>
#include <QWidget>

#include <utility>
#include <vector>

#include <cstdint>
#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSettings;
class QShortcut;
class QSpinBox;
class THissanSeki;
class TWarizanSeki;
class TPrinter;
class TRadioGroup;
class TStringGrid;

// What the builder hands from one step to the next: the digits of the
// problem being built, the grid of the figures on the window and its cell
// size, and the answer switch that figures made from now on receive.
struct TBuilderState {
    int32_t Upper1 = 0, Upper10 = 0, Upper100 = 0;
    int32_t Lower1 = 0, Lower10 = 0, Lower100 = 0;
    int32_t GridRows = 0, GridCols = 0;
    uint16_t CellWidth = 0, CellHeight = 0;
    bool ShowAnswerFlag = false;

    TProblemDigits Digits() const { return {Upper1, Upper10, Upper100, Lower1, Lower10, Lower100}; }
    void Take(const TProblemDigits &d)
    {
        Upper1 = d[0];
        Upper10 = d[1];
        Upper100 = d[2];
        Lower1 = d[3];
        Lower10 = d[4];
        Lower100 = d[5];
    }
};

// The program's one window: a view of a worksheet, with the sheet's figures
// in a grid, the heading labels, the settings panel and the buttons.
class TFormQuorvel : public QWidget
{
    Q_OBJECT

public:
    explicit TFormQuorvel(QWidget *parent = nullptr);
    ~TFormQuorvel() override;

    // The worksheet this window shows.
    const TWorksheet &Model() const { return m_model; }
    // Where new sheets' random digits come from.
    void SetDigitSource(std::unique_ptr<TDigitSource> source);
    // The printer that every print of this run uses.
    TPrinter &Printer() const { return *m_printer; }
    // Takes up the choices of an earlier run from settings, and remembers
    // there every later change a person makes; without it nothing is
    // remembered. Settings that cannot be read, or make no sense, leave the
    // window as it starts.
    void UseSettings(std::unique_ptr<QSettings> settings);
    // Shows the worksheet with these options and, when there are codes,
    // these sheets: as the program is started, nothing of it remembered.
    void ShowOptions(const TOptions &options, const QList<sheetcode::TSheetId> &codes = {});

    // The window's size with its frame and caption, as the sheet is laid out
    // for it: the designed size until the window knows its frame.
    int OuterWidth() const;
    int OuterHeight() const;

    THissanSeki *Figure(int k) const;
    // Figure k of a division sheet.
    TWarizanSeki *DivisionFigure(int k) const;

    // The sheet on the window, as the model holds it.
    const TSheet &Sheet() const { return m_model.Sheet(); }
    const TBuilderState &Builder() const { return m_builder; }
    TBuilderState &Builder() { return m_builder; }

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
    void ButtonWidePanelClick(QObject *sender);
    void ButtonFromCodeClick(QObject *sender);
    void CheckBoxPrintCodeClick(QObject *sender);
    void SpinEditSheetsChange(QObject *sender);
    void ComboBoxLessonChange(QObject *sender);
    void ComboBoxOperationChange(QObject *sender);
    void ComboBoxDivisionLessonChange(QObject *sender);
    void CheckBoxCarryBoxesClick(QObject *sender);
    void CheckBoxScoreClick(QObject *sender);
    void ComboBoxDecimalsChange(QObject *sender);
    void ComboBoxDivisionFormChange(QObject *sender);
    void ComboBoxPrintSizeChange(QObject *sender);
    void ComboBoxFaceChange(QObject *sender);
    void ButtonMixPageClick(QObject *sender);
    void CheckBoxKindClick(QObject *sender);
    void CheckBoxHelpFadeClick(QObject *sender);
    void ComboBoxDiagnosticChange(QObject *sender);

    // Selects pattern index (from 0) as a click on its item would.
    void SelectPattern(int index);

    // Whether the widened panel shows its page of review sheets.
    bool MixPageShown() const { return m_mixPage; }
    // The review page's check box of a kind.
    QCheckBox *KindBox(TKind kind) const;

    // The sheet on the window, as its code names it.
    sheetcode::TSheetId SheetId() const { return m_model.SheetId(); }
    // Builds the sheet a code names, in its own pattern. A code that names
    // no sheet of this program gets a message and changes nothing. Whether
    // the sheet was built.
    bool BuildFromCode(const QString &code);

    // The sheets a print sends, the window's own first.
    QList<TSheet> ClassSet() const { return m_model.ClassSet(); }
    // Where the file dialog proposes to save: Quorvel-<code>.pdf, or
    // Quorvel-<code>-<n>枚.pdf for a class set, in the last PDF folder or the
    // documents folder.
    QString ProposedPdfPath() const;
    // Writes the pages that would print to a PDF file; on failure says why and
    // leaves no file. Whether it was written. Once written, LabelPdfSaved says
    // where, until the next save or another sheet.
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
    // Widens the settings panel to the choices beyond its designed width, or
    // narrows it again; remembered.
    QPushButton *ButtonWidePanel;
    QLabel *LabelSheetCode;
    QLineEdit *EditSheetCode;
    QCheckBox *CheckBoxPrintCode;
    QLineEdit *EditCode;
    QPushButton *ButtonFromCode;
    QLabel *LabelSheets;
    QSpinBox *SpinEditSheets;
    // The operation, and below it its lesson's choices: multiplication's or
    // division's, in the same places.
    QLabel *LabelOperation;
    QComboBox *ComboBoxOperation;
    QLabel *LabelRemainder;
    QComboBox *ComboBoxRemainder;
    QLabel *LabelQuotientStart;
    QComboBox *ComboBoxQuotientStart;
    QLabel *LabelQuotientZero;
    QComboBox *ComboBoxQuotientZero;
    QLabel *LabelCorrections;
    QComboBox *ComboBoxCorrections;
    QLabel *LabelEstimate;
    QComboBox *ComboBoxEstimate;
    QLabel *LabelCarries;
    QComboBox *ComboBoxCarries;
    QLabel *LabelMultiplicandZero;
    QComboBox *ComboBoxMultiplicandZero;
    QCheckBox *CheckBoxCarryBoxes;
    QCheckBox *CheckBoxScore;
    QLabel *LabelDecimals;
    QComboBox *ComboBoxDecimals;
    // A division sheet's form: the places of its numbers, and how far it is worked.
    QLabel *LabelDivisionDecimals;
    QComboBox *ComboBoxDivisionDecimals;
    QLabel *LabelQuotient;
    QComboBox *ComboBoxQuotient;
    QLabel *LabelPrintSize;
    QComboBox *ComboBoxPrintSize;
    QLabel *LabelFace;
    QComboBox *ComboBoxFace;
    // Where the last PDF file went, or that a face remembered from an
    // earlier run is no longer installed: a note with nothing to close.
    QLabel *LabelPdfSaved;
    QLabel *LabelShortfall;
    // Beside the operation: turns the widened panel to its page of review
    // sheets, and back.
    QPushButton *ButtonMixPage;
    // That page: the kinds a sheet takes turns among, every pattern of
    // either operation, in the order ticked; the ticked ones in order; help
    // that fades down the page; and the diagnostic sheets.
    QGroupBox *GroupBoxMixMultiply;
    QGroupBox *GroupBoxMixDivide;
    QList<QCheckBox *> CheckBoxKinds; // by TKind::Index()
    QLabel *LabelMixOrder;
    QLabel *LabelMixKinds;
    QLabel *LabelMixHint;
    QCheckBox *CheckBoxHelpFade;
    QLabel *LabelDiagnostic;
    QComboBox *ComboBoxDiagnostic;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void createControls();
    void connectControls();
    QSize layoutOuterSize() const;
    // Where the window opens on its screen, and the figures' size there.
    sheet::TPlacement placementOnScreen() const;
    // Opens the window where its screen's work area holds it.
    void place();
    // Keeps the sheet inside the work area after its figures grew or shrank,
    // and the window too where it comes inside.
    void fitToScreen(bool comeInside = true);
    // The figures' size on the window: the worksheet's, or smaller where
    // the screen is too small for it.
    int screenFontSize() const;
    void adoptFrame();
    void updateMinimumSize();
    void relayout();
    bool dropPrintPress(const QMouseEvent &press);
    void regenerate(QObject *sender);
    void rebuild(QObject *sender);
    void updateCellSize();

    // The one way a change reaches the window. A person's change of
    // controls: the model takes the options' values as their controls show
    // them, and the window shows and remembers what the model says changed.
    void changeOptions(std::initializer_list<EOption> ids);
    // The same for a change the model made: shown, then remembered.
    void personChanged(const TChange &change);
    // Shows what the model says a change needs: another sheet, figures drawn
    // otherwise, another face, another minimum size; then every control as
    // the model holds it.
    void showChange(const TChange &change);
    // Sets every bound control to the model's value, without a change of its own.
    void showControls();
    // The pattern list and the lesson's choices of the sheet's operation.
    void showOperation();
    // Says which choices a new pattern put back to their first.
    void tellFitted(const TChange &change);
    // The review page's kinds as the options choose them: ticked, in order,
    // and those that would make no sheet disabled with the reason.
    void showKinds(bool itemsShown);
    // The kinds ticked: a review sheet's, or the sheet's own kind alone.
    std::vector<TKind> tickedKinds() const;
    // Turns the model's sheet into figures: title, table and one figure a problem.
    void layOutSheet();
    void showSheetCode();
    // The sheet's heading in the face, and the face of the figures on it.
    void showFace();
    // Says so in the first empty place when fewer problems fit than the sheet has places.
    void showShortfall();
    // Keeps options as a person set them, for the next start: written at
    // once, the file synced once at the end of this turn of the event loop.
    void remember(const QList<EOption> &ids);
    void rememberPdfFolder();
    void syncSettingsSoon();
    // The top of the figures in grid row row (from 0), clear of the buttons.
    int rowTop(int row) const;
    // The figure of the problem being built, at its grid cell.
    void createAtCell(int col, int row);
    void showError(const QString &objectName, const QString &message);
    // The settings panel at its designed width, or widened to the choices
    // beyond it.
    void showPanelWidth(bool wide);
    void rememberPanelWidth();
    // The widened panel's page of review sheets, or its first page.
    void showMixPage(bool shown);
    // A note on the panel, such as where the last PDF file went: shown on
    // the widened panel until the next save, change or sheet.
    void showNote(const QString &text, const QString &tip = {});
    void clearNote();

    TWorksheet m_model;
    // Each option's control, which a person changes it with.
    std::vector<std::pair<EOption, QWidget *>> m_bound;
    // The options the lists' items were last enabled and explained for.
    std::optional<TOptions> m_itemsShownFor;
    TBuilderState m_builder;
    std::unique_ptr<QSettings> m_settings;
    bool m_syncPending = false;
    std::unique_ptr<TPrinter> m_printer;
    // The frame the window manager gave, once the window is on the screen.
    bool m_frameKnown = false;
    QMargins m_frame;
    // The outer place and size the window was opened at, and the largest
    // figure size that fits it.
    QRect m_placed;
    int m_fittedFontSize = 0;
    bool m_printing = false;
    std::optional<quint64> m_lastPrintPress;
    QString m_lastPdfFolder;
    bool m_panelWide = false;
    bool m_placesListsSized = false;
    // The panel's controls beyond its designed width, and the keys that
    // widen it to them.
    QList<QWidget *> m_widePanelOnly;
    // The controls of the widened panel's page of review sheets, shown
    // in place of the pattern list and the widened part's first page.
    QList<QWidget *> m_mixPageOnly;
    bool m_mixPage = false;
    // The controls of one operation's choices, shown only for its sheets.
    std::vector<std::pair<QWidget *, EOperation>> m_operationOnly;
    // Each key and the page its controls stand on: 0 the first, 1 the
    // review page, -1 both.
    std::vector<std::pair<QShortcut *, int>> m_widePanelKeys;
};
