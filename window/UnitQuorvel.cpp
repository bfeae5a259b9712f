// SPDX-License-Identifier: MIT
// The window's start, its builder, and the handlers that ask the worksheet
// for a change and then show what it holds.
#include "UnitQuorvel.h"

#include "figure/HissanSeki.h"
#include "platform/Japanese.h"
#include "platform/Printer.h"
#include "platform/RadioGroup.h"
#include "platform/StringGrid.h"
#include "platform/Words.h"
#include "worksheet/DigitSource.h"
#include "worksheet/SheetLayout.h"
#include "worksheet/SheetPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSettings>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStandardItemModel>

namespace {

const QString FigureNamePrefix = QStringLiteral("Quorfig");

QString figureName(int k)
{
    return FigureNamePrefix + QString::number(k);
}

} // namespace

TFormQuorvel::TFormQuorvel(QWidget *parent)
    : QWidget(parent)
    , m_printer(std::make_unique<TPrinter>())
{
    // The window speaks Japanese whatever the locale, its messages too.
    japanese::UseJapaneseWords();
    setObjectName(QStringLiteral("FormQuorvel"));
    setWindowTitle(sheetpage::ProgramName);
    setToolTip(QStringLiteral("ダブルクリックで更新します。"));
    setFont(japanese::GothicFont(12));
    createControls();
    connectControls();
    place();
    FormCreate(this);
}

TFormQuorvel::~TFormQuorvel() = default;

void TFormQuorvel::SetDigitSource(std::unique_ptr<TDigitSource> source)
{
    m_model.SetDigitSource(std::move(source));
}

THissanSeki *TFormQuorvel::Figure(int k) const
{
    return findChild<THissanSeki *>(figureName(k), Qt::FindDirectChildrenOnly);
}

void TFormQuorvel::FormCreate(QObject *sender)
{
    ButtonStart->hide();
    SpinEditFontSize->hide();
    LabelFontSize->hide();

    QPalette white = palette();
    white.setColor(QPalette::Window, clWhite);
    setPalette(white);
    setAutoFillBackground(true);

    m_builder.GridRows = 2;
    m_builder.GridCols = 4;
    StringGrid1->SetColWidth(0, 18);
    StringGrid1->SetColCount(m_builder.GridRows * m_builder.GridCols + 1);
    RadioGroupDangumi->SetItemIndex(0);
    DangumiKakidashi(sender);
    Sakusei(sender);

    LabelProjectName->setText(windowTitle());
    showPaperChoices();
}

void TFormQuorvel::updateCellSize()
{
    const QSize cell = sheet::CellSize(layoutOuterSize(), m_builder.GridCols, m_builder.GridRows);
    m_builder.CellWidth = static_cast<uint16_t>(cell.width());
    m_builder.CellHeight = static_cast<uint16_t>(cell.height());
}

void TFormQuorvel::DangumiKakidashi(QObject *)
{
    StringGrid1->SetColCount(m_builder.GridRows * m_builder.GridCols + 1);
    const int p = RadioGroupDangumi->ItemIndex();
    if (p < 0 || p >= PatternCount)
        return;
    const TLesson lesson = LessonOf(m_model.Options());
    const TDecimals decimals = m_model.Options().Decimals;
    m_model.NewSheet(p);
    layOutSheet();
    // A choice the new pattern lacks went back to its first, places to those it has.
    if (LessonOf(m_model.Options()) != lesson) {
        remember(EOption::Carries);
        remember(EOption::MultiplicandZero);
    }
    if (m_model.Options().Decimals != decimals) {
        remember(EOption::Decimals);
        updateMinimumSize();
    }
}

void TFormQuorvel::layOutSheet()
{
    const TSheet &sheet = m_model.Sheet();
    LabelHyoudai->setText(sheet.Layout().Title);
    LabelHyoudai->adjustSize();

    // The old sheet goes while GridRows and GridCols still describe it.
    Sakujo(this);
    m_builder.GridCols = sheet.Layout().GridCols;
    m_builder.GridRows = sheet.Layout().GridRows;
    updateCellSize();
    StringGrid1->SetColCount(m_builder.GridRows * m_builder.GridCols + 1);
    const std::vector<TProblemDigits> problems = TableProblems(sheet.Table, sheet.Problems());
    for (size_t k = 0; k < problems.size(); ++k) {
        m_builder.Take(problems[k]);
        createAtCell(
            static_cast<int>(k) % m_builder.GridCols + 1, static_cast<int>(k) / m_builder.GridCols + 1);
    }
    showSheetCode();
    showShortfall();
    showLesson();
}

