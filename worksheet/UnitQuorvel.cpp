// SPDX-License-Identifier: MIT
#include "UnitQuorvel.h"

#include "DigitSource.h"
#include "Patterns.h"
#include "SheetLayout.h"
#include "SheetPage.h"
#include "figure/HissanSeki.h"
#include "platform/Japanese.h"
#include "platform/PrintService.h"
#include "platform/Printer.h"
#include "platform/RadioGroup.h"
#include "platform/StringGrid.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSet>
#include <QSettings>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStandardPaths>
#include <QStyleHints>
#include <QWindow>

namespace {

// Runs the worksheet window: it draws digits for a pattern of problems, shows them as child
// figures in a grid, and prints, previews or saves the sheets. DangumiKakidashi draws new problems
// into m_sheet.Table and records their seed in m_sheetId, while Sakusei builds figures from that
// table; regenerate uses both, rebuild only the second. Sakujo removes figures by their numbered
// names, so it has to run while the grid still has the old sheet's size. Printing works from
// ClassSet, which joins the sheet on the window with the further sheets kept as ids in m_classSet.
// Choices go through remember into optional settings and come back in restoreSettings.
const QString FigureNamePrefix = QStringLiteral("Quorfig");

QString figureName(int k)
{
    return FigureNamePrefix + QString::number(k);
}

// Sized in pixels rather than points, because the controls have fixed pixel geometry.
QFont gothic(int pixels)
{
    QFont font(japanese::GothicFace(false));
    font.setPixelSize(pixels);
    return font;
}

// Gives the widget back in its own type, so that making, naming and storing it fit in one
// statement.
template <typename T> T *named(T *widget, const char *name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// The names the remembered choices are kept under.
namespace key {
// These strings are the stored form: changing one makes the window ignore what was saved under the
// old name.
const QString Pattern = QStringLiteral("pattern");
const QString Cells = QStringLiteral("cells");
const QString Answers = QStringLiteral("answers");
const QString PrintCode = QStringLiteral("printCode");
const QString Sheets = QStringLiteral("sheets");
const QString PdfFolder = QStringLiteral("pdfFolder");
const QString Printer = QStringLiteral("printer");
const QString Paper = QStringLiteral("paper");
} // namespace key

// Bounds the spin box, the number read back from the settings and the list given to ShowSheets
// alike.
constexpr int MaxSheets = 40;

} // namespace

TFormQuorvel::TFormQuorvel(QWidget *parent)
    : QWidget(parent)
    , m_digits(std::make_unique<TSeededDigitSource>())
    , m_printer(std::make_unique<TPrinter>())
{
    setObjectName(QStringLiteral("FormQuorvel"));
    setWindowTitle(sheetpage::ProgramName);
    setToolTip(QStringLiteral("ダブルクリックで更新します。"));
    setFont(gothic(12));
    // The designed place is the frame's: moved before the window exists, the
    // window manager puts the frame's top-left corner there. The size becomes
    // the outer one once the frame is known (adoptFrame).
    move(sheet::DesignedLeft, sheet::DesignedTop);
    resize(sheet::DesignedOuterSize);
    createControls();
    // Reads the font size from its spin box, so the controls must exist by now; FormCreate after
    // it needs them too, to draw the first sheet.
    updateMinimumSize();
    FormCreate(this);
}

TFormQuorvel::~TFormQuorvel() = default;

// Makes the controls at fixed places, then chains the Tab order, then connects the signals.
// Widgets given GroupBoxStart as parent are placed relative to the panel and are hidden and shown
// with it.
void TFormQuorvel::createControls()
{
    ButtonPrintOut = named(new QPushButton(QStringLiteral("印刷(&P)"), this), "ButtonPrintOut");
    ButtonPrintOut->setGeometry(120, 376, 57, 25);
    ButtonPrintOut->setToolTip(QStringLiteral("プリンタで印刷します。"));
    ButtonPrintOut->setFont(gothic(13));
    ButtonPrintOut->installEventFilter(this);

    ButtonPrinterSetup
        = named(new QPushButton(QStringLiteral("プリンタ設定(&U)"), this), "ButtonPrinterSetup");
    ButtonPrinterSetup->setGeometry(16, 376, 97, 25);
    ButtonPrinterSetup->setToolTip(QStringLiteral("プリンタの設定をします。"));

    LabelGappiNamae = named(new QLabel(sheetpage::DateNameLine, this), "LabelGappiNamae");
    LabelGappiNamae->setFont(sheetpage::DateNameFont());
    LabelGappiNamae->move(sheetpage::DateNamePlace);
    LabelGappiNamae->adjustSize();

    LabelProjectName = named(new QLabel(QStringLiteral("LabelProjectName"), this), "LabelProjectName");
    LabelProjectName->move(sheetpage::ProgramNamePlace);
    LabelProjectName->adjustSize();

    GroupBoxStart = named(new QGroupBox(QStringLiteral("初期設定"), this), "GroupBoxStart");
    GroupBoxStart->setGeometry(264, 56, 377, 347);
    GroupBoxStart->setToolTip(QStringLiteral("初期設定：紙面には表示されません。"));
    // The panel covers the figures beneath it.
    GroupBoxStart->setAutoFillBackground(true);

    CheckBoxRuledLine
        = named(new QCheckBox(QStringLiteral("位取りの枠線表示(&K)"), GroupBoxStart), "CheckBoxRuledLine");
    CheckBoxRuledLine->setGeometry(8, 13, 145, 17);
    CheckBoxRuledLine->setToolTip(QStringLiteral("位取りの枠線の表示/非表示を決めます。"));
    CheckBoxRuledLine->setChecked(true);

    CheckBoxPrintAnswer
        = named(new QCheckBox(QStringLiteral("解答も印刷(&O)"), GroupBoxStart), "CheckBoxPrintAnswer");
    CheckBoxPrintAnswer->setGeometry(8, 37, 97, 17);
    CheckBoxPrintAnswer->setToolTip(QStringLiteral("印字する際、1枚目に問題を、2枚目に解答を印刷します。"));
    CheckBoxPrintAnswer->setChecked(true);

    // Works on the sheet's own table, the one WriteProblem fills and TableProblems reads, and
    // stays hidden from the user.
    StringGrid1 = named(new TStringGrid(m_sheet.Table, this), "StringGrid1");
    StringGrid1->setGeometry(16, 408, 953, 73);
    StringGrid1->SetDefaultColWidth(32);
    StringGrid1->SetDefaultRowHeight(15);
    StringGrid1->setVisible(false);

    ButtonKoushin = named(new QPushButton(QStringLiteral("更新(&N)"), this), "ButtonKoushin");
    ButtonKoushin->setGeometry(184, 376, 75, 25);

    LabelFontSize = named(new QLabel(QStringLiteral("FontSize"), GroupBoxStart), "LabelFontSize");
    LabelFontSize->move(8, 69);
    LabelFontSize->adjustSize();

    SpinEditFontSize = named(new QSpinBox(GroupBoxStart), "SpinEditFontSize");
    SpinEditFontSize->setGeometry(64, 66, 33, 21);
    // The same value goes to the figures as a uint8_t and decides the window's minimum size.
    SpinEditFontSize->setRange(20, 40);
    SpinEditFontSize->setValue(30);

    LabelHyoudai = named(new QLabel(QStringLiteral("LabelHyoudai"), this), "LabelHyoudai");
    LabelHyoudai->move(sheetpage::TitlePlace);
    LabelHyoudai->adjustSize();

    RadioGroupDangumi
        = named(new TRadioGroup(QStringLiteral("筆算の型(&D)"), GroupBoxStart), "RadioGroupDangumi");
    RadioGroupDangumi->setGeometry(152, 10, 217, 329);
    // Items stand in the order of Patterns(), so the chosen item's index is the pattern's index
    // wherever ItemIndex is read.
    QStringList items;
    for (const TPattern &pattern : Patterns())
        items << pattern.ItemText();
    RadioGroupDangumi->SetItems(items);

    ButtonRadioGroupBoxStartClose = named(
        new QPushButton(QStringLiteral("閉じる(&C)"), GroupBoxStart), "ButtonRadioGroupBoxStartClose");
    ButtonRadioGroupBoxStartClose->setGeometry(2, 320, 75, 25);

    // The panel's free left column: a PDF file and a preview of the pages.
    ButtonSavePdf = named(new QPushButton(QStringLiteral("PDFに保存(&F)"), GroupBoxStart), "ButtonSavePdf");
    ButtonSavePdf->setGeometry(8, 256, 137, 25);
    ButtonSavePdf->setToolTip(QStringLiteral("印刷する紙面をPDFファイルに保存します。"));
    ButtonPreview
        = named(new QPushButton(QStringLiteral("印刷プレビュー(&V)"), GroupBoxStart), "ButtonPreview");
    ButtonPreview->setGeometry(8, 286, 137, 25);
    ButtonPreview->setToolTip(QStringLiteral("印刷される紙面を確かめます。"));

    // Above them, the sheet's code: shown for copying, printed on the pages,
    // and typed in to bring a sheet back; and how many sheets a print makes.
    LabelSheetCode = named(new QLabel(QStringLiteral("この紙の番号"), GroupBoxStart), "LabelSheetCode");
    LabelSheetCode->setGeometry(8, 94, 137, 15);
    EditSheetCode = named(new QLineEdit(GroupBoxStart), "EditSheetCode");
    EditSheetCode->setGeometry(8, 110, 137, 21);
    EditSheetCode->setReadOnly(true);
    EditSheetCode->setToolTip(QStringLiteral("この番号で、同じ問題と解答をあとで作れます。"));
    LabelSheetCode->setBuddy(EditSheetCode);

    CheckBoxPrintCode
        = named(new QCheckBox(QStringLiteral("番号を印刷(&B)"), GroupBoxStart), "CheckBoxPrintCode");
    CheckBoxPrintCode->setGeometry(8, 136, 137, 17);
    CheckBoxPrintCode->setToolTip(QStringLiteral("問題と解答の右下に、その紙の番号を印刷します。"));
    CheckBoxPrintCode->setChecked(true);

    EditCode = named(new QLineEdit(GroupBoxStart), "EditCode");
    EditCode->setGeometry(8, 160, 137, 21);
    EditCode->setPlaceholderText(QStringLiteral("番号を入力"));
    EditCode->setMaxLength(20);
    EditCode->setToolTip(QStringLiteral("印刷された番号を入れると、その紙を作り直します。"));
    ButtonFromCode
        = named(new QPushButton(QStringLiteral("番号で作る(&G)"), GroupBoxStart), "ButtonFromCode");
    ButtonFromCode->setGeometry(8, 186, 137, 25);
    ButtonFromCode->setToolTip(QStringLiteral("入力した番号の問題を作ります。"));

    LabelSheets = named(new QLabel(QStringLiteral("枚数(&M)"), GroupBoxStart), "LabelSheets");
    LabelSheets->setGeometry(8, 223, 56, 15);
    SpinEditSheets = named(new QSpinBox(GroupBoxStart), "SpinEditSheets");
    SpinEditSheets->setGeometry(64, 220, 57, 21);
    SpinEditSheets->setRange(1, MaxSheets);
    SpinEditSheets->setValue(1);
    SpinEditSheets->setToolTip(QStringLiteral("一度に印刷する、問題の違う紙の枚数です。"));
    LabelSheets->setBuddy(SpinEditSheets);

    ButtonStart = named(new QPushButton(QStringLiteral("初期設定(&S)"), this), "ButtonStart");
    ButtonStart->setGeometry(266, 376, 75, 25);
    ButtonStart->setToolTip(QStringLiteral("枠線の表示や筆算の型、解答の印刷などの設定をします。"));

    // Each call puts its second widget right after its first, so the calls follow the chain from
    // its start to its end.
    setTabOrder(ButtonPrintOut, ButtonPrinterSetup);
    setTabOrder(ButtonPrinterSetup, CheckBoxRuledLine);
    setTabOrder(CheckBoxRuledLine, CheckBoxPrintAnswer);
    setTabOrder(CheckBoxPrintAnswer, SpinEditFontSize);
    // Every item stands at the choice's place in the chain; Tab stops at the selected one.
    QWidget *previous = SpinEditFontSize;
    for (int i = 0; i < PatternCount; ++i) {
        setTabOrder(previous, RadioGroupDangumi->Button(i));
        previous = RadioGroupDangumi->Button(i);
    }
    setTabOrder(previous, EditSheetCode);
    setTabOrder(EditSheetCode, CheckBoxPrintCode);
    setTabOrder(CheckBoxPrintCode, EditCode);
    setTabOrder(EditCode, ButtonFromCode);
    setTabOrder(ButtonFromCode, SpinEditSheets);
    setTabOrder(SpinEditSheets, ButtonSavePdf);
    setTabOrder(ButtonSavePdf, ButtonPreview);
    setTabOrder(ButtonPreview, ButtonRadioGroupBoxStartClose);
    setTabOrder(ButtonRadioGroupBoxStartClose, ButtonKoushin);
    setTabOrder(ButtonKoushin, ButtonStart);

    // Connected after the starting values are set, so that setValue and setChecked above run no
    // handler while the sheet does not exist yet.
    connect(ButtonPrintOut, &QPushButton::clicked, this, [this] { ButtonPrintOutClick(ButtonPrintOut); });
    connect(ButtonPrinterSetup, &QPushButton::clicked, this,
        [this] { ButtonPrinterSetupClick(ButtonPrinterSetup); });
    connect(ButtonKoushin, &QPushButton::clicked, this, [this] { ButtonKoushinClick(ButtonKoushin); });
    connect(
        CheckBoxRuledLine, &QCheckBox::clicked, this, [this] { CheckBoxRuledLineClick(CheckBoxRuledLine); });
    // clicked comes from the user alone, not from setChecked, so restoring this box does not run
    // the handler. CheckBoxPrintCode below uses toggled, which setChecked does emit;
    // restoreSettings therefore blocks its signals.
    connect(CheckBoxPrintAnswer, &QCheckBox::clicked, this,
        [this] { CheckBoxPrintAnswerClick(CheckBoxPrintAnswer); });
    connect(SpinEditFontSize, &QSpinBox::valueChanged, this,
        [this] { SpinEditFontSizeChange(SpinEditFontSize); });
    connect(RadioGroupDangumi, &TRadioGroup::Click, this, [this] {
        FormDblClick(RadioGroupDangumi);
        remember(key::Pattern, RadioGroupDangumi->ItemIndex());
    });
    connect(ButtonRadioGroupBoxStartClose, &QPushButton::clicked, this,
        [this] { ButtonRadioGroupBoxStartCloseClick(ButtonRadioGroupBoxStartClose); });
    connect(ButtonStart, &QPushButton::clicked, this, [this] { ButtonStartClick(ButtonStart); });
    connect(ButtonSavePdf, &QPushButton::clicked, this, [this] { ButtonSavePdfClick(ButtonSavePdf); });
    connect(ButtonPreview, &QPushButton::clicked, this, [this] { ButtonPreviewClick(ButtonPreview); });
    connect(ButtonFromCode, &QPushButton::clicked, this, [this] { ButtonFromCodeClick(ButtonFromCode); });
    // Return in the code field does the same as the button beside it.
    connect(EditCode, &QLineEdit::returnPressed, this, [this] { ButtonFromCodeClick(EditCode); });
    connect(CheckBoxPrintCode, &QCheckBox::toggled, this, [this](bool on) { remember(key::PrintCode, on); });
    // A new count adjusts only the further sheets; the one on the window stays as it is.
    connect(SpinEditSheets, &QSpinBox::valueChanged, this, [this](int n) {
        drawClassSet();
        remember(key::Sheets, n);
    });
}

// Takes over the source. The problems on the window stay until the next DangumiKakidashi draws
// from it.
void TFormQuorvel::SetDigitSource(std::unique_ptr<TDigitSource> source)
{
    m_digits = std::move(source);
}

int TFormQuorvel::OuterWidth() const
{
    return layoutOuterSize().width();
}

int TFormQuorvel::OuterHeight() const
{
    return layoutOuterSize().height();
}

// The outer size the grid is divided from: the client area, raised to the minimum size, plus the
// frame's margins.
QSize TFormQuorvel::layoutOuterSize() const
{
    // A window that is being mapped can report any size for a moment; the
    // sheet is laid out for a size that every pattern fits.
    if (!m_frameKnown)
        return sheet::DesignedOuterSize;
    return size().expandedTo(minimumSize()).grownBy(m_frame);
}

// Called from the show, move, resize and expose events, since the frame's margins may become known
// or change at any of them. It returns early when nothing changed, so the resize it makes itself
// does not lead to another.
void TFormQuorvel::adoptFrame()
{
    const QWindow *window = windowHandle();
    if (!window || !window->isExposed())
        return;
    const QMargins frame = window->frameMargins();
    if (m_frameKnown && frame == m_frame)
        return;
    // A window still at the designed outer size keeps it, the client area
    // giving way to the frame; a window the user has sized keeps its size.
    const bool designed = size() == sheet::DesignedOuterSize.shrunkBy(m_frame);
    m_frameKnown = true;
    m_frame = frame;
    // The minimum depends on the margins, so it is brought up to date before the resize, which it
    // would otherwise limit by the old frame.
    updateMinimumSize();
    // A maximized or full-screen window has its size from the window system and is left alone.
    if (designed && !(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        resize(sheet::DesignedOuterSize.shrunkBy(frame));
}

void TFormQuorvel::updateMinimumSize()
{
    setMinimumSize(sheet::MinimumClientSize(SpinEditFontSize->value(), m_frame));
}

void TFormQuorvel::relayout()
{
    // The same problems, laid out again for the window's new size.
    if (m_printing || m_sheet.GridCols <= 0 || m_sheet.GridRows <= 0)
        return;
    // Many resize events leave the cells as they were; the figures are made again only when the
    // cell size really differs.
    if (sheet::CellSize(layoutOuterSize(), m_sheet.GridCols, m_sheet.GridRows)
        != QSize(m_sheet.CellWidth, m_sheet.CellHeight))
        rebuild(this);
}

void TFormQuorvel::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The native window exists only once the widget is being shown, so the filter for its expose
    // events cannot be installed in the constructor. Installing it again at a later show does not
    // double it.
    if (QWindow *window = windowHandle())
        window->installEventFilter(this);
    adoptFrame();
}

void TFormQuorvel::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    adoptFrame();
}

void TFormQuorvel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The margins come first, because relayout measures with them.
    adoptFrame();
    relayout();
}

