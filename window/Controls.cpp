// SPDX-License-Identifier: MIT
// The window's controls: where each stands, what it says, and which handler
// it runs.
#include "UnitQuorvel.h"

#include "platform/GraphicControl.h"
#include "platform/Japanese.h"
#include "platform/RadioGroup.h"
#include "platform/StringGrid.h"
#include "worksheet/Patterns.h"
#include "worksheet/SheetLayout.h"
#include "worksheet/SheetPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QSpinBox>
#include <QStyle>
#include <QStyleFactory>

#include <algorithm>
#include <map>
#include <tuple>

namespace {

// One control: its name, its text (nullptr: its option's words), whether it
// stands in the settings panel, its place and size (a label without a size
// sizes itself to its text), and its tooltip.
struct TControl {
    const char *Name;
    const char *Text;
    bool InPanel;
    QRect Geometry;
    const char *Hint;
};

// In the order they are made.
const TControl Controls[] = {
    {"ButtonPrintOut", "印刷(&P)", false, {120, 376, 57, 25}, "プリンタで印刷します。"},
    {"ButtonPrinterSetup", "プリンタ設定(&U)", false, {16, 376, 97, 25}, "プリンタの設定をします。"},
    {"LabelProjectName", "LabelProjectName", false, {sheetpage::ProgramNamePlace, QSize()}, ""},
    {"GroupBoxStart", "初期設定", false, sheet::SettingsPanel, "初期設定：紙面には表示されません。"},
    {"CheckBoxRuledLine", nullptr, true, {8, 13, 145, 17}, "位取りの枠線の表示/非表示を決めます。"},
    {"CheckBoxPrintAnswer", nullptr, true, {8, 37, 97, 17},
        "印字する際、1枚目に問題を、2枚目に解答を印刷します。"},
    {"ButtonKoushin", "更新(&N)", false, {184, 376, 75, 25}, ""},
    {"LabelFontSize", "FontSize", true, {8, 69, 0, 0}, ""},
    {"SpinEditFontSize", "", true, {64, 66, 33, 21}, ""},
    {"LabelHyoudai", "LabelHyoudai", false, {sheetpage::TitlePlace, QSize()}, ""},
    {"RadioGroupDangumi", nullptr, true, {152, 10, 217, 329}, ""},
    {"ButtonRadioGroupBoxStartClose", "閉じる(&C)", true, {2, 320, 75, 25}, ""},
    // The panel's free left column: a PDF file and a preview of the pages.
    {"ButtonSavePdf", "PDFに保存(&F)", true, {8, 256, 137, 25}, "印刷する紙面をPDFファイルに保存します。"},
    {"ButtonPreview", "印刷プレビュー(&V)", true, {8, 286, 137, 25}, "印刷される紙面を確かめます。"},
    // Beside the close button: widens the panel to the columns added since
    // its design, and narrows it again.
    {"ButtonWidePanel", "", true, {80, 320, 68, 25},
        "くり上がりや小数、印刷の大きさと書体を選ぶ欄を、開いたり閉じたりします。"},
    // Above them, the sheet's code: shown for copying, printed on the pages,
    // and typed in to bring a sheet back; and how many sheets a print makes.
    {"LabelSheetCode", "この紙の番号", true, {8, 94, 137, 15}, ""},
    {"EditSheetCode", "", true, {8, 110, 137, 21}, "この番号で、同じ問題と解答をあとで作れます。"},
    {"CheckBoxPrintCode", nullptr, true, {8, 136, 137, 17}, "問題と解答の右下に、その紙の番号を印刷します。"},
    {"EditCode", "", true, {8, 160, 137, 21}, "印刷された番号を入れると、その紙を作り直します。"},
    {"ButtonFromCode", "番号で作る(&G)", true, {8, 186, 137, 25}, "入力した番号の問題を作ります。"},
    {"LabelSheets", nullptr, true, {8, 223, 56, 15}, ""},
    {"SpinEditSheets", "", true, {64, 220, 57, 21}, "一度に印刷する、問題の違う紙の枚数です。"},
    {"ButtonStart", "初期設定(&S)", false, {266, 376, 75, 25},
        "枠線の表示や筆算の型、解答の印刷などの設定をします。"},
    // The panel's third column: the operation, and what its lesson practises;
    // multiplication's and division's choices stand in the same places.
    {"LabelOperation", nullptr, true, {376, 13, 153, 15}, ""},
    {"ComboBoxOperation", "", true, {376, 30, 73, 24}, "かけ算とわり算の筆算を切りかえます。"},
    // Beside it, the page of review sheets: their kinds cross the operations.
    {"ButtonMixPage", nullptr, true, {456, 30, 73, 24},
        "いくつかの型をまとめた紙、補助を減らす紙、診断の紙を選ぶ面に切りかえます。"},
    {"LabelCarries", nullptr, true, {376, 62, 153, 15}, ""},
    {"ComboBoxCarries", "", true, {376, 79, 153, 24},
        "かけ算やたし算で、くり上がりのある問題だけ、またはない問題だけにします。"},
    {"LabelMultiplicandZero", nullptr, true, {376, 111, 153, 15}, ""},
    {"ComboBoxMultiplicandZero", "", true, {376, 128, 153, 24},
        "かけられる数の一の位か十の位が0の問題だけにします。"},
    {"LabelDecimals", nullptr, true, {376, 160, 153, 15}, ""},
    {"ComboBoxDecimals", "", true, {376, 177, 153, 24},
        "かけられる数やかける数を小数にします。数字は同じで、小数点の位置だけが変わります。"},
    {"LabelRemainder", nullptr, true, {376, 62, 153, 15}, ""},
    {"ComboBoxRemainder", "", true, {376, 79, 153, 24},
        "わり切れる問題だけ、またはあまりのある問題だけにします。"},
    {"LabelQuotientStart", nullptr, true, {376, 111, 153, 15}, ""},
    {"ComboBoxQuotientStart", "", true, {376, 128, 153, 24},
        "商の最初の数字を、わられる数の上の位にたてるか、次の位にたてるかを選びます。"},
    {"LabelQuotientZero", nullptr, true, {376, 160, 153, 15}, ""},
    {"ComboBoxQuotientZero", "", true, {376, 177, 153, 24},
        "商のとちゅうに0がたつ問題だけ、またはたたない問題だけにします。"},
    {"LabelCorrections", nullptr, true, {376, 209, 153, 15}, ""},
    {"ComboBoxCorrections", "", true, {376, 226, 153, 24},
        "2けたでわる問題で、仮商を何回なおすかを選びます。"},
    {"LabelEstimate", nullptr, true, {376, 258, 153, 15}, ""},
    {"ComboBoxEstimate", "", true, {376, 275, 153, 24},
        "仮商を立てるとき、わる数を何十とみるかのきまりです。仮商の修正の数え方が変わります。"},
    // The panel's fourth column: how large the paper prints, the face, and the helps on the paper.
    {"LabelPrintSize", nullptr, true, {536, 13, 153, 15}, ""},
    {"ComboBoxPrintSize", "", true, {536, 30, 153, 24},
        "大きく印刷します（大は1.4倍以上、特大は2倍以上）。"
        "問題は同じで、1枚を2ページ以上に分けます。画面の表示は変わりません。"},
    {"LabelFace", nullptr, true, {536, 62, 153, 15}, ""},
    {"ComboBoxFace", "", true, {536, 79, 153, 24}, "紙面の文字と数字の書体です。"},
    {"CheckBoxCarryBoxes", nullptr, true, {536, 114, 153, 17},
        "くり上がりの数を書く小さな欄を、筆算ごとにつけます（かけ算）。"},
    {"CheckBoxScore", nullptr, true, {536, 138, 153, 17}, "問題の紙の見出しに、点数を書く欄をつけます。"},
    // Below them, division's decimal places.
    {"LabelDivisionDecimals", nullptr, true, {536, 164, 153, 15}, ""},
    {"ComboBoxDivisionDecimals", "", true, {536, 181, 153, 24},
        "わられる数やわる数を小数にします。数字は同じで、小数点の位置だけが変わります。"},
    // Below them, where the last PDF file went, until the next save or
    // sheet; or that a face chosen before is no longer installed.
    {"LabelPdfSaved", "", true, {536, 213, 153, 85}, ""},
    // Under the third and fourth columns, how far a division is worked: its
    // items are sentences, too long for one column.
    {"LabelQuotient", nullptr, true, {376, 303, 313, 15}, ""},
    {"ComboBoxQuotient", "", true, {376, 320, 313, 24},
        "商をどこまで求めるか（あまりを出す、わり切れるまで、四捨五入）を選びます。"},
};

// The widened panel's page of review sheets, in place of the pattern list
// and the first page's columns; ButtonMixPage stays where it is, and the
// note where it is (LabelPdfSaved).
const TControl MixPageControls[] = {
    // Every pattern of either operation, where the pattern list stands and beside it.
    {"GroupBoxMixMultiply", "かけ算の型", true, {152, 10, 217, 329}, ""},
    {"GroupBoxMixDivide", "わり算の型", true, {376, 62, 313, 145}, ""},
    // The diagnostic sheets where the operation is chosen on the first page.
    {"LabelDiagnostic", nullptr, true, {376, 13, 153, 15}, ""},
    {"ComboBoxDiagnostic", "", true, {376, 30, 73, 24},
        "単元の問題を、くり上がりや商の0などの種類ごとに1問ずつ、やさしい順に出します。"
        "型や条件の選び方は使いません。"},
    {"CheckBoxHelpFade", nullptr, true, {536, 33, 153, 17},
        "問題の1行目は枠線と補助数字の欄をつけ、2行目は枠線だけ、3行目からは何もつけずに出します。"},
    // The kinds ticked, in the order their problems take turns.
    {"LabelMixOrder", "まとめる順", true, {376, 213, 153, 15}, ""},
    {"LabelMixKinds", "", true, {376, 230, 153, 68}, ""},
    {"LabelMixHint", "型を4つまで選ぶと、選んだ順に1問ずつ交互に出します。", true, {376, 303, 313, 36}, ""},
};

// The controls whose words are an option's: its label, and a list's items.
const std::pair<const char *, EOption> OptionWords[] = {
    {"CheckBoxRuledLine", EOption::Cells},
    {"CheckBoxPrintAnswer", EOption::Answers},
    {"RadioGroupDangumi", EOption::Pattern},
    {"CheckBoxPrintCode", EOption::PrintCode},
    {"LabelSheets", EOption::Sheets},
    {"LabelOperation", EOption::Operation},
    {"LabelRemainder", EOption::Remainder},
    {"LabelQuotientStart", EOption::QuotientStart},
    {"LabelQuotientZero", EOption::QuotientZero},
    {"LabelCorrections", EOption::Corrections},
    {"LabelEstimate", EOption::Estimate},
    {"LabelCarries", EOption::Carries},
    {"LabelMultiplicandZero", EOption::MultiplicandZero},
    {"CheckBoxCarryBoxes", EOption::CarryBoxes},
    {"CheckBoxScore", EOption::Score},
    {"LabelDecimals", EOption::Decimals},
    {"LabelDivisionDecimals", EOption::DivisionDecimals},
    {"LabelQuotient", EOption::Quotient},
    {"LabelPrintSize", EOption::Size},
    {"LabelFace", EOption::Face},
    {"ButtonMixPage", EOption::Mix},
    {"CheckBoxHelpFade", EOption::HelpFade},
    {"LabelDiagnostic", EOption::Diagnostic},
};

QString textOf(const TControl &control)
{
    if (control.Text)
        return QString::fromUtf8(control.Text);
    for (const auto &[name, id] : OptionWords) {
        if (qstrcmp(name, control.Name) == 0)
            return Shown(Option(id).Label);
    }
    Q_UNREACHABLE();
}

// A list's items as its option names them, each standing for its value.
void addItems(QComboBox *list, EOption id)
{
    for (const TOption::TItem &item : Option(id).Items)
        list->addItem(Shown(item.Label), item.Value);
}

const TControl &row(const char *name)
{
    for (const TControl &control : Controls) {
        if (qstrcmp(control.Name, name) == 0)
            return control;
    }
    for (const TControl &control : MixPageControls) {
        if (qstrcmp(control.Name, name) == 0)
            return control;
    }
    Q_UNREACHABLE();
}

// The kinds' check boxes in one column, evenly spaced below the group's
// title, as the pattern list spaces its items, a pixel wider to hold its
// longest words whole.
void layOutKinds(const QGroupBox *group, const QList<QCheckBox *> &boxes)
{
    const int top = group->fontMetrics().height();
    const int available = group->height() - top - 4;
    const auto count = static_cast<int>(boxes.size());
    for (int i = 0; i < count; ++i) {
        const int y = top + available * i / count;
        const int h = available * (i + 1) / count - available * i / count;
        boxes.at(i)->setGeometry(3, y, group->width() - 4, h);
    }
}

// Makes the control of that name as its row says.
template <typename T> T *make(QWidget *window, QWidget *panel, const char *name)
{
    const TControl &c = row(name);
    const QString text = textOf(c);
    QWidget *parent = c.InPanel ? panel : window;
    T *control = nullptr;
    if constexpr (std::is_same_v<T, QSpinBox> || std::is_same_v<T, QLineEdit> || std::is_same_v<T, QComboBox>)
        control = new T(parent);
    else
        control = new T(text, parent);
    control->setObjectName(QLatin1String(name));
    if (c.Geometry.isEmpty()) {
        control->move(c.Geometry.topLeft());
        control->adjustSize();
    } else {
        control->setGeometry(c.Geometry);
    }
    if (*c.Hint)
        control->setToolTip(QString::fromUtf8(c.Hint));
    return control;
}

} // namespace