void TFormQuorvel::showShortfall()
{
    const TSheet &sheet = m_model.Sheet();
    LabelShortfall->setVisible(sheet.Shortfall > 0);
    if (sheet.Shortfall == 0)
        return;
    const int first = sheet.Problems();
    const int col = first % m_builder.GridCols;
    const int row = first / m_builder.GridCols;
    LabelShortfall->setText(QStringLiteral("この条件に合う問題は%1問だけです。残りの%2か所は空けてあります。")
                                .arg(m_model.FittingCount())
                                .arg(sheet.Shortfall));
    LabelShortfall->setGeometry(m_builder.CellWidth * col + sheet::SheetLeft, rowTop(row),
        std::max<int>(m_builder.CellWidth, 160), m_builder.CellHeight / 2);
    // Under the settings panel while it is open, as the figures are.
    LabelShortfall->stackUnder(GroupBoxStart);
}

void TFormQuorvel::showLesson()
{
    const TOptions &options = m_model.Options();
    const TPattern &pattern = m_model.Sheet().Layout();
    const auto enable = [](QComboBox *box, int item, bool on) {
        if (auto *items = qobject_cast<QStandardItemModel *>(box->model()))
            items->item(item)->setEnabled(on);
    };
    for (int i = 0; i < CarriesCount; ++i)
        enable(ComboBoxCarries, i, CarriesExist(pattern, static_cast<ECarries>(i)));
    for (int i = 0; i < ZeroCount; ++i)
        enable(ComboBoxMultiplicandZero, i, ZeroExists(pattern, static_cast<EZero>(i)));
    for (int i = 0; i < ComboBoxDecimals->count(); ++i)
        enable(ComboBoxDecimals, i,
            DecimalsExist(pattern, TDecimals::FromIndex(ComboBoxDecimals->itemData(i).toInt())));
    ComboBoxCarries->setCurrentIndex(options.Carries);
    ComboBoxMultiplicandZero->setCurrentIndex(options.MultiplicandZero);
    ComboBoxDecimals->setCurrentIndex(ComboBoxDecimals->findData(options.Decimals.Index()));
    CheckBoxCarryBoxes->setChecked(options.CarryBoxes);
    CheckBoxScore->setChecked(options.Score);
}

void TFormQuorvel::showPaperChoices()
{
    const TOptions &options = m_model.Options();
    ComboBoxPrintSize->setCurrentIndex(static_cast<int>(PrintSizeOf(options)));
    ComboBoxFace->setCurrentIndex(ComboBoxFace->findData(options.Face));
    LabelProjectName->setFont(sheetpage::HeadingFont(options.Face));
    LabelProjectName->adjustSize();
    LabelHyoudai->setFont(sheetpage::HeadingFont(options.Face));
    LabelHyoudai->adjustSize();
    LabelGappiNamae->setFont(sheetpage::DateNameFont(options.Face));
    LabelGappiNamae->adjustSize();
    for (int k = 1; k <= m_builder.GridRows * m_builder.GridCols; ++k) {
        if (THissanSeki *figure = Figure(k))
            figure->SetFace(options.Face);
    }
}

void TFormQuorvel::showSheetCode()
{
    const QString code = sheetcode::Encode(m_model.SheetId());
    // The file saved last holds another sheet.
    if (code != EditSheetCode->text())
        LabelPdfSaved->hide();
    EditSheetCode->setText(code);
    EditSheetCode->setCursorPosition(0);
}

int TFormQuorvel::rowTop(int row) const
{
    const int figureHeight = sheet::LargestFigure(
        m_model.Sheet().Layout(), screenFontSize(), m_model.Options().CarryBoxes, m_model.Sheet().Decimals)
                                 .height();
    return sheet::RowTop(row, m_builder.GridRows, m_builder.CellHeight, figureHeight,
        layoutOuterSize().shrunkBy(m_frame).height());
}

void TFormQuorvel::createAtCell(int col, int row)
{
    CreateComponent(col, row, m_builder.CellWidth * (col - 1) + sheet::SheetLeft, rowTop(row - 1), 148, 139,
        m_model.Options().Cells, m_builder.ShowAnswerFlag);
}