// Returns true when the press is to be swallowed. A dropped press does not move m_lastPrintPress,
// so rapid clicking cannot extend the wait: with an interval of 400 ms and a press taken at 1000,
// one at 1300 is dropped and one at 1450 counts.
bool TFormQuorvel::dropPrintPress(const QMouseEvent &press)
{
    // A print takes the button's first click; a second click of the same
    // double-click, or one made while the print ran, is no new print.
    const quint64 at = press.timestamp();
    const auto interval = static_cast<quint64>(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    // The subtraction is unsigned; without the check that at is not earlier, a smaller timestamp
    // would wrap round to a huge difference.
    if (m_printing || (m_lastPrintPress && at >= *m_lastPrintPress && at - *m_lastPrintPress < interval))
        return true;
    m_lastPrintPress = at;
    return false;
}

bool TFormQuorvel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == windowHandle() && event->type() == QEvent::Expose) {
        adoptFrame();
    } else if (watched == ButtonPrintOut) {
        // Qt sends the second press of a double-click as this event instead of a MouseButtonPress,
        // so it has to be stopped separately.
        if (event->type() == QEvent::MouseButtonDblClick)
            return true;
        if (event->type() == QEvent::MouseButtonPress)
            return dropPrintPress(*static_cast<QMouseEvent *>(event));
    }
    return QWidget::eventFilter(watched, event);
}

