// SPDX-License-Identifier: MIT
// The window's start, its builder, and the handlers that ask the worksheet
// for a change and then show what it holds.
#include "UnitQuorvel.h"

#include "figure/HissanSeki.h"
#include "figure/WarizanSeki.h"
#include "platform/Japanese.h"
#include "platform/Printer.h"
#include "platform/RadioGroup.h"
#include "platform/StringGrid.h"
#include "platform/Words.h"
#include "worksheet/DigitSource.h"
#include "worksheet/SheetLayout.h"
#include "worksheet/SheetPage.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStandardItemModel>

#include <algorithm>

namespace {

const QString FigureNamePrefix = QStringLiteral("Quorfig");

QString figureName(int k)
{
    return FigureNamePrefix + QString::number(k);
}

// Splits a factor as the table holds it into its digits; a text that is not
// a number the builder writes (1 to 999) leaves them as they were.
void readFactor(const QString &text, int32_t &ones, int32_t &tens, int32_t &hundreds)
{
    bool ok = false;
    const int n = text.toInt(&ok);
    if (!ok || n < 1 || n > 999)
        return;
    hundreds = n / 100;
    tens = n / 10 % 10;
    ones = n % 10;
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

TWarizanSeki *TFormQuorvel::DivisionFigure(int k) const
{
    return findChild<TWarizanSeki *>(figureName(k), Qt::FindDirectChildrenOnly);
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
    showFace();
}

void TFormQuorvel::updateCellSize()
{
    const QSize cell = sheet::CellSize(layoutOuterSize(), m_builder.GridCols, m_builder.GridRows);
    m_builder.CellWidth = static_cast<uint16_t>(cell.width());
    m_builder.CellHeight = static_cast<uint16_t>(cell.height());
}

void TFormQuorvel::DangumiKakidashi(QObject *sender)
{
    StringGrid1->SetColCount(m_builder.GridRows * m_builder.GridCols + 1);
    // A new pattern is a new sheet, with the lesson and places it has; the
    // same pattern, or a review sheet's kinds (no pattern chosen in the
    // list), get new problems. No pattern chosen otherwise makes none.
    TOptions options = m_model.Options();
    const int p = RadioGroupDangumi->ItemIndex();
    if (p >= 0 && p < RadioGroupDangumi->Items().size()) {
        (options.Operation == EOperation::Divide ? options.Division : options.Pattern) = p;
        // A pattern chosen in the list is a sheet of that pattern alone.
        if (sender == RadioGroupDangumi)
            options.Mix.clear();
    } else if (options.Mix.size() < 2) {
        return;
    }
    TChange change = m_model.SetOptions(options);
    if (!change.NewSheet)
        change.NewSheet = m_model.NewSheet().NewSheet;
    personChanged(change);
    tellFitted(change);
}

void TFormQuorvel::changeOptions(std::initializer_list<EOption> ids)
{
    TOptions options = m_model.Options();
    for (const EOption id : ids) {
        const TOption &option = Option(id);
        const auto bound = std::find_if(
            m_bound.begin(), m_bound.end(), [id](const auto &binding) { return binding.first == id; });
        QWidget *control = bound->second;
        if (const auto *box = qobject_cast<QCheckBox *>(control))
            option.Set(options, box->isChecked() ? 1 : 0);
        else if (const auto *spin = qobject_cast<QSpinBox *>(control))
            option.Set(options, spin->value());
        else if (const auto *group = qobject_cast<TRadioGroup *>(control))
            option.Set(options, group->ItemIndex());
        else if (const auto *list = qobject_cast<QComboBox *>(control); list && option.Text)
            options.*option.Text = list->currentData().toString();
        else if (list)
            option.Set(options, list->currentData().toInt());
    }
    personChanged(m_model.SetOptions(options));
}

void TFormQuorvel::personChanged(const TChange &change)
{
    // The file saved last holds the pages as they were.
    if (change.NewSheet || !change.Changed.isEmpty())
        clearNote();
    showChange(change);
    remember(change.Changed);
}

void TFormQuorvel::showChange(const TChange &change)
{
    const int fontSize = screenFontSize();
    if (change.FigureSize)
        fitToScreen();
    if (change.NewSheet)
        layOutSheet();
    else if (change.Figures || screenFontSize() != fontSize)
        rebuild(this);
    if (change.Face)
        showFace();
    showControls();
}

namespace {

// Why a choice is disabled, as its item's tooltip says it.
QString unworkableHint(EUnworkable why)
{
    switch (why) {
    case EUnworkable::None:
        return {};
    case EUnworkable::CarriesWithoutRows:
        return QStringLiteral("この型は部分積が1段なので、たし算でくり上がることはありません。");
    case EUnworkable::ZeroWithoutDigits:
        return QStringLiteral("この型のかけられる数には、その位がありません。");
    case EUnworkable::PlacesWithoutDigits:
        return QStringLiteral("この型の数には、その小数の位まで書くけたがありません。");
    case EUnworkable::PlacesEndInZero:
        return QStringLiteral("一の位が0の数は、2.00や13.0のように小数の最後の位が0になるので選べません。");
    case EUnworkable::NoProblem:
        return QStringLiteral("この型とほかの選び方では、合う問題がひとつもありません。");
    case EUnworkable::CorrectionsWithOneDigit:
        return QStringLiteral("わる数が1けたの型では、仮商をなおすことはありません。");
    case EUnworkable::StartWithoutDigits:
        return QStringLiteral("この型では、商はいつもわられる数の上の位からたちます。");
    case EUnworkable::QuotientZeroWithoutDigits:
        return QStringLiteral("この型の商は1けたなので、とちゅうに0はたちません。");
    case EUnworkable::RemainderWithoutRemainder:
        // Said alike on the remainder's items and on the quotient's rules that take them away.
        return QStringLiteral("あまりの「なし」「あり」は、商が「あまりを出す」のときだけ選べます。");
    case EUnworkable::KindWithoutProblem:
        return QStringLiteral("まとめる型のどれかに、合う問題がひとつもありません。");
    case EUnworkable::ChoiceForNoKind:
        return QStringLiteral("まとめる型のどれにも、この選び方は使えません。");
    }
    return {};
}

// Why the choices of the problems cannot be made while a diagnostic sheet is chosen.
const QString DiagnosticHint
    = QStringLiteral("診断の紙は、問題の種類ごとに1問ずつ決まっているので選べません。"
                     "「まとめ」の面の「診断」を「なし」にすると選べます。");

// Says why a control cannot be used, or what it is for once it can again.
void explain(QWidget *control, const QString &why)
{
    static const char *const designed = "designedHint";
    if (!control->property(designed).isValid())
        control->setProperty(designed, control->toolTip());
    control->setToolTip(why.isEmpty() ? control->property(designed).toString() : why);
}

// A label's or an item's words without the accelerator.
QString plainWords(QString words)
{
    static const QRegularExpression accelerator(QStringLiteral("\\(&.\\)|&"));
    return words.remove(accelerator);
}

} // namespace

void TFormQuorvel::tellFitted(const TChange &change)
{
    // A new pattern puts back the choices it cannot take; the panel says so
    // instead of changing them without a word.
    QStringList told;
    for (const EOption id : change.Changed) {
        // What the person chose, not what was put back.
        if (id == EOption::Pattern || id == EOption::Division || id == EOption::Operation
            || id == EOption::Mix || id == EOption::HelpFade || id == EOption::Diagnostic
            || !ChoosesProblems(id))
            continue;
        const TOption &option = Option(id);
        const int value = option.Get(m_model.Options());
        const auto item = std::find_if(option.Items.begin(), option.Items.end(),
            [value](const TOption::TItem &i) { return i.Value == value; });
        told << QStringLiteral("「%1」を「%2」に戻しました。")
                    .arg(plainWords(Shown(option.Label)),
                        item != option.Items.end() ? Shown(item->Label) : QString());
    }
    if (told.isEmpty())
        return;
    showNote(QStringLiteral("この型では選べないため、") + told.join(QString()));
}

void TFormQuorvel::showControls()
{
    const TOptions &options = m_model.Options();
    showOperation();
    // The lists' items say the same for the same options; a start shows the
    // same options several times.
    const bool itemsShown = m_itemsShownFor && *m_itemsShownFor == options;
    const bool diagnostic = options.Diagnostic != EDiagnostic::None;
    for (const auto &[id, control] : m_bound) {
        const TOption &option = Option(id);
        // The other operation's choices keep their values, for when it comes back.
        if (option.Only && *option.Only != options.Operation) {
            if (qobject_cast<QCheckBox *>(control))
                control->setEnabled(false);
            continue;
        }
        // A diagnostic sheet's problems are its own: the choices of the
        // problems keep their values, for when it goes.
        const bool fixed
            = diagnostic && ChoosesProblems(id) && id != EOption::HelpFade && id != EOption::Diagnostic;
        control->setEnabled(!fixed);
        explain(control, fixed ? DiagnosticHint : QString());
        // Shown, not changed by a person: no handler runs.
        const QSignalBlocker quiet(control);
        if (auto *box = qobject_cast<QCheckBox *>(control)) {
            box->setChecked(option.Get(options) != 0);
        } else if (auto *spin = qobject_cast<QSpinBox *>(control)) {
            spin->setValue(option.Get(options));
        } else if (auto *group = qobject_cast<TRadioGroup *>(control)) {
            // A review sheet's kinds are ticked on its page: no one pattern is chosen.
            group->SetItemIndex(options.Mix.size() >= 2 ? -1 : option.Get(options));
        } else if (auto *list = qobject_cast<QComboBox *>(control)) {
            if (option.Text) {
                list->setCurrentIndex(list->findData(options.*option.Text));
                continue;
            }
            // Choices that would make no sheet with the others stay in
            // their lists, disabled, and say why.
            auto *items = itemsShown ? nullptr : qobject_cast<QStandardItemModel *>(list->model());
            if (items) {
                for (int i = 0; i < list->count(); ++i) {
                    const QString why = unworkableHint(Unworkable(options, id, list->itemData(i).toInt()));
                    items->item(i)->setEnabled(why.isEmpty());
                    items->item(i)->setToolTip(why);
                }
            }
            list->setCurrentIndex(list->findData(option.Get(options)));
        }
    }
    showKinds(itemsShown);
    m_itemsShownFor = options;
    m_printer->Prefer(options.Printer, options.Paper);
}

void TFormQuorvel::showKinds(bool itemsShown)
{
    const TOptions &options = m_model.Options();
    const bool diagnostic = options.Diagnostic != EDiagnostic::None;
    const std::vector<TKind> ticked = tickedKinds();
    for (int index = 0; index < KindCount; ++index) {
        const TKind kind = TKind::FromIndex(index);
        QCheckBox *box = CheckBoxKinds.at(index);
        const bool on = std::find(ticked.begin(), ticked.end(), kind) != ticked.end();
        box->setChecked(on);
        if (itemsShown)
            continue;
        // A kind that would make no sheet with the lesson's and the places'
        // choices stays in its place, disabled, and says why; a fifth is
        // refused when ticked (CheckBoxKindClick).
        QString why = diagnostic ? DiagnosticHint : QString();
        if (!diagnostic && !on && ticked.size() < static_cast<size_t>(MaxMixedKinds)) {
            TOptions mixed = options;
            mixed.Mix = ticked;
            mixed.Mix.push_back(kind);
            if (Unworkable(mixed) != EUnworkable::None)
                why = QStringLiteral(
                    "この型には、いまの選び方（くり上がり、小数、あまりなど）に合う問題がないので、"
                    "まとめられません。");
        }
        box->setEnabled(why.isEmpty());
        box->setToolTip(why);
    }
    // The kinds in the order their problems take turns.
    QStringList order;
    for (size_t i = 0; i < ticked.size(); ++i)
        order << QStringLiteral("%1．%2").arg(i + 1).arg(ticked[i].Title());
    LabelMixKinds->setText(order.join(u'\n'));
    LabelMixKinds->setEnabled(!diagnostic);
    LabelMixKinds->setToolTip(diagnostic ? DiagnosticHint : QString());
}

void TFormQuorvel::layOutSheet()
{
    const TSheet &sheet = m_model.Sheet();
    LabelHyoudai->setText(sheet.Title());
    LabelHyoudai->adjustSize();

    // The old sheet goes while GridRows and GridCols still describe it.
    Sakujo(this);
    m_builder.GridCols = sheet.GridCols();
    m_builder.GridRows = sheet.GridRows();
    updateCellSize();
    StringGrid1->SetColCount(m_builder.GridRows * m_builder.GridCols + 1);
    // Column k of the table holds problem k, as the builder reads it back.
    for (int k = 1; k <= sheet.ProblemCount(); ++k) {
        const TProblem &problem = sheet.Problems[static_cast<size_t>(k - 1)];
        StringGrid1->SetCell(k, 1, QString::number(problem.First));
        StringGrid1->SetCell(k, 2, QString::number(problem.Second));
        StringGrid1->SetCell(k, 3,
            problem.Operation == EOperation::Divide ? hissan::DivisionAnswer(WorkingOf(problem))
                                                    : QString::number(problem.First * problem.Second));
    }
    for (int k = sheet.ProblemCount() + 1; k <= sheet.Count(); ++k) {
        for (int row = 1; row <= 3; ++row)
            StringGrid1->SetCell(k, row, QString());
    }
    for (int k = 0; k < sheet.ProblemCount(); ++k) {
        if (sheet.Operation == EOperation::Multiply && sheet.Mix.empty())
            m_builder.Take(DigitsOf(sheet.Problems[static_cast<size_t>(k)]));
        createAtCell(k % m_builder.GridCols + 1, k / m_builder.GridCols + 1);
    }
    showSheetCode();
    showShortfall();
}

void TFormQuorvel::showShortfall()
{
    const TSheet &sheet = m_model.Sheet();
    LabelShortfall->setVisible(sheet.Shortfall > 0);
    if (sheet.Shortfall == 0)
        return;
    const int first = sheet.ProblemCount();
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

void TFormQuorvel::showFace()
{
    const QString &face = m_model.Options().Face;
    for (QLabel *heading : {LabelProjectName, LabelHyoudai}) {
        heading->setFont(sheetpage::HeadingFont(face));
        heading->adjustSize();
    }
    LabelGappiNamae->setFont(sheetpage::DateNameFont(face));
    LabelGappiNamae->adjustSize();
    for (int k = 1; k <= m_builder.GridRows * m_builder.GridCols; ++k) {
        if (THissanSeki *figure = Figure(k))
            figure->SetFace(face);
        if (TWarizanSeki *figure = DivisionFigure(k))
            figure->SetFace(face);
    }
}

void TFormQuorvel::showSheetCode()
{
    const QString code = sheetcode::Encode(m_model.SheetId());
    // The file saved last holds another sheet.
    if (code != EditSheetCode->text())
        clearNote();
    EditSheetCode->setText(code);
    EditSheetCode->setCursorPosition(0);
}

int TFormQuorvel::rowTop(int row) const
{
    const int figureHeight
        = sheet::LargestFigure(m_model.Sheet(), screenFontSize(), m_model.Options().CarryBoxes).height();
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
    const int count = m_model.Sheet().ProblemCount();
    // A division's numbers do not fit the builder's digits: its figures are the sheet's own.
    const bool multiply = m_model.Sheet().Operation == EOperation::Multiply && m_model.Sheet().Mix.empty();
    for (int k = 1; k <= count; ++k) {
        if (multiply) {
            readFactor(StringGrid1->Cell(k, 1), m_builder.Upper1, m_builder.Upper10, m_builder.Upper100);
            readFactor(StringGrid1->Cell(k, 2), m_builder.Lower1, m_builder.Lower10, m_builder.Lower100);
        }
        updateCellSize();
        // A figure already made for this place stays as it is.
        if (!findChild<QObject *>(figureName(k), Qt::FindDirectChildrenOnly))
            createAtCell((k - 1) % m_builder.GridCols + 1, (k - 1) / m_builder.GridCols + 1);
    }
    showShortfall();
}

void TFormQuorvel::Sakujo(QObject *)
{
    // Every figure, whatever grid it was made on: the window can be laid out
    // again for its new size between a new sheet of more problems and that
    // sheet's own grid, and the figures beyond the old grid would stay.
    const QObjectList figures = children();
    for (QObject *figure : figures) {
        if (figure->objectName().startsWith(FigureNamePrefix))
            delete figure;
    }
}

void TFormQuorvel::CreateComponent(
    int col, int row, int left, int top, int width, int height, bool ruledLine, bool answer)
{
    const QString name = figureName((row - 1) * m_builder.GridCols + col);
    if (findChild<QObject *>(name, Qt::FindDirectChildrenOnly))
        return;
    const TSheet &sheet = m_model.Sheet();
    const int k = (row - 1) * m_builder.GridCols + col;
    hissan::TStyle style {
        static_cast<uint8_t>(screenFontSize()), ruledLine, answer, m_model.Options().CarryBoxes};
    // The window shows the problem page: help fades down its rows.
    if (sheet.Fade && !answer) {
        const int count = sheet.ProblemCount();
        style = FadedStyle(
            style, row - 1, (count + m_builder.GridCols - 1) / m_builder.GridCols, col - 1, count);
    }
    const auto place = [&](auto *figure) {
        figure->SetBounds(left, top, width, height);
        figure->SetParent(this);
        figure->SetName(name);
        figure->SetFace(m_model.Options().Face);
        figure->SetHint(name);
        figure->SetShowHint(true);
    };
    // A division's and a review sheet's figures are the sheet's own, each of its problem's kind.
    if (sheet.Operation == EOperation::Divide || !sheet.Mix.empty()) {
        if (k > sheet.ProblemCount())
            return;
        const hissan::TAnyFigure figure = FigureOf(sheet, k - 1, style);
        if (figure.Division())
            place(new TWarizanSeki(this, *figure.Division()));
        else
            place(new THissanSeki(this, *figure.Multiplication()));
        return;
    }
    const TProblem problem = MultiplicationOf(m_builder.Digits(), sheet.Decimals);
    place(new THissanSeki(this, *FigureOf(problem, style).Multiplication()));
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
    // Shown as the program starts: nothing of it is remembered.
    showChange(m_model.SetOptions(options, codes));
}

void TFormQuorvel::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Only a free spot of the sheet counts; labels pass their clicks on to us.
    if (event->button() == Qt::LeftButton && !childAt(event->position().toPoint()))
        FormDblClick(this);
}

void TFormQuorvel::SelectPattern(int index)
{
    if (index == RadioGroupDangumi->ItemIndex() || index < 0 || index >= RadioGroupDangumi->Items().size())
        return;
    RadioGroupDangumi->SetItemIndex(index);
    FormDblClick(RadioGroupDangumi);
}

void TFormQuorvel::FormDblClick(QObject *sender)
{
    regenerate(sender);
}

void TFormQuorvel::ButtonKoushinClick(QObject *sender)
{
    regenerate(sender);
}

void TFormQuorvel::CheckBoxRuledLineClick(QObject *)
{
    // Other cells are a new sheet.
    changeOptions({EOption::Cells});
}

void TFormQuorvel::CheckBoxPrintAnswerClick(QObject *)
{
    changeOptions({EOption::Answers});
    // Figures made from now on show their answers, or not.
    m_builder.ShowAnswerFlag = m_model.Options().Answers;
}

void TFormQuorvel::CheckBoxPrintCodeClick(QObject *)
{
    changeOptions({EOption::PrintCode});
}

void TFormQuorvel::SpinEditSheetsChange(QObject *)
{
    changeOptions({EOption::Sheets});
}

void TFormQuorvel::ComboBoxLessonChange(QObject *)
{
    // The lesson is both its choices, as the two lists show them.
    changeOptions({EOption::Carries, EOption::MultiplicandZero});
}

void TFormQuorvel::ComboBoxOperationChange(QObject *)
{
    // Another operation is another sheet, of the pattern and lesson it had.
    changeOptions({EOption::Operation});
}

void TFormQuorvel::ComboBoxDivisionLessonChange(QObject *)
{
    changeOptions({EOption::Remainder, EOption::QuotientStart, EOption::QuotientZero, EOption::Corrections,
        EOption::Estimate});
}

void TFormQuorvel::ComboBoxDecimalsChange(QObject *)
{
    // Other places are another sheet, with a code of its own.
    changeOptions({EOption::Decimals});
}

void TFormQuorvel::ComboBoxDivisionFormChange(QObject *)
{
    // Another form is another sheet, with a code and a grid of its own.
    changeOptions({EOption::DivisionDecimals, EOption::Quotient});
}

void TFormQuorvel::CheckBoxCarryBoxesClick(QObject *)
{
    changeOptions({EOption::CarryBoxes});
}

void TFormQuorvel::CheckBoxScoreClick(QObject *)
{
    changeOptions({EOption::Score});
}

void TFormQuorvel::ComboBoxPrintSizeChange(QObject *)
{
    changeOptions({EOption::Size});
}

void TFormQuorvel::ComboBoxFaceChange(QObject *)
{
    changeOptions({EOption::Face});
}

void TFormQuorvel::ButtonMixPageClick(QObject *)
{
    showMixPage(!m_mixPage);
    if (!m_mixPage)
        return;
    // On to the kinds: the first ticked one, or the first that can be.
    const std::vector<TKind> ticked = tickedKinds();
    QCheckBox *first = KindBox(ticked.front());
    if (!first->isEnabled()) {
        const auto enabled = std::find_if(CheckBoxKinds.begin(), CheckBoxKinds.end(),
            [](const QCheckBox *box) { return box->isEnabled(); });
        first = enabled != CheckBoxKinds.end() ? *enabled : nullptr;
    }
    if (first)
        first->setFocus(Qt::TabFocusReason);
}

void TFormQuorvel::CheckBoxKindClick(QObject *sender)
{
    const auto index = static_cast<int>(CheckBoxKinds.indexOf(qobject_cast<QCheckBox *>(sender)));
    if (index < 0)
        return;
    const TKind kind = TKind::FromIndex(index);
    std::vector<TKind> kinds = tickedKinds();
    const auto at = std::find(kinds.begin(), kinds.end(), kind);
    // The kinds a sheet takes turns among are one to four, each once.
    QString refused;
    if (at != kinds.end() && kinds.size() == 1)
        refused = QStringLiteral("型は1つは選んでおきます。ほかの型を選んでから外してください。");
    else if (at == kinds.end() && kinds.size() >= static_cast<size_t>(MaxMixedKinds))
        refused = QStringLiteral("まとめられる型は%1つまでです。").arg(MaxMixedKinds);
    if (!refused.isEmpty()) {
        showKinds(true);
        showNote(refused);
        return;
    }
    if (at != kinds.end())
        kinds.erase(at);
    else
        kinds.push_back(kind);
    // One kind alone is a sheet of its pattern.
    TOptions options = m_model.Options();
    options.Mix.clear();
    if (kinds.size() == 1) {
        options.Operation = kinds.front().Operation;
        (options.Operation == EOperation::Divide ? options.Division : options.Pattern)
            = kinds.front().Pattern;
    } else {
        options.Mix = kinds;
    }
    const TChange change = m_model.SetOptions(options);
    personChanged(change);
    tellFitted(change);
}

void TFormQuorvel::CheckBoxHelpFadeClick(QObject *)
{
    changeOptions({EOption::HelpFade});
}

void TFormQuorvel::ComboBoxDiagnosticChange(QObject *)
{
    changeOptions({EOption::Diagnostic});
}

void TFormQuorvel::SpinEditFontSizeChange(QObject *sender)
{
    m_model.SetFontSize(SpinEditFontSize->value());
    fitToScreen();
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

void TFormQuorvel::ButtonWidePanelClick(QObject *)
{
    showPanelWidth(!m_panelWide);
    rememberPanelWidth();
}

void TFormQuorvel::showPanelWidth(bool wide)
{
    m_panelWide = wide;
    // Widened again, the panel opens at its first page.
    if (!wide)
        m_mixPage = false;
    GroupBoxStart->setGeometry(wide ? sheet::WideSettingsPanel : sheet::SettingsPanel);
    // The places' lists open as wide as their longest items: sized once the
    // panel shows them, their lists made only then.
    if (wide && !m_placesListsSized) {
        m_placesListsSized = true;
        for (QComboBox *places : {ComboBoxDecimals, ComboBoxDivisionDecimals})
            places->view()->setMinimumWidth(places->view()->sizeHintForColumn(0) + 8);
    }
    const bool first = wide && !m_mixPage;
    for (QWidget *control : std::as_const(m_widePanelOnly)) {
        // A note shows on either page only while it has something to say;
        // the page's button stands on both.
        if (control == LabelPdfSaved)
            control->setVisible(wide && !LabelPdfSaved->text().isEmpty());
        else
            control->setVisible(control == ButtonMixPage ? wide : first);
    }
    for (const auto &[control, only] : m_operationOnly)
        control->setVisible(first && only == m_model.Options().Operation);
    for (QWidget *control : std::as_const(m_mixPageOnly))
        control->setVisible(wide && m_mixPage);
    RadioGroupDangumi->setVisible(!(wide && m_mixPage));
    for (const auto &[key, page] : m_widePanelKeys)
        key->setEnabled(!wide || (page >= 0 && (page == 1) != m_mixPage));
    ButtonWidePanel->setText(wide ? QStringLiteral("たたむ(&W)") : QStringLiteral("その他(&W)"));
    // Back on the key that turned to the page.
    static const QRegularExpression key(QStringLiteral("\\(&.\\)"));
    const QString turn = Shown(Option(EOption::Mix).Label);
    ButtonMixPage->setText(m_mixPage ? QStringLiteral("もどる") + key.match(turn).captured() : turn);
}

void TFormQuorvel::showMixPage(bool shown)
{
    m_mixPage = shown && m_panelWide;
    showPanelWidth(m_panelWide);
}

QCheckBox *TFormQuorvel::KindBox(TKind kind) const
{
    return CheckBoxKinds.value(kind.Index());
}

std::vector<TKind> TFormQuorvel::tickedKinds() const
{
    const TOptions &options = m_model.Options();
    if (options.Mix.size() >= 2)
        return options.Mix;
    return {
        {options.Operation, options.Operation == EOperation::Divide ? options.Division : options.Pattern}};
}

void TFormQuorvel::showNote(const QString &text, const QString &tip)
{
    LabelPdfSaved->setText(text);
    LabelPdfSaved->setToolTip(tip);
    showPanelWidth(true);
}

void TFormQuorvel::clearNote()
{
    LabelPdfSaved->clear();
    LabelPdfSaved->setToolTip(QString());
    LabelPdfSaved->hide();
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
    personChanged(m_model.ShowSheets({*id}));
    return true;
}

void TFormQuorvel::ButtonFromCodeClick(QObject *)
{
    if (BuildFromCode(EditCode->text()))
        EditCode->clear();
}
