// SPDX-License-Identifier: MIT
// The window's controls: where each stands, what it says, and which handler
// it runs.
#include "UnitQuorvel.h"

#include "platform/Japanese.h"
#include "platform/RadioGroup.h"
#include "platform/StringGrid.h"
#include "worksheet/Patterns.h"
#include "worksheet/SheetPage.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QStyleFactory>

namespace {

// One control: its name, its text, whether it stands in the settings panel,
// its place and size (a label without a size sizes itself to its text), and
// its tooltip.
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
    {"GroupBoxStart", "初期設定", false, {264, 56, 377, 347}, "初期設定：紙面には表示されません。"},
    {"CheckBoxRuledLine", "位取りの枠線表示(&K)", true, {8, 13, 145, 17},
        "位取りの枠線の表示/非表示を決めます。"},
    {"CheckBoxPrintAnswer", "解答も印刷(&O)", true, {8, 37, 97, 17},
        "印字する際、1枚目に問題を、2枚目に解答を印刷します。"},
    {"ButtonKoushin", "更新(&N)", false, {184, 376, 75, 25}, ""},
    {"LabelFontSize", "FontSize", true, {8, 69, 0, 0}, ""},
    {"SpinEditFontSize", "", true, {64, 66, 33, 21}, ""},
    {"LabelHyoudai", "LabelHyoudai", false, {sheetpage::TitlePlace, QSize()}, ""},
    {"RadioGroupDangumi", "筆算の型(&D)", true, {152, 10, 217, 329}, ""},
    {"ButtonRadioGroupBoxStartClose", "閉じる(&C)", true, {2, 320, 75, 25}, ""},
    // The panel's free left column: a PDF file and a preview of the pages.
    {"ButtonSavePdf", "PDFに保存(&F)", true, {8, 256, 137, 25}, "印刷する紙面をPDFファイルに保存します。"},
    {"ButtonPreview", "印刷プレビュー(&V)", true, {8, 286, 137, 25}, "印刷される紙面を確かめます。"},
    // Above them, the sheet's code: shown for copying, printed on the pages,
    // and typed in to bring a sheet back; and how many sheets a print makes.
    {"LabelSheetCode", "この紙の番号", true, {8, 94, 137, 15}, ""},
    {"EditSheetCode", "", true, {8, 110, 137, 21}, "この番号で、同じ問題と解答をあとで作れます。"},
    {"CheckBoxPrintCode", "番号を印刷(&B)", true, {8, 136, 137, 17},
        "問題と解答の右下に、その紙の番号を印刷します。"},
    {"EditCode", "", true, {8, 160, 137, 21}, "印刷された番号を入れると、その紙を作り直します。"},
    {"ButtonFromCode", "番号で作る(&G)", true, {8, 186, 137, 25}, "入力した番号の問題を作ります。"},
    {"LabelSheets", "枚数(&M)", true, {8, 223, 56, 15}, ""},
    {"SpinEditSheets", "", true, {64, 220, 57, 21}, "一度に印刷する、問題の違う紙の枚数です。"},
    {"ButtonStart", "初期設定(&S)", false, {266, 376, 75, 25},
        "枠線の表示や筆算の型、解答の印刷などの設定をします。"},
};

const TControl &row(const char *name)
{
    for (const TControl &control : Controls) {
        if (qstrcmp(control.Name, name) == 0)
            return control;
    }
    Q_UNREACHABLE();
}

// Makes the control of that name as its row says.
template <typename T> T *make(QWidget *window, QWidget *panel, const char *name)
{
    const TControl &c = row(name);
    const QString text = QString::fromUtf8(c.Text);
    QWidget *parent = c.InPanel ? panel : window;
    T *control = nullptr;
    if constexpr (std::is_same_v<T, QSpinBox> || std::is_same_v<T, QLineEdit>)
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
    // The panel covers the figures beneath it.
    GroupBoxStart->setAutoFillBackground(true);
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

    // The problem table, never shown: it mirrors the model's.
    StringGrid1 = new TStringGrid(m_model.Table(), this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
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
    QStringList items;
    for (const TPattern &pattern : Patterns())
        items << pattern.ItemText();
    RadioGroupDangumi->SetItems(items);
    ButtonRadioGroupBoxStartClose = make<QPushButton>(this, panel, "ButtonRadioGroupBoxStartClose");
    ButtonSavePdf = make<QPushButton>(this, panel, "ButtonSavePdf");
    ButtonPreview = make<QPushButton>(this, panel, "ButtonPreview");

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

    const TOptions &options = m_model.Options();
    CheckBoxRuledLine->setChecked(options.Cells);
    CheckBoxPrintAnswer->setChecked(options.Answers);
    CheckBoxPrintCode->setChecked(options.PrintCode);
    SpinEditSheets->setValue(options.Sheets);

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
    for (QWidget *next : std::initializer_list<QWidget *> {EditSheetCode, CheckBoxPrintCode, EditCode,
             ButtonFromCode, SpinEditSheets, ButtonSavePdf, ButtonPreview, ButtonRadioGroupBoxStartClose,
             ButtonKoushin, ButtonStart}) {
        setTabOrder(previous, next);
        previous = next;
    }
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
    connect(RadioGroupDangumi, &TRadioGroup::Click, this, [this] {
        FormDblClick(RadioGroupDangumi);
        remember(EOption::Pattern);
    });
    on(ButtonRadioGroupBoxStartClose, &QPushButton::clicked,
        &TFormQuorvel::ButtonRadioGroupBoxStartCloseClick);
    on(ButtonStart, &QPushButton::clicked, &TFormQuorvel::ButtonStartClick);
    on(ButtonSavePdf, &QPushButton::clicked, &TFormQuorvel::ButtonSavePdfClick);
    on(ButtonPreview, &QPushButton::clicked, &TFormQuorvel::ButtonPreviewClick);
    on(ButtonFromCode, &QPushButton::clicked, &TFormQuorvel::ButtonFromCodeClick);
    on(EditCode, &QLineEdit::returnPressed, &TFormQuorvel::ButtonFromCodeClick);
}