// Null when no figure has the number k, which counts from 1 along the rows.
THissanSeki *TFormQuorvel::Figure(int k) const
{
    return findChild<THissanSeki *>(figureName(k), Qt::FindDirectChildrenOnly);
}

// Sets up the first sheet. A grid size is needed before DangumiKakidashi runs, because that sizes
// the hidden table and removes old figures by it before it takes the pattern's own grid.
void TFormQuorvel::FormCreate(QObject *sender)
{
    // The button only reopens the settings panel, which is open at the start.
    ButtonStart->hide();
    SpinEditFontSize->hide();
    LabelFontSize->hide();

    QPalette white = palette();
    white.setColor(QPalette::Window, clWhite);
    setPalette(white);
    setAutoFillBackground(true);

    m_sheet.GridRows = 2;
    m_sheet.GridCols = 4;
    StringGrid1->SetColWidth(0, 18);
    StringGrid1->SetCell(0, 1, QStringLiteral("上"));
    StringGrid1->SetCell(0, 2, QStringLiteral("下"));
    StringGrid1->SetCell(0, 3, QStringLiteral("答"));
    // One column for each problem plus the narrow column of row names: 2 rows of 4 make 9.
    StringGrid1->SetColCount(m_sheet.GridRows * m_sheet.GridCols + 1);
    StringGrid1->SetRowCount(4);
    for (int n = 1; n <= 30; ++n)
        StringGrid1->SetCell(n, 0, QString::number(n));
    RadioGroupDangumi->SetItemIndex(0);
    DangumiKakidashi(sender);
    Sakusei(sender);

    LabelProjectName->setText(windowTitle());
    LabelProjectName->adjustSize();
}