void TFormQuorvel::Sakusei(QObject *)
{
    const std::vector<TProblemDigits> problems
        = TableProblems(m_model.Sheet().Table, m_model.Sheet().Problems(), m_builder.Digits());
    for (size_t k = 0; k < problems.size(); ++k) {
        m_builder.Take(problems[k]);
        updateCellSize();
        createAtCell(
            static_cast<int>(k) % m_builder.GridCols + 1, static_cast<int>(k) / m_builder.GridCols + 1);
    }
    showShortfall();
}

void TFormQuorvel::Sakujo(QObject *)
{
    for (int k = 1; k <= m_builder.GridRows * m_builder.GridCols; ++k)
        delete findChild<QObject *>(figureName(k), Qt::FindDirectChildrenOnly);
}

void TFormQuorvel::CreateComponent(
    int col, int row, int left, int top, int width, int height, bool ruledLine, bool answer)
{
    const QString name = figureName((row - 1) * m_builder.GridCols + col);
    if (findChild<QObject *>(name, Qt::FindDirectChildrenOnly))
        return;
    auto *figure = new THissanSeki(this);
    figure->SetBounds(left, top, width, height);
    figure->SetParent(this);
    figure->SetName(name);
    figure->SetFontSize(static_cast<uint8_t>(screenFontSize()));
    figure->SetVL1_1(static_cast<uint8_t>(m_builder.Upper1));
    figure->SetVL1_10(static_cast<uint8_t>(m_builder.Upper10));
    figure->SetVL1_100(static_cast<uint8_t>(m_builder.Upper100));
    figure->SetVL2_1(static_cast<uint8_t>(m_builder.Lower1));
    figure->SetVL2_10(static_cast<uint8_t>(m_builder.Lower10));
    figure->SetVL2_100(static_cast<uint8_t>(m_builder.Lower100));
    figure->SetShowRuledLine(ruledLine);
    figure->SetShowCarryBoxes(m_model.Options().CarryBoxes);
    figure->SetMultiplicandPlaces(static_cast<uint8_t>(m_model.Sheet().Decimals.Multiplicand));
    figure->SetMultiplierPlaces(static_cast<uint8_t>(m_model.Sheet().Decimals.Multiplier));
    figure->SetShowAnswer(answer);
    figure->SetFace(m_model.Options().Face);
    figure->SetHint(name);
    figure->SetShowHint(true);
}

void TFormQuorvel::regenerate(QObject *sender)
{
    Sakujo(sender);
    DangumiKakidashi(sender);
    Sakusei(sender);
}

void TFormQuorvel::rebuild(QObject *sender)
{
    Sakujo(sender);
    Sakusei(sender);
}

void TFormQuorvel::ShowOptions(const TOptions &options, const QList<sheetcode::TSheetId> &codes)
{
    const sheetcode::TSheetId shown = m_model.SheetId();
    const bool boxes = m_model.Options().CarryBoxes;
    const TDecimals decimals = m_model.Options().Decimals;
    m_model.SetOptions(options);
    if (!codes.isEmpty()) {
        m_model.ShowSheets(codes);
        m_model.SetSheets(options.Sheets);
    }
    const bool anotherSheet = !(m_model.SheetId() == shown);
    if (m_model.Options().Decimals != decimals)
        updateMinimumSize();
    showModel(anotherSheet);
    // The same sheet's figures get or lose their carry boxes.
    if (m_model.Options().CarryBoxes != boxes) {
        updateMinimumSize();
        if (!anotherSheet)
            rebuild(this);
    }
}

void TFormQuorvel::showModel(bool anotherSheet)
{
    const TOptions &options = m_model.Options();
    // Shown, not changed by a person: nothing here is remembered.
    const QSignalBlocker sheetsQuiet(SpinEditSheets);
    CheckBoxRuledLine->setChecked(options.Cells);
    CheckBoxPrintAnswer->setChecked(options.Answers);
    CheckBoxPrintCode->setChecked(options.PrintCode);
    SpinEditSheets->setValue(options.Sheets);
    m_printer->Prefer(options.Printer, options.Paper);
    showLesson();
    showPaperChoices();
    // The figures are made again only for another sheet.
    if (anotherSheet) {
        RadioGroupDangumi->SetItemIndex(options.Pattern);
        layOutSheet();
    }
}

void TFormQuorvel::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Only a free spot of the sheet counts; labels pass their clicks on to us.
    if (event->button() == Qt::LeftButton && !childAt(event->position().toPoint()))
        FormDblClick(this);
}