void TFormQuorvel::createControls()
{
    QWidget *const none = nullptr;
    ButtonPrintOut = make<QPushButton>(this, none, "ButtonPrintOut");
    ButtonPrintOut->setFont(japanese::GothicFont(13));
    ButtonPrintOut->installEventFilter(this);
    ButtonPrinterSetup = make<QPushButton>(this, none, "ButtonPrinterSetup");

    LabelGappiNamae = new QLabel(sheetpage::DateNameLine, this);
    LabelGappiNamae->setObjectName(QStringLiteral("LabelGappiNamae"));
    LabelGappiNamae->setFont(sheetpage::DateNameFont());
    LabelGappiNamae->move(sheetpage::DateNamePlace);
    LabelGappiNamae->adjustSize();
    LabelProjectName = make<QLabel>(this, none, "LabelProjectName");

    GroupBoxStart = make<QGroupBox>(this, none, "GroupBoxStart");
    // The panel covers the figures beneath it, and their tops above it.
    GroupBoxStart->setAutoFillBackground(true);
    TGraphicControl::CoverAbove(GroupBoxStart);
    // Its frame runs through its title, clear of the first check box; the
    // desktop's style would run it below the title, through the box. The
    // style is the panel's own: its controls keep the desktop's.
    if (QStyle *framed = QStyleFactory::create(QStringLiteral("Windows"))) {
        framed->setParent(GroupBoxStart);
        GroupBoxStart->setStyle(framed);
    }
    QWidget *const panel = GroupBoxStart;
    CheckBoxRuledLine = make<QCheckBox>(this, panel, "CheckBoxRuledLine");
    CheckBoxPrintAnswer = make<QCheckBox>(this, panel, "CheckBoxPrintAnswer");

    // The problem table, never shown: the builder writes each sheet's
    // problems into it and reads them back.
    StringGrid1 = new TStringGrid(this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->SetCell(0, 1, QStringLiteral("上"));
    StringGrid1->SetCell(0, 2, QStringLiteral("下"));
    StringGrid1->SetCell(0, 3, QStringLiteral("答"));
    for (int n = 1; n <= 30; ++n)
        StringGrid1->SetCell(n, 0, QString::number(n));
    StringGrid1->SetRowCount(4);
    StringGrid1->setGeometry(16, 408, 953, 73);
    StringGrid1->SetDefaultColWidth(32);
    StringGrid1->SetDefaultRowHeight(15);
    StringGrid1->setVisible(false);

    ButtonKoushin = make<QPushButton>(this, none, "ButtonKoushin");
    LabelFontSize = make<QLabel>(this, panel, "LabelFontSize");
    SpinEditFontSize = make<QSpinBox>(this, panel, "SpinEditFontSize");
    SpinEditFontSize->setRange(20, 40);
    SpinEditFontSize->setValue(m_model.FontSize());
    LabelHyoudai = make<QLabel>(this, none, "LabelHyoudai");

    RadioGroupDangumi = make<TRadioGroup>(this, panel, "RadioGroupDangumi");
    ButtonRadioGroupBoxStartClose = make<QPushButton>(this, panel, "ButtonRadioGroupBoxStartClose");
    ButtonSavePdf = make<QPushButton>(this, panel, "ButtonSavePdf");
    ButtonPreview = make<QPushButton>(this, panel, "ButtonPreview");
    ButtonWidePanel = make<QPushButton>(this, panel, "ButtonWidePanel");

    LabelSheetCode = make<QLabel>(this, panel, "LabelSheetCode");
    EditSheetCode = make<QLineEdit>(this, panel, "EditSheetCode");
    EditSheetCode->setReadOnly(true);
    // Shown to be read and copied, not typed in: no frame, and the panel
    // seen through it.
    EditSheetCode->setFrame(false);
    QPalette seeThrough = EditSheetCode->palette();
    seeThrough.setColor(QPalette::Base, Qt::transparent);
    EditSheetCode->setPalette(seeThrough);
    LabelSheetCode->setBuddy(EditSheetCode);
    CheckBoxPrintCode = make<QCheckBox>(this, panel, "CheckBoxPrintCode");
    EditCode = make<QLineEdit>(this, panel, "EditCode");
    EditCode->setPlaceholderText(QStringLiteral("番号を入力"));
    EditCode->setMaxLength(20);
    ButtonFromCode = make<QPushButton>(this, panel, "ButtonFromCode");
    LabelSheets = make<QLabel>(this, panel, "LabelSheets");
    SpinEditSheets = make<QSpinBox>(this, panel, "SpinEditSheets");
    const TOption &sheets = Option(EOption::Sheets);
    SpinEditSheets->setRange(sheets.Low, sheets.High);
    LabelSheets->setBuddy(SpinEditSheets);

    ButtonStart = make<QPushButton>(this, none, "ButtonStart");

    // A list of an option's items, named by its label.
    const auto list = [this, panel](const char *label, const char *name, EOption id) {
        auto *words = make<QLabel>(this, panel, label);
        auto *items = make<QComboBox>(this, panel, name);
        addItems(items, id);
        words->setBuddy(items);
        if (const std::optional<EOperation> only = Option(id).Only) {
            m_operationOnly.emplace_back(words, *only);
            m_operationOnly.emplace_back(items, *only);
        }
        return std::pair {words, items};
    };
    std::tie(LabelOperation, ComboBoxOperation)
        = list("LabelOperation", "ComboBoxOperation", EOption::Operation);
    ButtonMixPage = make<QPushButton>(this, panel, "ButtonMixPage");
    std::tie(LabelRemainder, ComboBoxRemainder)
        = list("LabelRemainder", "ComboBoxRemainder", EOption::Remainder);
    std::tie(LabelQuotientStart, ComboBoxQuotientStart)
        = list("LabelQuotientStart", "ComboBoxQuotientStart", EOption::QuotientStart);
    std::tie(LabelQuotientZero, ComboBoxQuotientZero)
        = list("LabelQuotientZero", "ComboBoxQuotientZero", EOption::QuotientZero);
    std::tie(LabelCorrections, ComboBoxCorrections)
        = list("LabelCorrections", "ComboBoxCorrections", EOption::Corrections);
    std::tie(LabelEstimate, ComboBoxEstimate) = list("LabelEstimate", "ComboBoxEstimate", EOption::Estimate);
    std::tie(LabelCarries, ComboBoxCarries) = list("LabelCarries", "ComboBoxCarries", EOption::Carries);
    std::tie(LabelMultiplicandZero, ComboBoxMultiplicandZero)
        = list("LabelMultiplicandZero", "ComboBoxMultiplicandZero", EOption::MultiplicandZero);
    std::tie(LabelDecimals, ComboBoxDecimals) = list("LabelDecimals", "ComboBoxDecimals", EOption::Decimals);
    std::tie(LabelDivisionDecimals, ComboBoxDivisionDecimals)
        = list("LabelDivisionDecimals", "ComboBoxDivisionDecimals", EOption::DivisionDecimals);
    std::tie(LabelQuotient, ComboBoxQuotient) = list("LabelQuotient", "ComboBoxQuotient", EOption::Quotient);
    CheckBoxCarryBoxes = make<QCheckBox>(this, panel, "CheckBoxCarryBoxes");
    CheckBoxScore = make<QCheckBox>(this, panel, "CheckBoxScore");
    std::tie(LabelPrintSize, ComboBoxPrintSize) = list("LabelPrintSize", "ComboBoxPrintSize", EOption::Size);
    LabelFace = make<QLabel>(this, panel, "LabelFace");
    ComboBoxFace = make<QComboBox>(this, panel, "ComboBoxFace");
    // The faces installed, each named in itself.
    for (const japanese::TFace &face : japanese::OfferedFaces()) {
        if (!japanese::UsableFaces().contains(face.Family))
            continue;
        ComboBoxFace->addItem(face.Shown, face.Family);
        QFont named = japanese::GothicFont(13, face.Family);
        // Klee One's regular strokes are hairlines at this size and read as
        // a disabled item's grey: named in its semi-bold, installed with it.
        if (face.Family == QLatin1String("Klee One"))
            named.setWeight(QFont::DemiBold);
        ComboBoxFace->setItemData(ComboBoxFace->count() - 1, named, Qt::FontRole);
    }
    LabelFace->setBuddy(ComboBoxFace);
    LabelPdfSaved = make<QLabel>(this, panel, "LabelPdfSaved");
    LabelPdfSaved->setWordWrap(true);
    LabelPdfSaved->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A path is shown as it is, never as markup.
    LabelPdfSaved->setTextFormat(Qt::PlainText);
    LabelPdfSaved->hide();

    // The page of review sheets: a check box for each kind, the patterns of
    // each operation in their own group, named as the pattern list names them.
    GroupBoxMixMultiply = make<QGroupBox>(this, panel, "GroupBoxMixMultiply");
    GroupBoxMixDivide = make<QGroupBox>(this, panel, "GroupBoxMixDivide");
    QList<QCheckBox *> multiplyKinds;
    QList<QCheckBox *> divideKinds;
    for (int index = 0; index < KindCount; ++index) {
        const TKind kind = TKind::FromIndex(index);
        const bool divide = kind.Operation == EOperation::Divide;
        const auto pattern = static_cast<size_t>(kind.Pattern);
        auto *box
            = new QCheckBox(divide ? DivisionPatterns()[pattern].ItemText() : Patterns()[pattern].ItemText(),
                divide ? GroupBoxMixDivide : GroupBoxMixMultiply);
        box->setObjectName(QStringLiteral("CheckBoxKind") + kind.Name());
        CheckBoxKinds << box;
        (divide ? divideKinds : multiplyKinds) << box;
    }
    layOutKinds(GroupBoxMixMultiply, multiplyKinds);
    layOutKinds(GroupBoxMixDivide, divideKinds);
    std::tie(LabelDiagnostic, ComboBoxDiagnostic)
        = list("LabelDiagnostic", "ComboBoxDiagnostic", EOption::Diagnostic);
    CheckBoxHelpFade = make<QCheckBox>(this, panel, "CheckBoxHelpFade");
    LabelMixOrder = make<QLabel>(this, panel, "LabelMixOrder");
    LabelMixKinds = make<QLabel>(this, panel, "LabelMixKinds");
    LabelMixKinds->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LabelMixKinds->setTextFormat(Qt::PlainText);
    LabelMixHint = make<QLabel>(this, panel, "LabelMixHint");
    LabelMixHint->setWordWrap(true);
    LabelMixHint->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    for (const TControl &control : MixPageControls)
        m_mixPageOnly << GroupBoxStart->findChild<QWidget *>(QLatin1String(control.Name));

    // The controls beyond the designed panel show while it is widened, those
    // of the review page while it is turned to. Their keys work while they
    // do not show: they widen the panel, or turn it, first. The two
    // operations' choices of one kind share a key, one shortcut for both:
    // two would leave the key to neither.
    std::map<QKeySequence, QList<QWidget *>> keys;
    const auto keyOf = [this, &keys](const TControl &control) {
        auto *widget = GroupBoxStart->findChild<QWidget *>(QLatin1String(control.Name));
        const QKeySequence key = QKeySequence::mnemonic(textOf(control));
        if (!key.isEmpty())
            keys[key] << widget;
        return widget;
    };
    for (const TControl &control : Controls) {
        if (control.InPanel && control.Geometry.right() >= sheet::SettingsPanel.width())
            m_widePanelOnly << keyOf(control);
    }
    for (const TControl &control : MixPageControls)
        keyOf(control);
    for (const auto &[key, widgets] : keys) {
        // The turning button stands on both pages.
        const int page = widgets.contains(ButtonMixPage) ? -1
            : m_mixPageOnly.contains(widgets.front())    ? 1
                                                         : 0;
        auto *shortcut = new QShortcut(key, this);
        connect(shortcut, &QShortcut::activated, this, [this, widgets = widgets, page] {
            if (!GroupBoxStart->isVisible())
                return;
            showPanelWidth(true);
            if (page >= 0)
                showMixPage(page == 1);
            // The other operation's choices are not there to go to.
            const auto shown
                = std::find_if(widgets.begin(), widgets.end(), [](QWidget *w) { return w->isVisible(); });
            if (shown == widgets.end())
                return;
            QWidget *widget = *shown;
            auto *label = qobject_cast<QLabel *>(widget);
            QWidget *target = label && label->buddy() ? label->buddy() : widget;
            target->setFocus(Qt::ShortcutFocusReason);
            if (auto *button = qobject_cast<QAbstractButton *>(target))
                button->animateClick();
        });
        m_widePanelKeys.emplace_back(shortcut, page);
    }
    showPanelWidth(false);

    // Says how many problems fit when fewer fit than the sheet has places;
    // it stands in the first empty place and never prints.
    LabelShortfall = new QLabel(this);
    LabelShortfall->setObjectName(QStringLiteral("LabelShortfall"));
    LabelShortfall->setWordWrap(true);
    LabelShortfall->hide();

    m_bound = {{EOption::Operation, ComboBoxOperation}, {EOption::Pattern, RadioGroupDangumi},
        {EOption::Division, RadioGroupDangumi}, {EOption::Remainder, ComboBoxRemainder},
        {EOption::QuotientStart, ComboBoxQuotientStart}, {EOption::QuotientZero, ComboBoxQuotientZero},
        {EOption::Corrections, ComboBoxCorrections}, {EOption::Estimate, ComboBoxEstimate},
        {EOption::Carries, ComboBoxCarries}, {EOption::MultiplicandZero, ComboBoxMultiplicandZero},
        {EOption::Decimals, ComboBoxDecimals}, {EOption::DivisionDecimals, ComboBoxDivisionDecimals},
        {EOption::Quotient, ComboBoxQuotient}, {EOption::CarryBoxes, CheckBoxCarryBoxes},
        {EOption::Score, CheckBoxScore}, {EOption::Cells, CheckBoxRuledLine},
        {EOption::Answers, CheckBoxPrintAnswer}, {EOption::PrintCode, CheckBoxPrintCode},
        {EOption::Sheets, SpinEditSheets}, {EOption::Size, ComboBoxPrintSize}, {EOption::Face, ComboBoxFace},
        {EOption::HelpFade, CheckBoxHelpFade}, {EOption::Diagnostic, ComboBoxDiagnostic}};
    showControls();

    setTabOrder(ButtonPrintOut, ButtonPrinterSetup);
    setTabOrder(ButtonPrinterSetup, CheckBoxRuledLine);
    setTabOrder(CheckBoxRuledLine, CheckBoxPrintAnswer);
    setTabOrder(CheckBoxPrintAnswer, SpinEditFontSize);
    // The pattern list's items come between the font size and the code (showOperation).
    // The review page's choices come after the operation, the page's
    // button between them, then its division kinds (its multiplication
    // kinds stand where the pattern list does, and follow it).
    QList<QWidget *> chain {CheckBoxPrintCode, EditCode, ButtonFromCode, SpinEditSheets, ButtonSavePdf,
        ButtonPreview, ButtonWidePanel, ComboBoxOperation, ComboBoxDiagnostic, ButtonMixPage,
        CheckBoxHelpFade};
    for (QCheckBox *box : std::as_const(divideKinds))
        chain << box;
    chain << QList<QWidget *> {ComboBoxCarries, ComboBoxMultiplicandZero, ComboBoxDecimals, ComboBoxRemainder,
        ComboBoxQuotientStart, ComboBoxQuotientZero, ComboBoxCorrections, ComboBoxEstimate,
        ComboBoxDivisionDecimals, ComboBoxQuotient, ComboBoxPrintSize, ComboBoxFace, CheckBoxCarryBoxes,
        CheckBoxScore, ButtonRadioGroupBoxStartClose, ButtonKoushin, ButtonStart};
    QWidget *previous = EditSheetCode;
    for (QWidget *next : std::as_const(chain)) {
        setTabOrder(previous, next);
        previous = next;
    }
    showOperation();
}

void TFormQuorvel::showOperation()
{
    const EOperation operation = m_model.Options().Operation;
    QStringList items;
    if (operation == EOperation::Divide) {
        for (const TDivisionPattern &pattern : DivisionPatterns())
            items << pattern.ItemText();
    } else {
        for (const TPattern &pattern : Patterns())
            items << pattern.ItemText();
    }
    if (RadioGroupDangumi->Items() != items) {
        RadioGroupDangumi->SetItems(items);
        // Every item stands at the choice's place in the chain; Tab stops at the selected one.
        QWidget *previous = SpinEditFontSize;
        for (int i = 0; i < items.size(); ++i) {
            setTabOrder(previous, RadioGroupDangumi->Button(i));
            previous = RadioGroupDangumi->Button(i);
        }
        // The review page's multiplication kinds stand in the list's place.
        for (QCheckBox *box : std::as_const(CheckBoxKinds)) {
            if (box->parentWidget() != GroupBoxMixMultiply)
                continue;
            setTabOrder(previous, box);
            previous = box;
        }
        setTabOrder(previous, EditSheetCode);
    }
    showPanelWidth(m_panelWide);
}

void TFormQuorvel::connectControls()
{
    // Every handler is told which control it came from.
    const auto on = [this](auto *control, auto signal, void (TFormQuorvel::*handler)(QObject *)) {
        connect(control, signal, this, [this, control, handler] { (this->*handler)(control); });
    };
    on(ButtonPrintOut, &QPushButton::clicked, &TFormQuorvel::ButtonPrintOutClick);
    on(ButtonPrinterSetup, &QPushButton::clicked, &TFormQuorvel::ButtonPrinterSetupClick);
    on(ButtonKoushin, &QPushButton::clicked, &TFormQuorvel::ButtonKoushinClick);
    on(CheckBoxRuledLine, &QCheckBox::clicked, &TFormQuorvel::CheckBoxRuledLineClick);
    on(CheckBoxPrintAnswer, &QCheckBox::clicked, &TFormQuorvel::CheckBoxPrintAnswerClick);
    on(CheckBoxPrintCode, &QCheckBox::clicked, &TFormQuorvel::CheckBoxPrintCodeClick);
    on(SpinEditFontSize, &QSpinBox::valueChanged, &TFormQuorvel::SpinEditFontSizeChange);
    on(SpinEditSheets, &QSpinBox::valueChanged, &TFormQuorvel::SpinEditSheetsChange);
    on(RadioGroupDangumi, &TRadioGroup::Click, &TFormQuorvel::FormDblClick);
    on(ButtonRadioGroupBoxStartClose, &QPushButton::clicked,
        &TFormQuorvel::ButtonRadioGroupBoxStartCloseClick);
    on(ButtonStart, &QPushButton::clicked, &TFormQuorvel::ButtonStartClick);
    on(ButtonSavePdf, &QPushButton::clicked, &TFormQuorvel::ButtonSavePdfClick);
    on(ButtonPreview, &QPushButton::clicked, &TFormQuorvel::ButtonPreviewClick);
    on(ButtonWidePanel, &QPushButton::clicked, &TFormQuorvel::ButtonWidePanelClick);
    on(ButtonFromCode, &QPushButton::clicked, &TFormQuorvel::ButtonFromCodeClick);
    on(EditCode, &QLineEdit::returnPressed, &TFormQuorvel::ButtonFromCodeClick);
    on(ComboBoxCarries, &QComboBox::activated, &TFormQuorvel::ComboBoxLessonChange);
    on(ComboBoxMultiplicandZero, &QComboBox::activated, &TFormQuorvel::ComboBoxLessonChange);
    on(ComboBoxOperation, &QComboBox::activated, &TFormQuorvel::ComboBoxOperationChange);
    for (QComboBox *choice : {ComboBoxRemainder, ComboBoxQuotientStart, ComboBoxQuotientZero,
             ComboBoxCorrections, ComboBoxEstimate})
        on(choice, &QComboBox::activated, &TFormQuorvel::ComboBoxDivisionLessonChange);
    on(CheckBoxCarryBoxes, &QCheckBox::clicked, &TFormQuorvel::CheckBoxCarryBoxesClick);
    on(CheckBoxScore, &QCheckBox::clicked, &TFormQuorvel::CheckBoxScoreClick);
    on(ComboBoxDecimals, &QComboBox::activated, &TFormQuorvel::ComboBoxDecimalsChange);
    for (QComboBox *choice : {ComboBoxDivisionDecimals, ComboBoxQuotient})
        on(choice, &QComboBox::activated, &TFormQuorvel::ComboBoxDivisionFormChange);
    on(ComboBoxPrintSize, &QComboBox::activated, &TFormQuorvel::ComboBoxPrintSizeChange);
    on(ComboBoxFace, &QComboBox::activated, &TFormQuorvel::ComboBoxFaceChange);
    on(ButtonMixPage, &QPushButton::clicked, &TFormQuorvel::ButtonMixPageClick);
    for (QCheckBox *box : std::as_const(CheckBoxKinds))
        on(box, &QCheckBox::clicked, &TFormQuorvel::CheckBoxKindClick);
    on(CheckBoxHelpFade, &QCheckBox::clicked, &TFormQuorvel::CheckBoxHelpFadeClick);
    on(ComboBoxDiagnostic, &QComboBox::activated, &TFormQuorvel::ComboBoxDiagnosticChange);
}