// Depends on the grid and the outer size, so it has to follow a change of either before figures
// are placed.
void TFormQuorvel::updateCellSize()
{
    const QSize cell = sheet::CellSize(layoutOuterSize(), m_sheet.GridCols, m_sheet.GridRows);
    m_sheet.CellWidth = static_cast<uint16_t>(cell.width());
    m_sheet.CellHeight = static_cast<uint16_t>(cell.height());
}

void TFormQuorvel::takeSettings()
{
    // The controls are where the user sets them; the sheet is what gets built and printed.
    m_sheet.ShowRuledLine = CheckBoxRuledLine->isChecked();
    m_sheet.FontSize = SpinEditFontSize->value();
}

// Draws a new sheet for the chosen pattern: it removes the old figures, takes the new grid, draws
// the digits, fills the table and places a figure for each problem. The sheet's id, its shown code
// and the rest of the class set are renewed along with it.
void TFormQuorvel::DangumiKakidashi(QObject *sender)
{
    StringGrid1->SetColCount(m_sheet.GridRows * m_sheet.GridCols + 1);
    const int p = RadioGroupDangumi->ItemIndex();
    // Without a valid choice the table and the old id stay, so the Sakusei that follows in
    // regenerate builds the former problems again.
    if (p < 0 || p >= PatternCount)
        return;
    const TPattern &pattern = Patterns()[static_cast<size_t>(p)];
    m_sheet.Pattern = p;
    takeSettings();
    LabelHyoudai->setText(pattern.Title);
    LabelHyoudai->adjustSize();

    // The old sheet goes while GridRows and GridCols still describe it.
    Sakujo(sender);
    m_sheet.GridCols = pattern.GridCols;
    m_sheet.GridRows = pattern.GridRows;
    // Both the grid and the cell size must be the new ones before createAtCell works out names and
    // places from them.
    updateCellSize();
    StringGrid1->SetColCount(m_sheet.GridRows * m_sheet.GridCols + 1);
    m_digits->SetPattern(p);
    m_digits->Randomize();
    // The seed is read after Randomize, so that the id names the very digits drawn next; pattern
    // and seed together let the code bring the sheet back.
    m_sheetId = {TSeededDigitSource::Version, p, m_digits->Seed()};
    const std::vector<TProblemDigits> problems
        = DrawProblems(pattern, m_sheet.GridRows * m_sheet.GridCols, *m_digits);

    // In the order of the values in TProblemDigits: ones, tens and hundreds of the upper number,
    // then of the lower. Sakusei relies on the same order.
    int32_t *const digits[] = {&m_sheet.Upper1, &m_sheet.Upper10, &m_sheet.Upper100, &m_sheet.Lower1,
        &m_sheet.Lower10, &m_sheet.Lower100};
    int k = 0;
    const int rows = m_sheet.GridRows;
    for (int i = 1; i <= rows; ++i) {
        const int cols = m_sheet.GridCols;
        for (int j = 1; j <= cols; ++j) {
            const TProblemDigits &drawn = problems[static_cast<size_t>(k++)];
            // CreateComponent takes its digits from these fields of m_sheet, so they are filled
            // before each createAtCell.
            for (size_t d = 0; d < drawn.size(); ++d)
                *digits[d] = drawn[d];
            // k has been raised by now and counts from 1, as the table's problem columns do:
            // problems[0] goes to column 1.
            WriteProblem(m_sheet.Table, k, drawn);
            createAtCell(j, i);
        }
    }
    showSheetCode();
    // The further sheets belong to the pattern and draw just replaced, so none of them is kept.
    m_classSet.clear();
    drawClassSet();
}