void TFormQuorvel::SelectPattern(int index)
{
    if (index == RadioGroupDangumi->ItemIndex() || index < 0 || index >= PatternCount)
        return;
    RadioGroupDangumi->SetItemIndex(index);
    FormDblClick(RadioGroupDangumi);
    remember(EOption::Pattern);
}

void TFormQuorvel::FormDblClick(QObject *sender)
{
    regenerate(sender);
}

void TFormQuorvel::ButtonKoushinClick(QObject *sender)
{
    regenerate(sender);
}

void TFormQuorvel::CheckBoxRuledLineClick(QObject *sender)
{
    m_model.SetCells(CheckBoxRuledLine->isChecked());
    regenerate(sender);
    remember(EOption::Cells);
}

void TFormQuorvel::CheckBoxPrintAnswerClick(QObject *)
{
    m_model.SetAnswers(CheckBoxPrintAnswer->isChecked());
    m_builder.ShowAnswerFlag = m_model.Options().Answers;
    remember(EOption::Answers);
}

void TFormQuorvel::CheckBoxPrintCodeClick(QObject *)
{
    m_model.SetPrintCode(CheckBoxPrintCode->isChecked());
    remember(EOption::PrintCode);
}

void TFormQuorvel::SpinEditSheetsChange(QObject *)
{
    m_model.SetSheets(SpinEditSheets->value());
    remember(EOption::Sheets);
}

void TFormQuorvel::ComboBoxLessonChange(QObject *)
{
    m_model.SetLesson({static_cast<ECarries>(ComboBoxCarries->currentIndex()),
        static_cast<EZero>(ComboBoxMultiplicandZero->currentIndex())});
    layOutSheet();
    remember(EOption::Carries);
    remember(EOption::MultiplicandZero);
}

void TFormQuorvel::ComboBoxDecimalsChange(QObject *)
{
    // Other places are another sheet, with a code of its own.
    m_model.SetDecimals(TDecimals::FromIndex(ComboBoxDecimals->currentData().toInt()));
    updateMinimumSize();
    layOutSheet();
    remember(EOption::Decimals);
}

void TFormQuorvel::CheckBoxCarryBoxesClick(QObject *sender)
{
    m_model.SetCarryBoxes(CheckBoxCarryBoxes->isChecked());
    updateMinimumSize();
    rebuild(sender);
    remember(EOption::CarryBoxes);
}

void TFormQuorvel::CheckBoxScoreClick(QObject *)
{
    m_model.SetScore(CheckBoxScore->isChecked());
    remember(EOption::Score);
}

void TFormQuorvel::ComboBoxPrintSizeChange(QObject *)
{
    m_model.SetPrintSize(static_cast<EPrintSize>(ComboBoxPrintSize->currentIndex()));
    remember(EOption::Size);
}

void TFormQuorvel::ComboBoxFaceChange(QObject *)
{
    m_model.SetFace(ComboBoxFace->currentData().toString());
    showPaperChoices();
    remember(EOption::Face);
}

void TFormQuorvel::SpinEditFontSizeChange(QObject *sender)
{
    m_model.SetFontSize(SpinEditFontSize->value());
    updateMinimumSize();
    rebuild(sender);
}

void TFormQuorvel::ButtonRadioGroupBoxStartCloseClick(QObject *)
{
    GroupBoxStart->hide();
    ButtonStart->show();
}

void TFormQuorvel::ButtonStartClick(QObject *)
{
    ButtonStart->hide();
    GroupBoxStart->show();
}

bool TFormQuorvel::BuildFromCode(const QString &code)
{
    QString why;
    const std::optional<sheetcode::TSheetId> id = ReadCode(code, &why);
    if (!id) {
        // Nothing typed needs no quoting.
        const QString typed = code.simplified();
        showError(QStringLiteral("CodeErrorBox"),
            typed.isEmpty() ? why : QStringLiteral("「%1」からは紙を作れません。\n%2").arg(typed, why));
        return false;
    }
    // Only this sheet changes: the rest of the class set is drawn anew.
    m_model.ShowSheets({*id});
    m_model.SetSheets(SpinEditSheets->value());
    updateMinimumSize();
    showModel(true);
    remember(EOption::Pattern);
    remember(EOption::Carries);
    remember(EOption::MultiplicandZero);
    remember(EOption::Decimals);
    return true;
}

void TFormQuorvel::ButtonFromCodeClick(QObject *)
{
    if (BuildFromCode(EditCode->text()))
        EditCode->clear();
}