void TFormQuorvel::showSheetCode()
{
    EditSheetCode->setText(sheetcode::Encode(m_sheetId));
    // Puts the cursor at the front, so that a code wider than the field shows its beginning.
    EditSheetCode->setCursorPosition(0);
}

// Makes m_classSet hold one id fewer than the chosen number of sheets, since the sheet on the
// window is the first. Ids already there are kept: going from 3 sheets to 5 keeps two and adds
// two, going back drops the last ones.
void TFormQuorvel::drawClassSet()
{
    const int others = SpinEditSheets->value() - 1;
    while (m_classSet.size() > others)
        m_classSet.removeLast();
    // Holds the window's own seed as well, so that no sheet added below repeats it or one already
    // in the set.
    QSet<uint64_t> seeds {m_sheetId.Seed};
    for (const sheetcode::TSheetId &id : std::as_const(m_classSet))
        seeds.insert(id.Seed);
    while (m_classSet.size() < others) {
        const uint64_t seed = TSeededDigitSource::FreshSeed();
        if (seeds.contains(seed))
            continue;
        seeds.insert(seed);
        m_classSet << sheetcode::TSheetId {TSeededDigitSource::Version, m_sheetId.Pattern, seed};
    }
}

// Columns and rows count from 1, so the cell in column 1, row 1 lies exactly at SheetLeft and
// SheetTop and the others whole cells further on.
void TFormQuorvel::createAtCell(int col, int row)
{
    CreateComponent(col, row, m_sheet.CellWidth * (col - 1) + sheet::SheetLeft,
        m_sheet.CellHeight * (row - 1) + sheet::SheetTop, 148, 139, m_sheet.ShowRuledLine,
        m_sheet.ShowAnswerFlag);
}

// Builds the figures from the table without drawing digits, which is how the same problems survive
// a new font size or window size. After DangumiKakidashi the figures already stand, and
// CreateComponent leaves them as they are.
void TFormQuorvel::Sakusei(QObject *)
{
    takeSettings();
    const std::vector<TProblemDigits> problems = TableProblems(m_sheet);
    int k = 0;
    for (int i = 1; i <= m_sheet.GridRows; ++i) {
        for (int j = 1; j <= m_sheet.GridCols; ++j) {
            const TProblemDigits &digits = problems[static_cast<size_t>(k++)];
            // Passed through m_sheet, as in DangumiKakidashi, because CreateComponent reads the
            // digits there.
            m_sheet.Upper1 = digits[0];
            m_sheet.Upper10 = digits[1];
            m_sheet.Upper100 = digits[2];
            m_sheet.Lower1 = digits[3];
            m_sheet.Lower10 = digits[4];
            m_sheet.Lower100 = digits[5];
            updateCellSize();
            createAtCell(j, i);
        }
    }
}

// Finds the figures by number: in a grid of 4 columns, row 2, column 3 is figure 7. A missing one
// gives a null pointer, which delete accepts, so running it twice in a row does no harm.
void TFormQuorvel::Sakujo(QObject *)
{
    for (int i = 1; i <= m_sheet.GridRows; ++i) {
        for (int j = 1; j <= m_sheet.GridCols; ++j)
            delete findChild<QObject *>(
                figureName((i - 1) * m_sheet.GridCols + j), Qt::FindDirectChildrenOnly);
    }
}

// Places one figure and gives it the digits that m_sheet holds at the moment. The window is its
// parent, so a figure that Sakujo has not removed goes with the window.
void TFormQuorvel::CreateComponent(
    int col, int row, int left, int top, int width, int height, bool ruledLine, bool answer)
{
    const QString name = figureName((row - 1) * m_sheet.GridCols + col);
    // A name already taken means the cell has its figure. A change to the digits or settings
    // therefore shows only when Sakujo has run first.
    if (findChild<QObject *>(name, Qt::FindDirectChildrenOnly))
        return;
    auto *figure = new THissanSeki(this);
    figure->SetBounds(left, top, width, height);
    figure->SetParent(this);
    figure->SetName(name);
    figure->SetFontSize(static_cast<uint8_t>(m_sheet.FontSize));
    figure->SetVL1_1(static_cast<uint8_t>(m_sheet.Upper1));
    figure->SetVL1_10(static_cast<uint8_t>(m_sheet.Upper10));
    figure->SetVL1_100(static_cast<uint8_t>(m_sheet.Upper100));
    figure->SetVL2_1(static_cast<uint8_t>(m_sheet.Lower1));
    figure->SetVL2_10(static_cast<uint8_t>(m_sheet.Lower10));
    figure->SetVL2_100(static_cast<uint8_t>(m_sheet.Lower100));
    figure->SetShowRuledLine(ruledLine);
    figure->SetShowAnswer(answer);
    figure->SetHint(name);
    figure->SetShowHint(true);
}

// New problems. Sakujo comes before DangumiKakidashi so that the figures go even when that returns
// early for want of a pattern.
void TFormQuorvel::regenerate(QObject *sender)
{
    Sakujo(sender);
    DangumiKakidashi(sender);
    Sakusei(sender);
}

// The same problems with the present settings: the table, the sheet's code and the class set are
// not touched.
void TFormQuorvel::rebuild(QObject *sender)
{
    Sakujo(sender);
    Sakusei(sender);
}

void TFormQuorvel::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Only a free spot of the sheet counts; labels pass their clicks on to us.
    if (event->button() == Qt::LeftButton && !childAt(event->position().toPoint()))
        FormDblClick(this);
}

// Choosing the pattern already shown does nothing, so the problems on the window are not lost to a
// repeated choice.
void TFormQuorvel::SelectPattern(int index)
{
    if (index == RadioGroupDangumi->ItemIndex() || index < 0 || index >= PatternCount)
        return;
    RadioGroupDangumi->SetItemIndex(index);
    FormDblClick(RadioGroupDangumi);
    remember(key::Pattern, index);
}

void TFormQuorvel::FormDblClick(QObject *sender)
{
    regenerate(sender);
}

void TFormQuorvel::ButtonKoushinClick(QObject *sender)
{
    regenerate(sender);
}

// Also draws new problems, unlike a change of the font size, which keeps them.
void TFormQuorvel::CheckBoxRuledLineClick(QObject *sender)
{
    regenerate(sender);
    remember(key::Cells, CheckBoxRuledLine->isChecked());
}

void TFormQuorvel::CheckBoxPrintAnswerClick(QObject *)
{
    m_sheet.ShowAnswerFlag = CheckBoxPrintAnswer->isChecked();
    remember(key::Answers, CheckBoxPrintAnswer->isChecked());
}

void TFormQuorvel::SpinEditFontSizeChange(QObject *sender)
{
    // A larger font needs a larger window; the minimum is raised first, so that the rebuild
    // measures its cells from a size that fits.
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

void TFormQuorvel::ButtonPrinterSetupClick(QObject *)
{
    try {
        // Printer and paper are remembered only when the dialog reports a choice; a cancelled one
        // leaves the settings alone.
        if (m_printer->ExecuteSetupDialog(this)) {
            remember(key::Printer, m_printer->ChosenPrinter());
            remember(key::Paper, static_cast<int>(m_printer->ChosenPaper().id()));
        }
    } catch (const EPrinterError &error) {
        showError(QStringLiteral("PrintErrorBox"), error.Message());
    }
}

// The sheets as they would print now: first a copy of the window's sheet, then one made from each
// id in m_classSet. Settings are read from the controls, so a change there counts even when the
// window has not been rebuilt since.
QList<TSheet> TFormQuorvel::ClassSet() const
{
    const bool printCode = CheckBoxPrintCode->isChecked();
    TSheet first = m_sheet;
    first.ShowRuledLine = CheckBoxRuledLine->isChecked();
    first.FontSize = SpinEditFontSize->value();
    first.PrintedCode = printCode ? sheetcode::Encode(m_sheetId) : QString();
    QList<TSheet> sheets {first};
    // These sheets exist only as ids until here; SheetOf makes their problems, and the first
    // sheet's lines and font size are carried over so that the set looks alike.
    for (const sheetcode::TSheetId &id : m_classSet) {
        TSheet sheet = SheetOf(id, first.ShowRuledLine);
        sheet.FontSize = first.FontSize;
        sheet.PrintedCode = printCode ? sheetcode::Encode(id) : QString();
        sheets << sheet;
    }
    return sheets;
}

TPages TFormQuorvel::SheetPages(bool withAnswers) const
{
    return sheetpage::Pages(ClassSet(), withAnswers);
}

// Waits until the message is closed, so a caller goes on only after the user has seen it.
void TFormQuorvel::showError(const QString &objectName, const QString &message)
{
    QMessageBox box(QMessageBox::Critical, windowTitle(), message, QMessageBox::Ok, this);
    box.setObjectName(objectName);
    // Messages can quote what the user typed: shown as it is, never as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void TFormQuorvel::ButtonPrintOutClick(QObject *sender)
{
    if (m_printing)
        return;
    // While this is set, further presses of the button are dropped and relayout leaves the figures
    // alone.
    m_printing = true;
    // Runs on every way out, the failed print included. The waiting events are handled while
    // m_printing is still true; clearing it first would let a waiting click start another print.
    const auto done = qScopeGuard([this] {
        // Clicks made while the print ran are waiting: they are dropped, not printed.
        QCoreApplication::processEvents();
        m_printing = false;
    });
    // The pages are drawn from the sheet, off the screen: the window shows
    // neither answers nor half-built problems while they print.
    const bool withAnswers = CheckBoxPrintAnswer->isChecked();
    // Taken once before printing starts, so that the pages no longer depend on the window's
    // controls.
    const QList<TSheet> set = ClassSet();
    const auto sheets = static_cast<int>(set.size());
    const TPages pages = sheetpage::Pages(set, withAnswers);
    try {
        m_printer->SetOrientationLandscape();
        if (m_printer->PrintsToFile()) {
            // Two jobs would write the same file: one job holds every page, problems first.
            m_printer->SetTitle(sheetpage::ProblemJobTitle);
            m_printer->Print(pages);
        } else {
            m_printer->SetTitle(sheetpage::ProblemJobTitle);
            m_printer->Print(Slice(pages, 0, sheets));
            if (withAnswers) {
                m_printer->SetTitle(sheetpage::AnswerJobTitle);
                m_printer->Print(Slice(pages, sheets, sheets));
            }
        }
    } catch (const EPrinterError &error) {
        // The job that failed never reached the printer. The problems stay on
        // the window, without answers.
        m_sheet.ShowAnswerFlag = false;
        // Keeps the table, the id and the class set, so that trying again prints the same sheets.
        rebuild(sender);
        showError(QStringLiteral("PrintErrorBox"), error.Message());
        return;
    }
    m_sheet.ShowAnswerFlag = false;
    // A finished print is followed by new problems; the flag was cleared first because the new
    // figures are made with it.
    FormDblClick(sender);
    // The settings panel is open again after every print.
    ButtonStart->hide();
    GroupBoxStart->show();
}

QPageLayout TFormQuorvel::pdfLayout() const
{
    return m_printer->LandscapeLayout();
}

// Prefers the folder of the last saved file if it still exists, then the documents folder, then
// the home folder. The name is exact to the minute, so two proposals within one minute are the
// same.
QString TFormQuorvel::ProposedPdfPath() const
{
    QString folder = m_lastPdfFolder;
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty())
        folder = QDir::homePath();
    const QString name = QStringLiteral("Quorvel-%1.pdf")
                             .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmm")));
    return QDir(folder).filePath(name);
}

// Returns whether the file was written. A failure is shown to the user here, so the caller need
// not report it, and leaves the remembered folder as it was.
bool TFormQuorvel::SavePdf(const QString &path)
{
    try {
        WritePdfFile(path, pdfLayout(), windowTitle(), SheetPages(CheckBoxPrintAnswer->isChecked()));
    } catch (const EFileError &error) {
        showError(QStringLiteral("PdfErrorBox"), error.Message());
        return false;
    }
    m_lastPdfFolder = QFileInfo(path).absolutePath();
    remember(key::PdfFolder, m_lastPdfFolder);
    return true;
}

void TFormQuorvel::ButtonSavePdfClick(QObject *)
{
    QFileDialog dialog(this, QStringLiteral("PDFに保存"), ProposedPdfPath(), QStringLiteral("PDF (*.pdf)"));
    dialog.setObjectName(QStringLiteral("PdfFileDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Added by the dialog when the typed name has no suffix.
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    SavePdf(dialog.selectedFiles().constFirst());
}

void TFormQuorvel::ButtonPreviewClick(QObject *)
{
    // Qt's preview asks the print service for its default printer without a
    // time limit: ask first, and go on without printers when none runs.
    if (TPrintService().State() == TPrintService::EState::NotAnswering) {
        showError(QStringLiteral("PrintErrorBox"),
            EPrinterError::Service(QStringLiteral("印刷サービスが応答しません。")).Message());
        return;
    }
    // Made before the dialog and declared ahead of it, because the paint handler holds a reference
    // to it for as long as the dialog lives.
    const TPages pages = SheetPages(CheckBoxPrintAnswer->isChecked());
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(pdfLayout());
    QPrintPreviewDialog dialog(&printer, this);
    dialog.setObjectName(QStringLiteral("PrintPreviewDialog"));
    dialog.setWindowTitle(QStringLiteral("印刷プレビュー"));
    // Asked for again whenever the preview needs repainting, such as after a change of the page
    // setup; the pages are the same each time, only the device differs.
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this, [&pages](QPrinter *device) {
        QPainter painter(device);
        PaintPages(painter, *device, pages);
    });
    // Printing from the preview is the print button's own sequence: two
    // jobs with their titles, and a fresh sheet after.
    bool print = false;
    for (QAction *action : dialog.findChildren<QAction *>()) {
        // The action is recognised by its label, looked up in Qt's own translation so that it
        // matches in the language in use.
        if (action->text() == QCoreApplication::translate("QPrintPreviewDialog", "Print")) {
            // Takes away the dialog's own printing; otherwise one click would start both
            // sequences.
            disconnect(action, &QAction::triggered, &dialog, nullptr);
            connect(action, &QAction::triggered, &dialog, [&dialog, &print] {
                print = true;
                dialog.accept();
            });
        }
    }
    dialog.exec();
    // Printing waits until exec has returned, so the preview is closed before the print begins and
    // its error box, if any, stands over the main window.
    if (print)
        ButtonPrintOutClick(ButtonPrintOut);
}

// Returns whether the sheet was made. On a code that cannot be used it shows the reason and leaves
// the present sheet as it is.
bool TFormQuorvel::BuildFromCode(const QString &code)
{
    QString why;
    std::optional<sheetcode::TSheetId> id = sheetcode::Decode(code, &why);
    // Another version may draw other digits from the same seed, so such a code is refused;
    // dropping the id sends it down the same error path as an unreadable one.
    if (id && id->Version != TSeededDigitSource::Version) {
        why = QStringLiteral("この番号は、別の版のQuorvelで作られたものです。");
        id.reset();
    }
    if (!id) {
        showError(QStringLiteral("CodeErrorBox"),
            QStringLiteral("「%1」からは紙を作れません。\n%2").arg(code.simplified(), why));
        return false;
    }
    buildSheet(*id);
    return true;
}

// Pattern and seed have to be in place before regenerate, since DangumiKakidashi takes the first
// from the radio group and the second from m_digits.
void TFormQuorvel::buildSheet(const sheetcode::TSheetId &id)
{
    RadioGroupDangumi->SetItemIndex(id.Pattern);
    m_digits->UseSeed(id.Seed);
    regenerate(ButtonFromCode);
    remember(key::Pattern, id.Pattern);
}

// Puts the first id on the window and the others into the class set. An empty list changes
// nothing, and ids past MaxSheets are left out: of 50, the first 40 are used.
void TFormQuorvel::ShowSheets(const QList<sheetcode::TSheetId> &ids)
{
    if (ids.isEmpty())
        return;
    // The count goes first because drawClassSet, run by this and again by buildSheet, fills the
    // set to that number with fresh seeds.
    SpinEditSheets->setValue(static_cast<int>(std::min<qsizetype>(ids.size(), MaxSheets)));
    buildSheet(ids.constFirst());
    // Must come last, since it replaces those fresh ids with the given ones. With three ids the
    // box says 3, and the second and third are taken.
    m_classSet = ids.mid(1, SpinEditSheets->value() - 1);
}

void TFormQuorvel::ButtonFromCodeClick(QObject *)
{
    // Only a code that worked is cleared; a refused one stays in the field to be corrected.
    if (BuildFromCode(EditCode->text()))
        EditCode->clear();
}

// Takes over the settings. Without them the window works as usual, and remember stores nothing.
void TFormQuorvel::UseSettings(std::unique_ptr<QSettings> settings)
{
    m_settings = std::move(settings);
    // What cannot be read leaves the window as it started.
    if (m_settings && m_settings->status() == QSettings::NoError)
        restoreSettings();
}

namespace {

// A remembered switch: only a plain true or false counts.
std::optional<bool> readFlag(const QSettings &settings, const QString &name)
{
    const QString text = settings.value(name).toString();
    if (text == QLatin1String("true"))
        return true;
    if (text == QLatin1String("false"))
        return false;
    return std::nullopt;
}

// A remembered number from low to high.
std::optional<int> readNumber(const QSettings &settings, const QString &name, int low, int high)
{
    bool ok = false;
    const int value = settings.value(name).toString().toInt(&ok);
    if (!ok || value < low || value > high)
        return std::nullopt;
    return value;
}

} // namespace

// Each entry is checked by itself, so one that is missing or out of range leaves its own control
// alone and does not stop the others.
void TFormQuorvel::restoreSettings()
{
    const QSettings &settings = *m_settings;
    // What is read back is not written again.
    const QSignalBlocker sheetsQuiet(SpinEditSheets);
    const QSignalBlocker printCodeQuiet(CheckBoxPrintCode);
    // Only what prints: the window shows no answers at start either way.
    if (const std::optional<bool> answers = readFlag(settings, key::Answers))
        CheckBoxPrintAnswer->setChecked(*answers);
    if (const std::optional<bool> printCode = readFlag(settings, key::PrintCode))
        CheckBoxPrintCode->setChecked(*printCode);
    if (const std::optional<int> sheets = readNumber(settings, key::Sheets, 1, MaxSheets)) {
        SpinEditSheets->setValue(*sheets);
        // The box's signals are blocked, so the class set has to be fitted to the new count by
        // hand.
        drawClassSet();
    }
    const QString folder = settings.value(key::PdfFolder).toString();
    // A folder that has gone since is passed over, and ProposedPdfPath then falls back to its own
    // choice.
    if (QFileInfo(folder).isDir())
        m_lastPdfFolder = folder;
    const std::optional<int> paper = readNumber(settings, key::Paper, 0, QPageSize::LastPageSize);
    // The custom size says nothing without its measurements, so it counts like a missing one: an
    // empty QPageSize is passed on.
    m_printer->Prefer(settings.value(key::Printer).toString(),
        paper && *paper != QPageSize::Custom ? QPageSize(static_cast<QPageSize::PageSizeId>(*paper))
                                             : QPageSize());

    // The sheet is drawn again only when it was drawn otherwise.
    bool redraw = false;
    if (const std::optional<bool> cells = readFlag(settings, key::Cells)) {
        // Compared before the box is set; afterwards the two would be equal and the sheet would
        // keep its old lines.
        redraw = *cells != CheckBoxRuledLine->isChecked();
        CheckBoxRuledLine->setChecked(*cells);
    }
    if (const std::optional<int> pattern = readNumber(settings, key::Pattern, 0, PatternCount - 1)) {
        redraw = redraw || *pattern != RadioGroupDangumi->ItemIndex();
        RadioGroupDangumi->SetItemIndex(*pattern);
    }
    // Once for both settings together, so a changed pattern and changed lines cost one new sheet,
    // not two.
    if (redraw)
        regenerate(this);
}

// Does nothing until UseSettings has provided a store.
void TFormQuorvel::remember(const QString &name, const QVariant &value)
{
    if (!m_settings)
        return;
    m_settings->setValue(name, value);
    // Written out at once, so a choice is kept even if the program does not end normally.
    m_settings->sync();
}
