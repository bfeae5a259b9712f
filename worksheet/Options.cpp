// SPDX-License-Identifier: MIT
#include "Options.h"

#include "Patterns.h"
#include "Sheet.h"
#include "platform/Words.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSettings>

#include <algorithm>

namespace {

// Copy and Same of a row kept in one member.
template <typename T> void keptIn(TOption &option, T TOptions::*member)
{
    // The lambdas capture the member pointer by value, so they stay valid after the builder
    // returns and can be stored in the table. T needs both an assignment and an operator==; a
    // member of a new type without them will not compile here.
    option.Copy = [member](TOptions &to, const TOptions &from) { to.*member = from.*member; };
    option.Same = [member](const TOptions &a, const TOptions &b) { return a.*member == b.*member; };
}

// One builder serves flags that turn something on (score) and flags that turn something off
// (no-cells). Set takes the real value of the member, 1 for on; which way the typed flag goes is
// worked out in TakeTypedValue from the member's default, so nothing here has to say that a flag
// is a negative one.
TOption switchOption(EOption id, const char *key, bool TOptions::*member, const char *flag, const char *help,
    const char *label)
{
    TOption option {id, TOption::EKind::Switch, QLatin1String(key), QLatin1String(flag), {}, help, label};
    option.Get = [member](const TOptions &options) { return options.*member ? 1 : 0; };
    option.Set = [member](TOptions &options, int value) { options.*member = value != 0; };
    keptIn(option, member);
    return option;
}

// low and high are the limits of the number as it is kept, and shown is what is added for people
// to see. With low 0, high 14 and shown 1 the value name reads 1-15, while the member holds 0 to
// 14. Set does not check the range itself: TakeStoredValue and TakeTypedValue do that before they
// call it.
TOption numberOption(EOption id, const char *key, int TOptions::*member, int low, int high, int shown,
    const char *flag, const char *help, const char *label)
{
    TOption option {id, TOption::EKind::Number, QLatin1String(key), QLatin1String(flag),
        QStringLiteral("%1-%2").arg(low + shown).arg(high + shown), help, label, low, high, shown};
    option.Get = [member](const TOptions &options) { return options.*member; };
    option.Set = [member](TOptions &options, int value) { options.*member = value; };
    keptIn(option, member);
    return option;
}

// A choice kept as its enum: the names and the items stand in the enum's order.
template <typename E>
TOption choiceOption(EOption id, const char *key, E TOptions::*member, QStringList names,
    std::vector<const char *> items, const char *flag, const char *help, const char *label)
{
    // Names and items are both looked up by the same number, so a missing entry in one would shift
    // or cut off the other. The check runs in debug builds only.
    Q_ASSERT(names.size() == static_cast<qsizetype>(items.size()));
    // Low and High are the first and last index into the names, so a choice has the same kind of
    // limits as a number. The value name starts as the names joined with a bar; a row with a long
    // list can replace it afterwards.
    TOption option {id, TOption::EKind::Choice, QLatin1String(key), QLatin1String(flag), names.join(u'|'),
        help, label, 0, static_cast<int>(names.size()) - 1};
    option.Names = std::move(names);
    // Each item's value is its position, so moving an entry in only one of the two lists would
    // make the window set another value than the settings file and the command line do for the
    // same words.
    for (size_t i = 0; i < items.size(); ++i)
        option.Items.push_back({items[i], static_cast<int>(i)});
    // The value passes through int both ways and Set casts without a range check, so callers must
    // pass an index of Names. The member may also be a plain int, as Quotient is.
    option.Get = [member](const TOptions &options) { return static_cast<int>(options.*member); };
    option.Set = [member](TOptions &options, int value) { options.*member = static_cast<E>(value); };
    keptIn(option, member);
    return option;
}

// Text is set in place of Get and Set, because the value is no number. Code that handles a Name or
// Face row has to branch on Kind and go through option.Text, as StoredValue and TakeStoredValue
// do.
TOption textOption(EOption id, TOption::EKind kind, const char *key, QString TOptions::*member,
    const char *flag, const char *valueName, const char *help, const char *label)
{
    TOption option {id, kind, QLatin1String(key), QLatin1String(flag), QLatin1String(valueName), help, label};
    option.Text = member;
    keptIn(option, member);
    return option;
}

// The row for one operation's sheets only.
TOption only(EOperation operation, TOption option)
{
    option.Only = operation;
    return option;
}

// Places as "M,N": each a digit from 0 to the most a factor can have.
std::optional<TDecimals> places(const QString &text)
{
    // A single arg fills both places of %1, so the two numbers share one limit: with a MaxPlaces
    // of 2 the pattern becomes ^([0-2]),([0-2])$. It is a character class, so the limit has to
    // stay a single digit. Spaces, signs and a missing number are refused. Being static, the
    // expression is built once.
    static const QRegularExpression form(QStringLiteral("^([0-%1]),([0-%1])$").arg(TDecimals::MaxPlaces));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    // The groups hold one digit each, so neither conversion can fail. The order is multiplicand
    // then multiplier, or dividend then divisor: "2,1" gives Multiplicand 2 and Multiplier 1.
    return TDecimals {match.capturedView(1).toInt(), match.capturedView(2).toInt()};
}

// A whole number written plainly, as people and the settings file write it.
std::optional<int> wholeNumber(const QString &text)
{
    // toInt returns 0 when it fails, so ok is what tells a real "0" from text that is no number or
    // is too large for an int.
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

} // namespace

// The table is built at the first call and stays constant for the rest of the run, so references
// to its rows can be kept. Its order matters: ReadSettings applies the rows from first to last and
// Differences reports in the same order.
const std::vector<TOption> &OptionTable()
{
    // The help lines are English here, shown in the run's language; the
    // window's labels and items are the window's Japanese.
    static const std::vector<TOption> table = [] {
        // The fields are given by position and must follow the order in which TOption declares
        // them. QT_TRANSLATE_NOOP only marks a text for the translation tools and leaves the
        // literal as it is; the lookup happens later, in Words or Shown. No limits are given,
        // since a Places row is checked by its text and not by a range.
        TOption decimals {EOption::Decimals, TOption::EKind::Places, QStringLiteral("decimals"),
            QStringLiteral("decimals"), QStringLiteral("M,N"),
            QT_TRANSLATE_NOOP("quorvel",
                "Decimals: M places in the multiplicand and N in the multiplier, 0 to 2 each and no more "
                "than the factor has digits (1,0 for 2.3 x 7; 1,1 for 2.3 x 0.7); with --divide, M in the "
                "dividend and N in the divisor (1,0 for 8.4 / 3; 2,1 for 0.84 / 0.3); default 0,0."),
            QT_TRANSLATE_NOOP("window", "小数(&E)")};
        // The whole numbers first, then by the kind of factor.
        decimals.Items = {
            {QT_TRANSLATE_NOOP("window", "なし"), TDecimals {0, 0}.Index()},
            {QT_TRANSLATE_NOOP("window", "小数×整数 2.3×7"), TDecimals {1, 0}.Index()},
            {QT_TRANSLATE_NOOP("window", "小数×整数 2.35×7"), TDecimals {2, 0}.Index()},
            {QT_TRANSLATE_NOOP("window", "整数×小数 23×0.7"), TDecimals {0, 1}.Index()},
            {QT_TRANSLATE_NOOP("window", "整数×小数 23×0.45"), TDecimals {0, 2}.Index()},
            {QT_TRANSLATE_NOOP("window", "小数×小数 2.3×0.7"), TDecimals {1, 1}.Index()},
            {QT_TRANSLATE_NOOP("window", "小数×小数 2.3×0.45"), TDecimals {1, 2}.Index()},
            {QT_TRANSLATE_NOOP("window", "小数×小数 2.35×0.7"), TDecimals {2, 1}.Index()},
            {QT_TRANSLATE_NOOP("window", "小数×小数 2.35×0.45"), TDecimals {2, 2}.Index()},
        };
        // The pair of places travels as one number through Get and Set, like the value of any
        // other row. The items above stand in menu order, which need not be the order of the
        // indexes, so each of them carries its own index, unlike the items choiceOption makes.
        decimals.Get = [](const TOptions &options) { return options.Decimals.Index(); };
        decimals.Set = [](TOptions &options, int index) { options.Decimals = TDecimals::FromIndex(index); };
        keptIn(decimals, &TOptions::Decimals);

        // Typed as --decimals with --divide (see the command line), the
        // remainder of a division kept apart from multiplication's places.
        TOption divisionDecimals {EOption::DivisionDecimals, TOption::EKind::Places,
            QStringLiteral("divisionDecimals"), {}, QStringLiteral("M,N"), "",
            QT_TRANSLATE_NOOP("window", "小数(&E)")};
        // The same pair type is used with the dividend's places first and the divisor's second, so
        // 0.84÷0.3 is {2, 1}. The flag and the help are empty, because this row is not typed under
        // a flag of its own.
        divisionDecimals.Items = {
            {QT_TRANSLATE_NOOP("window", "なし"), TDecimals {0, 0}.Index()},
            {QT_TRANSLATE_NOOP("window", "小数÷整数 8.4÷3"), TDecimals {1, 0}.Index()},
            {QT_TRANSLATE_NOOP("window", "小数÷整数 0.84÷3"), TDecimals {2, 0}.Index()},
            {QT_TRANSLATE_NOOP("window", "整数÷小数 84÷0.3"), TDecimals {0, 1}.Index()},
            {QT_TRANSLATE_NOOP("window", "整数÷小数 84÷0.03"), TDecimals {0, 2}.Index()},
            {QT_TRANSLATE_NOOP("window", "小数÷小数 8.4÷0.3"), TDecimals {1, 1}.Index()},
            {QT_TRANSLATE_NOOP("window", "小数÷小数 8.4÷0.03"), TDecimals {1, 2}.Index()},
            {QT_TRANSLATE_NOOP("window", "小数÷小数 0.84÷0.3"), TDecimals {2, 1}.Index()},
            {QT_TRANSLATE_NOOP("window", "小数÷小数 0.84÷0.03"), TDecimals {2, 2}.Index()},
        };
        divisionDecimals.Get = [](const TOptions &options) { return options.DivisionDecimals.Index(); };
        divisionDecimals.Set
            = [](TOptions &options, int index) { options.DivisionDecimals = TDecimals::FromIndex(index); };
        keptIn(divisionDecimals, &TOptions::DivisionDecimals);

        // 0 is the places' own rule; the others are TQuotientRule::Index() + 1.
        TOption quotient = choiceOption(EOption::Quotient, "quotient", &TOptions::Quotient,
            {QStringLiteral("default"), QStringLiteral("remainder:0"), QStringLiteral("remainder:1"),
                QStringLiteral("remainder:2"), QStringLiteral("exact"), QStringLiteral("round:0"),
                QStringLiteral("round:1"), QStringLiteral("round:2"), QStringLiteral("figures:1"),
                QStringLiteral("figures:2"), QStringLiteral("figures:3")},
            {QT_TRANSLATE_NOOP("window", "指定なし（整数はあまり、小数はわり切れるまで）"),
                QT_TRANSLATE_NOOP("window", "あまりを出す（一の位まで）"),
                QT_TRANSLATE_NOOP("window", "あまりを出す（1/10の位まで）"),
                QT_TRANSLATE_NOOP("window", "あまりを出す（1/100の位まで）"),
                QT_TRANSLATE_NOOP("window", "わり切れるまで"),
                QT_TRANSLATE_NOOP("window", "四捨五入（一の位まで）"),
                QT_TRANSLATE_NOOP("window", "四捨五入（1/10の位まで）"),
                QT_TRANSLATE_NOOP("window", "四捨五入（1/100の位まで）"),
                QT_TRANSLATE_NOOP("window", "四捨五入（上から1けた）"),
                QT_TRANSLATE_NOOP("window", "四捨五入（上から2けた）"),
                QT_TRANSLATE_NOOP("window", "四捨五入（上から3けた）")},
            "quotient",
            QT_TRANSLATE_NOOP("quorvel",
                "With --divide, how far the quotient is worked: remainder:P (to the P-th decimal place, 0 "
                "to 2, with the remainder; default for whole numbers remainder:0); exact (on until it comes "
                "out, at most 2 places past the dividend; default with --decimals); round:P (rounded to P "
                "places, 0 to 2); figures:F (rounded to F significant figures, 1 to 3)."),
            QT_TRANSLATE_NOOP("window", "商(&R)"));
        // Replaces the eleven names that choiceOption joined with bars, which would be too long
        // for a help line. The names themselves stay in Names, where parsing and the error message
        // take them from.
        quotient.ValueName = QStringLiteral("RULE");

        // Typed by the pattern's name after --divide, which makes a division
        // sheet: the operation's row, after this one, has no flag of its own.
        const auto &divisions = DivisionPatterns();
        // Names is filled from the pattern table just below, so the index of a name is the index
        // of its pattern and the High given here matches the last of them. Reordering the patterns
        // changes what a kept number means, while the stored text, such as "3/2", still finds its
        // pattern.
        TOption division {EOption::Division, TOption::EKind::Choice, QStringLiteral("division"),
            QStringLiteral("divide"), QStringLiteral("PATTERN"),
            QT_TRANSLATE_NOOP("quorvel",
                "Division sheets of the pattern: the digits of the dividend and of the divisor, 2/1 (84 / "
                "3), "
                "3/1, 4/1, 2/2, 3/2 or 4/2 (8456 / 24); a list such as 3/1,3/2, with --pattern's or alone, "
                "makes a review sheet of up to 4 patterns in turn."),
            QT_TRANSLATE_NOOP("window", "筆算の型(&D)"), 0, DivisionPatternCount - 1};
        for (const TDivisionPattern &pattern : divisions)
            division.Names << pattern.Name;
        division.Get = [](const TOptions &options) { return options.Division; };
        // Choosing a division pattern also makes the sheet a division sheet, which is how --divide
        // alone is enough. In the settings this row is read before the operation's, so a stored
        // operation of multiply still has the last word and the division pattern is merely
        // remembered.
        division.Set = [](TOptions &options, int value) {
            options.Division = value;
            options.Operation = EOperation::Divide;
        };
        // This must come before Copy is assigned below, or it would put the plain one back. Same
        // keeps comparing the pattern alone: a change of the operation is reported by the
        // operation's own row.
        keptIn(division, &TOptions::Division);
        // Copies the operation together with the pattern, for the same reason that Set changes
        // both.
        division.Copy = [](TOptions &to, const TOptions &from) {
            to.Division = from.Division;
            to.Operation = from.Operation;
        };

        // Typed as lists after --pattern and --divide (see the command line).
        TOption mix {EOption::Mix, TOption::EKind::Kinds, QStringLiteral("mix"), {}, QStringLiteral("KINDS"),
            "", QT_TRANSLATE_NOOP("window", "まとめ(&1)")};
        // Zero stands for no mix, so the list's index is moved up by one: the list with index 0 is
        // value 1. A list of fewer than two kinds counts as no mix here and throughout this code.
        mix.Get = [](const TOptions &options) {
            return options.Mix.size() < 2 ? 0 : static_cast<int>(KindListIndex(options.Mix)) + 1;
        };
        // Undoes the shift of Get, so value 1 asks for the list at index 0. An index that has no
        // list leaves the mix empty, the same as 0 or a negative value.
        mix.Set = [](TOptions &options, int value) {
            options.Mix = value <= 0
                ? std::vector<TKind> {}
                : KindListAt(static_cast<uint64_t>(value) - 1).value_or(std::vector<TKind> {});
        };
        // Same compares the lists themselves, not the numbers Get returns, so a list with one kind
        // and an empty list count as different although Get gives 0 for both.
        keptIn(mix, &TOptions::Mix);

        // This row has a key but no flag, help or label, so it lives in the settings without being
        // typed. As with the text rows, the value is reached through a member pointer, here Paper,
        // and not through Get and Set.
        TOption paper {EOption::Paper, TOption::EKind::Paper, QStringLiteral("paper"), {}, {}};
        paper.Paper = &TOptions::Paper;
        keptIn(paper, &TOptions::Paper);

        // The division pattern has to stay ahead of the operation in this list. Its Set switches
        // the operation to Divide, and the operation's own stored value, applied later, corrects
        // that for a multiplication sheet. The other way round, any stored division pattern would
        // turn the sheet into a division.
        return std::vector<TOption> {
            only(EOperation::Multiply,
                numberOption(EOption::Pattern, "pattern", &TOptions::Pattern, 0, PatternCount - 1, 1,
                    "pattern",
                    QT_TRANSLATE_NOOP("quorvel",
                        "The pattern, 1 (3 by 3 digits) to 15 (1 by 1 digit); default 1. A list such as 1,5, "
                        "with --divide's or alone, makes a review sheet of up to 4 patterns in turn."),
                    QT_TRANSLATE_NOOP("window", "筆算の型(&D)"))),
            only(EOperation::Divide, division),
            choiceOption(EOption::Operation, "operation", &TOptions::Operation,
                {QStringLiteral("multiply"), QStringLiteral("divide")},
                {QT_TRANSLATE_NOOP("window", "かけ算"), QT_TRANSLATE_NOOP("window", "わり算")}, "", "",
                QT_TRANSLATE_NOOP("window", "計算(&J)")),
            only(EOperation::Multiply,
                choiceOption(EOption::Carries, "carries", &TOptions::Carries,
                    {QStringLiteral("any"), QStringLiteral("none"), QStringLiteral("multiply"),
                        QStringLiteral("add")},
                    {QT_TRANSLATE_NOOP("window", "指定なし"), QT_TRANSLATE_NOOP("window", "なし"),
                        QT_TRANSLATE_NOOP("window", "かけ算で"), QT_TRANSLATE_NOOP("window", "たし算でも")},
                    "carries",
                    QT_TRANSLATE_NOOP("quorvel",
                        "Carrying: any (default); none; multiply (while multiplying, not while adding); add "
                        "(while "
                        "adding the partial products, for patterns with two or more)."),
                    QT_TRANSLATE_NOOP("window", "くり上がり(&R)"))),
            only(EOperation::Multiply,
                choiceOption(EOption::MultiplicandZero, "multiplicandZero", &TOptions::MultiplicandZero,
                    {QStringLiteral("none"), QStringLiteral("ones"), QStringLiteral("tens")},
                    {QT_TRANSLATE_NOOP("window", "なし"), QT_TRANSLATE_NOOP("window", "一の位（340など）"),
                        QT_TRANSLATE_NOOP("window", "十の位（305など）")},
                    "multiplicand-zero",
                    QT_TRANSLATE_NOOP("quorvel",
                        "A 0 in the multiplicand's ones (340) or tens (305, three digits only); default "
                        "none."),
                    QT_TRANSLATE_NOOP("window", "かけられる数の0(&Z)"))),
            only(EOperation::Multiply, decimals),
            only(EOperation::Divide, divisionDecimals),
            only(EOperation::Divide, quotient),
            only(EOperation::Divide,
                choiceOption(EOption::Remainder, "remainder", &TOptions::Remainder,
                    {QStringLiteral("any"), QStringLiteral("none"), QStringLiteral("some")},
                    {QT_TRANSLATE_NOOP("window", "指定なし"),
                        QT_TRANSLATE_NOOP("window", "なし（わり切れる）"),
                        QT_TRANSLATE_NOOP("window", "あり")},
                    "remainder",
                    QT_TRANSLATE_NOOP("quorvel",
                        "With --divide, a remainder: any (default); none (divides exactly); some."),
                    QT_TRANSLATE_NOOP("window", "あまり(&A)"))),
            only(EOperation::Divide,
                choiceOption(EOption::QuotientStart, "quotientStart", &TOptions::QuotientStart,
                    {QStringLiteral("any"), QStringLiteral("top"), QStringLiteral("next")},
                    {QT_TRANSLATE_NOOP("window", "指定なし"),
                        QT_TRANSLATE_NOOP("window", "上の位から（84÷3）"),
                        QT_TRANSLATE_NOOP("window", "次の位から（156÷3）")},
                    "quotient-start",
                    QT_TRANSLATE_NOOP("quorvel",
                        "With --divide, where the quotient starts: any (default); top (over the last of the "
                        "dividend's first digits, as many as the divisor has: 84 / 3); next (one place "
                        "further right: 156 / 3)."),
                    QT_TRANSLATE_NOOP("window", "商のたつ位置(&Q)"))),
            only(EOperation::Divide,
                choiceOption(EOption::QuotientZero, "quotientZero", &TOptions::QuotientZero,
                    {QStringLiteral("any"), QStringLiteral("none"), QStringLiteral("some")},
                    {QT_TRANSLATE_NOOP("window", "指定なし"), QT_TRANSLATE_NOOP("window", "なし"),
                        QT_TRANSLATE_NOOP("window", "あり（412÷4＝103）")},
                    "quotient-zero",
                    QT_TRANSLATE_NOOP("quorvel",
                        "With --divide, a 0 in the quotient after its first digit (412 / 4 = 103): any "
                        "(default); none; some."),
                    QT_TRANSLATE_NOOP("window", "商の中の0(&I)"))),
            only(EOperation::Divide,
                choiceOption(EOption::Corrections, "corrections", &TOptions::Corrections,
                    {QStringLiteral("any"), QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")},
                    {QT_TRANSLATE_NOOP("window", "指定なし"), QT_TRANSLATE_NOOP("window", "なし"),
                        QT_TRANSLATE_NOOP("window", "1回"), QT_TRANSLATE_NOOP("window", "2回以上")},
                    "corrections",
                    QT_TRANSLATE_NOOP("quorvel",
                        "With --divide and a two-digit divisor, how often the first guesses of the "
                        "quotient's "
                        "digits must be corrected: any (default); 0; 1; 2 (two or more)."),
                    QT_TRANSLATE_NOOP("window", "仮商の修正(&X)"))),
            only(EOperation::Divide,
                choiceOption(EOption::Estimate, "estimate", &TOptions::Estimate,
                    {QStringLiteral("nearest"), QStringLiteral("down")},
                    {QT_TRANSLATE_NOOP("window", "四捨五入（25→30）"),
                        QT_TRANSLATE_NOOP("window", "切り捨て（29→20）")},
                    "estimate",
                    QT_TRANSLATE_NOOP("quorvel",
                        "With --divide and a two-digit divisor, how the class rounds the divisor to guess: "
                        "nearest (to its nearest ten, 5 up; default); down (to its tens)."),
                    QT_TRANSLATE_NOOP("window", "仮商の立て方"))),
            mix,
            switchOption(EOption::HelpFade, "helpFade", &TOptions::HelpFade, "help-fade",
                QT_TRANSLATE_NOOP("quorvel",
                    "Help that fades: the figures of the first row with the cells and carry boxes chosen, "
                    "the second row with the cells alone, the rest with none."),
                QT_TRANSLATE_NOOP("window", "補助を減らす(&2)")),
            choiceOption(EOption::Diagnostic, "diagnostic", &TOptions::Diagnostic,
                {QStringLiteral("none"), QStringLiteral("multiply"), QStringLiteral("divide")},
                {QT_TRANSLATE_NOOP("window", "なし"), QT_TRANSLATE_NOOP("window", "かけ算"),
                    QT_TRANSLATE_NOOP("window", "わり算")},
                "diagnostic",
                QT_TRANSLATE_NOOP("quorvel",
                    "A diagnostic sheet of one problem of each class of the unit, from the easiest, the "
                    "class "
                    "named on the answer page: multiply or divide; default none."),
                QT_TRANSLATE_NOOP("window", "診断(&3)")),
            only(EOperation::Multiply,
                switchOption(EOption::CarryBoxes, "carryBoxes", &TOptions::CarryBoxes, "carry-boxes",
                    QT_TRANSLATE_NOOP("quorvel", "Small boxes in each figure for the carries."),
                    QT_TRANSLATE_NOOP("window", "補助数字の欄(&H)"))),
            switchOption(EOption::Score, "score", &TOptions::Score, "score",
                QT_TRANSLATE_NOOP("quorvel", "A score box on the problem pages."),
                QT_TRANSLATE_NOOP("window", "点数らん(&T)")),
            numberOption(EOption::Sheets, "sheets", &TOptions::Sheets, 1, MaxSheets, 0, "sheets",
                QT_TRANSLATE_NOOP("quorvel", "How many different sheets, 1 to 40; default 1."),
                QT_TRANSLATE_NOOP("window", "枚数(&M)")),
            switchOption(EOption::Cells, "cells", &TOptions::Cells, "no-cells",
                QT_TRANSLATE_NOOP("quorvel", "Figures without place-value cells."),
                QT_TRANSLATE_NOOP("window", "位取りの枠線表示(&K)")),
            switchOption(EOption::Answers, "answers", &TOptions::Answers, "no-answers",
                QT_TRANSLATE_NOOP("quorvel", "No answer pages."),
                QT_TRANSLATE_NOOP("window", "解答も印刷(&O)")),
            switchOption(EOption::PrintCode, "printCode", &TOptions::PrintCode, "no-code",
                QT_TRANSLATE_NOOP("quorvel", "No sheet code on the pages."),
                QT_TRANSLATE_NOOP("window", "番号を印刷(&B)")),
            choiceOption(EOption::Size, "size", &TOptions::Size,
                {QStringLiteral("normal"), QStringLiteral("large"), QStringLiteral("larger")},
                {QT_TRANSLATE_NOOP("window", "標準"), QT_TRANSLATE_NOOP("window", "大（2ページ〜）"),
                    QT_TRANSLATE_NOOP("window", "特大（4ページ〜）")},
                "size",
                QT_TRANSLATE_NOOP("quorvel",
                    "How large the figures print: normal (default); large (1.4 times or more, each "
                    "sheet on 2 pages or more); larger (twice or more, on 4 pages or more)."),
                QT_TRANSLATE_NOOP("window", "大きさ(&L)")),
            textOption(EOption::Face, TOption::EKind::Face, "face", &TOptions::Face, "font", "FAMILY",
                QT_TRANSLATE_NOOP("quorvel",
                    "The face of the texts: IPAGothic (default), or BIZ UDGothic or Klee One where "
                    "installed."),
                QT_TRANSLATE_NOOP("window", "書体(&Y)")),
            textOption(EOption::Printer, TOption::EKind::Name, "printer", &TOptions::Printer, "printer",
                "NAME", QT_TRANSLATE_NOOP("quorvel", "The printer to print on."), ""),
            // Chosen in the printer set-up only.
            paper,
        };
    }();
    return table;
}

const TOption &Option(EOption id)
{
    // A plain search in table order. The found row is used at once, so every id needs a row in the
    // table: a new EOption value must get one before it is asked for here.
    const std::vector<TOption> &table = OptionTable();
    return *std::find_if(table.begin(), table.end(), [id](const TOption &o) { return o.Id == id; });
}

TPrintOptions PrintOptionsOf(const TOptions &options, int fontSize)
{
    // The values are given by position, so their order must follow the declarations of the print
    // options and of the nested figure settings. The font size is narrowed to eight bits and has
    // to lie within 0 to 255; 300 would arrive as 44.
    return {{static_cast<uint8_t>(fontSize), options.Cells, false, options.CarryBoxes}, options.Score,
        options.Answers, options.PrintCode, options.Size, options.Face, options.Printer, options.Paper};
}

QString Words(const char *english)
{
    // The translation tools cannot see a text that arrives as a pointer, so the literal must be
    // marked with QT_TRANSLATE_NOOP where it is written, as the help lines of the table are.
    return TWords::tr(english);
}

QString Shown(const char *label)
{
    // The context has to be the same "window" the labels and items are marked with. Qt returns the
    // source text when it finds no translation, so the Japanese appears as written.
    return QCoreApplication::translate("window", label);
}

QList<EOption> Differences(const TOptions &a, const TOptions &b)
{
    QList<EOption> ids;
    // Asks each row's own Same, so text and paper rows, which have no number to compare, are
    // handled like the rest. The ids come out in table order and can be handed to WriteSettings as
    // they are.
    for (const TOption &option : OptionTable()) {
        if (!option.Same(a, b))
            ids << option.Id;
    }
    return ids;
}

QString StoredValue(const TOption &option, const TOptions &options)
{
    // Whatever is written here must be readable by the same case of TakeStoredValue, so the two
    // switches have to change together. There is no default, which lets a compiler that warns
    // about unhandled enum values point here when a kind is added.
    switch (option.Kind) {
    case TOption::EKind::Switch:
        return option.Get(options) != 0 ? QStringLiteral("true") : QStringLiteral("false");
    case TOption::EKind::Number:
        // The kept number is written without the Shown offset: a pattern typed as 15 is stored as
        // 14. Adding the offset here would shift the pattern by one at every save and load.
        return QString::number(option.Get(options));
    case TOption::EKind::Choice:
        // An index outside the names gives an empty text instead of failing, and TakeStoredValue
        // refuses that when it is read back, which leaves the value it already had.
        return option.Names.value(option.Get(options));
    case TOption::EKind::Name:
    case TOption::EKind::Face:
        return options.*option.Text;
    case TOption::EKind::Paper: {
        // The paper is stored as the number of its QPageSize id. An invalid size, meaning no paper
        // has been chosen, becomes an empty text, which reads back as an unset size.
        const QPageSize &paper = options.*option.Paper;
        return paper.isValid() ? QString::number(static_cast<int>(paper.id())) : QString();
    }
    case TOption::EKind::Places: {
        // The index is taken apart again so that the file holds the two places, as "1,0". Stored
        // values therefore do not depend on how TDecimals numbers its pairs.
        const TDecimals decimals = TDecimals::FromIndex(option.Get(options));
        return QStringLiteral("%1,%2").arg(decimals.Multiplicand).arg(decimals.Multiplier);
    }
    case TOption::EKind::Kinds:
        return KindListText(options.Mix);
    }
    return {};
}

bool TakeStoredValue(const TOption &option, TOptions &options, const QString &text)
{
    // Each case checks the text before it sets anything, so a false return leaves the options as
    // they were. ReadSettings relies on this to keep its base value wherever an entry is unusable.
    switch (option.Kind) {
    case TOption::EKind::Switch:
        // Only a plain true or false counts.
        if (text != QLatin1String("true") && text != QLatin1String("false"))
            return false;
        option.Set(options, text == QLatin1String("true") ? 1 : 0);
        return true;
    case TOption::EKind::Number: {
        const std::optional<int> value = wholeNumber(text);
        // The limits here are those of the kept number, without Shown: with Low 0 and High 14, a
        // stored 0 is the first pattern and a stored 15 is refused.
        if (!value || *value < option.Low || *value > option.High)
            return false;
        option.Set(options, *value);
        return true;
    }
    case TOption::EKind::Choice: {
        // The match is exact, including upper and lower case, and the position found is the value:
        // "round:1" is at 6 in the quotient's names. Since typed choices come through here too,
        // renaming an entry changes both the command line and what old settings files may contain.
        const auto index = static_cast<int>(option.Names.indexOf(text));
        if (index < 0)
            return false;
        option.Set(options, index);
        return true;
    }
    case TOption::EKind::Name:
        // Any text is taken, even an empty one, which leaves the name unset. TakeTypedValue is
        // stricter and refuses an empty name.
        options.*option.Text = text;
        return true;
    case TOption::EKind::Face: {
        // What is kept is the name UsableFace returns, not the text that was read. An empty result
        // means the face cannot be used and the current one stays.
        const QString face = japanese::UsableFace(text);
        if (face.isEmpty())
            return false;
        options.*option.Text = face;
        return true;
    }
    case TOption::EKind::Paper: {
        // An empty text is a valid entry, the one StoredValue writes when no paper is chosen, so
        // it resets the size and counts as taken.
        if (text.isEmpty()) {
            options.*option.Paper = QPageSize();
            return true;
        }
        const std::optional<int> id = wholeNumber(text);
        // Custom lies inside the range of ids, so it needs a test of its own. An id alone carries
        // no measurements for it, and no usable paper could be made from it.
        if (!id || *id < 0 || *id > QPageSize::LastPageSize || *id == QPageSize::Custom)
            return false;
        options.*option.Paper = QPageSize(static_cast<QPageSize::PageSizeId>(*id));
        return true;
    }
    case TOption::EKind::Places: {
        const std::optional<TDecimals> decimals = places(text);
        if (!decimals)
            return false;
        option.Set(options, decimals->Index());
        return true;
    }
    case TOption::EKind::Kinds: {
        if (text.isEmpty()) {
            option.Set(options, 0);
            return true;
        }
        const std::optional<std::vector<TKind>> kinds = KindListOf(text);
        // A list with a single kind is refused, because it is no mix and Get would report it as 0.
        if (!kinds || kinds->size() < 2)
            return false;
        // Adds the same one that Get adds and Set takes off; 0 is already spoken for by the sheet
        // without a mix.
        option.Set(options, static_cast<int>(KindListIndex(*kinds)) + 1);
        return true;
    }
    }
    return false;
}

QString TakeTypedValue(const TOption &option, TOptions &options, const QString &typed)
{
    // An empty result means the value was taken; otherwise it is the message to show, and the
    // options are unchanged.
    switch (option.Kind) {
    case TOption::EKind::Switch:
        // The value is the opposite of the one in a fresh TOptions, not of the current one. A
        // switch that is off by default is turned on, one that is on by default is turned off,
        // whatever the settings had before, and typing the flag twice is the same as typing it
        // once.
        option.Set(options, option.Get(TOptions {}) != 0 ? 0 : 1);
        return {};
    case TOption::EKind::Number: {
        const std::optional<int> shown = wholeNumber(typed);
        // Takes the offset off again: with Shown 1, a typed 1 is kept as 0, and a typed 0 becomes
        // -1 and is refused. Text that is no number is given Low - 1, just below the range, so it
        // ends in the same message. The sums are done in long long so that a number near the
        // limits of int cannot overflow.
        const long long value = shown ? static_cast<long long>(*shown) - option.Shown : option.Low - 1LL;
        // The message gives the limits as people type them, with Shown added. The typed text is
        // filled in last, so a %1 inside it is not mistaken for a place still to be filled.
        if (value < option.Low || value > option.High)
            return TWords::tr("--%1 must be a number from %2 to %3, not \"%4\"")
                .arg(option.Flag)
                .arg(option.Low + option.Shown)
                .arg(option.High + option.Shown)
                .arg(typed);
        option.Set(options, static_cast<int>(value));
        return {};
    }
    case TOption::EKind::Choice:
        if (!TakeStoredValue(option, options, typed))
            return TWords::tr("--%1 must be one of %2, not \"%3\"")
                .arg(option.Flag, option.Names.join(QStringLiteral(", ")), typed);
        return {};
    case TOption::EKind::Name:
        // Without this an empty argument would quietly clear the name, since the settings do
        // accept an empty one.
        if (typed.isEmpty())
            return TWords::tr("--%1 needs a %2").arg(option.Flag, option.ValueName);
        options.*option.Text = typed;
        return {};
    case TOption::EKind::Places:
        if (!TakeStoredValue(option, options, typed))
            return TWords::tr(
                "--%1 must be two numbers of places from 0 to %2 with a comma between, as 1,0, not \"%3\"")
                .arg(option.Flag)
                .arg(TDecimals::MaxPlaces)
                .arg(typed);
        return {};
    case TOption::EKind::Face:
        if (!TakeStoredValue(option, options, typed))
            return TWords::tr("--%1 must be one of %2, not \"%3\"")
                .arg(option.Flag, japanese::UsableFaces().join(QStringLiteral(", ")), typed);
        return {};
    // These two kinds have no typed form of their own: the paper comes from the printer set-up,
    // and a list of kinds is typed after the flags of the two patterns. Coming here with one of
    // them ends in the message below.
    case TOption::EKind::Kinds:
    case TOption::EKind::Paper:
        break;
    }
    return TWords::tr("--%1 cannot be typed").arg(option.Flag);
}

bool ChoosesProblems(EOption id)
{
    // The options that have a part in what KindOf builds; HelpFade is among them because the
    // sheet's id records it. Unworkable for a single change skips its check for an id that is not
    // listed, so a new option that influences the problems must be added or its impossible values
    // go unnoticed.
    switch (id) {
    case EOption::Operation:
    case EOption::Pattern:
    case EOption::Carries:
    case EOption::MultiplicandZero:
    case EOption::Decimals:
    case EOption::Division:
    case EOption::Remainder:
    case EOption::QuotientStart:
    case EOption::QuotientZero:
    case EOption::Corrections:
    case EOption::Estimate:
    case EOption::DivisionDecimals:
    case EOption::Quotient:
    case EOption::Mix:
    case EOption::HelpFade:
    case EOption::Diagnostic:
        return true;
    default:
        return false;
    }
}

TDivisionLesson DivisionLessonOf(const TOptions &options)
{
    // The order follows the members of TDivisionLesson. Each is an enum type of its own, so two of
    // them swapped by mistake would not compile.
    return {options.Remainder, options.QuotientStart, options.QuotientZero, options.Corrections,
        options.Estimate};
}

void SetDivisionLesson(TOptions &options, const TDivisionLesson &lesson)
{
    // The reverse of DivisionLessonOf. The decimal places and the quotient's rule belong to the
    // form and are left alone; setDivisionForm writes those.
    options.Remainder = lesson.Remainder;
    options.QuotientStart = lesson.Start;
    options.QuotientZero = lesson.Zero;
    options.Corrections = lesson.Corrections;
    options.Estimate = lesson.Estimate;
}

TDivisionForm DivisionFormOf(const TOptions &options)
{
    // The option is one higher than the rule's index, as 0 means that the places decide. With 0
    // and whole numbers the rule is the remainder in the ones, with 0 and decimal places it is
    // dividing on; "exact", the option's value 4, becomes the rule with index 3.
    return {options.DivisionDecimals,
        options.Quotient <= 0 ? TDivisionForm::DefaultQuotient(options.DivisionDecimals)
                              : hissan::TQuotientRule::FromIndex(options.Quotient - 1)};
}

sheetcode::TSheetId KindOf(const TOptions &options)
{
    // A diagnostic sheet, a mix and fading help can only be written in a review id, so they are
    // settled before the operation is looked at. A mix of fewer than two kinds does not count as
    // one.
    if (options.Diagnostic != EDiagnostic::None || options.Mix.size() >= 2 || options.HelpFade) {
        sheetcode::TSheetId id;
        id.Version = sheetcode::ReviewVersion;
        id.Fade = options.HelpFade;
        id.Diagnostic = options.Diagnostic;
        // Leaves before any pattern or lesson is copied, so two diagnostic sheets get equal ids
        // even if the other choices differ. SetKind stops at the matching point.
        if (id.Diagnostic != EDiagnostic::None)
            return id;
        // Fading help on a plain sheet still needs a kind, so the current operation's pattern
        // becomes a list of one. A review id without a diagnostic thus has at least one kind,
        // which SetKind counts on when it takes the first.
        const std::vector<TKind> kinds = options.Mix.size() >= 2
            ? options.Mix
            : std::vector<TKind> {{options.Operation,
                options.Operation == EOperation::Divide ? options.Division : options.Pattern}};
        for (const TKind kind : kinds)
            id.Kinds.push_back(kind.Index());
        // Only the choices of the operations the sheet has: the others stay at their first.
        if (HasOperation(kinds, EOperation::Multiply)) {
            id.Lesson = LessonOf(options).Index();
            id.Decimals = options.Decimals.Index();
        }
        if (HasOperation(kinds, EOperation::Divide)) {
            // The form holds the resolved rule, not the option's 0. Choosing "default" and
            // choosing the rule that the default stands for therefore give the same id.
            const TDivisionForm form = DivisionFormOf(options);
            id.DivisionLesson = DivisionLessonOf(options).Index();
            id.DivisionDecimals = form.Places.Index();
            id.Quotient = form.Quotient.Index();
        }
        return id;
    }
    if (options.Operation == EOperation::Divide) {
        const TDivisionForm form = DivisionFormOf(options);
        // In a plain division id the division lesson goes into the common lesson field, and only a
        // review id, which may hold both operations, has a separate one. SetKind has to read the
        // two versions accordingly.
        return {sheetcode::DivisionVersion, options.Division, 0, DivisionLessonOf(options).Index(),
            form.Places.Index(), form.Quotient.Index()};
    }
    const TLesson lesson = LessonOf(options);
    // The version depends on the lesson and the decimals, so it is asked for and not fixed as it
    // is for division. Multiplication has no quotient rule and leaves the last field 0.
    return {sheetcode::VersionFor(lesson, options.Decimals), options.Pattern, 0, lesson.Index(),
        options.Decimals.Index(), 0};
}

namespace {

void setDivisionForm(TOptions &options, const TDivisionForm &form)
{
    options.DivisionDecimals = form.Places;
    // A rule that equals the default of its places is put back as 0, so a sheet made with
    // remainder:0 on whole numbers returns as "default". DivisionFormOf then gives the same form
    // again, and later the rule follows a change of the places.
    options.Quotient
        = form.Quotient == TDivisionForm::DefaultQuotient(form.Places) ? 0 : form.Quotient.Index() + 1;
}

} // namespace

void SetKind(TOptions &options, const sheetcode::TSheetId &id)
{
    // Cleared first, whatever the version, so that a mix from the sheet before cannot survive into
    // one that has none. The fade and the diagnostic are likewise always taken from the id.
    options.Mix.clear();
    options.HelpFade = id.Fade;
    options.Diagnostic = id.Diagnostic;
    if (id.Version == sheetcode::ReviewVersion) {
        // KindOf put no pattern or lesson into such an id, so the current ones are kept instead of
        // being overwritten by empty fields.
        if (id.Diagnostic != EDiagnostic::None)
            return;
        std::vector<TKind> kinds;
        kinds.reserve(id.Kinds.size());
        for (const int kind : id.Kinds)
            kinds.push_back(TKind::FromIndex(kind));
        // Needs a non-empty list, which KindOf provides for each review id that is not a
        // diagnostic. The first kind also becomes the operation and its pattern, so a list of one
        // turns into a plain sheet with fading help, and a mix still leaves a definite kind in the
        // single options.
        const TKind first = kinds.front();
        options.Operation = first.Operation;
        (first.Operation == EOperation::Divide ? options.Division : options.Pattern) = first.Pattern;
        if (kinds.size() >= 2)
            options.Mix = kinds;
        // Both operations' choices are set, even if the sheet has only one of them. KindOf left
        // the fields of an absent operation untouched, so its choices go back to their first.
        SetLesson(options, TLesson::FromIndex(id.Lesson));
        options.Decimals = TDecimals::FromIndex(id.Decimals);
        SetDivisionLesson(options, TDivisionLesson::FromIndex(id.DivisionLesson));
        setDivisionForm(options, id.DivisionForm());
        return;
    }
    if (id.Version == sheetcode::DivisionVersion) {
        options.Operation = EOperation::Divide;
        options.Division = id.Pattern;
        // Reads the common lesson field, where KindOf put the division lesson for this version.
        // The multiplication choices are not touched, so they are still there when the operation
        // is changed back.
        SetDivisionLesson(options, TDivisionLesson::FromIndex(id.Lesson));
        setDivisionForm(options, id.DivisionForm());
        return;
    }
    options.Operation = EOperation::Multiply;
    options.Pattern = id.Pattern;
    SetLesson(options, TLesson::FromIndex(id.Lesson));
    options.Decimals = TDecimals::FromIndex(id.Decimals);
}

namespace {

EUnworkable unworkableDivision(const TOptions &options)
{
    // The number is clamped before it is used as an index, since options may be checked before
    // Workable has brought them into range.
    const int index = std::clamp(options.Division, 0, DivisionPatternCount - 1);
    const TDivisionPattern &pattern = DivisionPatterns()[static_cast<size_t>(index)];
    const TDivisionLesson lesson = DivisionLessonOf(options);
    const TDivisionForm form = DivisionFormOf(options);
    // Each choice alone, so that the reason names the one the pattern cannot take.
    const auto exists = [&pattern](TDivisionLesson alone) { return DivisionLessonExists(pattern, alone); };
    // The corrections and the estimate are tested together because both need a two-digit divisor,
    // and one reason covers them. On the pattern 3/1, a choice of one correction stops here; 3/2
    // goes on.
    TDivisionLesson guesses;
    guesses.Corrections = lesson.Corrections;
    guesses.Estimate = lesson.Estimate;
    if (!exists(guesses))
        return EUnworkable::CorrectionsWithOneDigit;
    TDivisionLesson start;
    start.Start = lesson.Start;
    if (!exists(start))
        return EUnworkable::StartWithoutDigits;
    TDivisionLesson zero;
    zero.Zero = lesson.Zero;
    if (!exists(zero))
        return EUnworkable::QuotientZeroWithoutDigits;
    // The start, the zero and the guesses have passed by themselves, so what can still fail is the
    // remainder choice against the quotient's rule. Asking for a remainder with a quotient that is
    // divided on until it comes out ends here. This is the first test that is given the form.
    if (!DivisionLessonExists(pattern, lesson, form))
        return EUnworkable::RemainderWithoutRemainder;
    // Comes last because it also says no when the lesson does not exist for the pattern, and asked
    // earlier it would hide the more exact reasons above.
    if (!AllowsDivisions(index, lesson, form))
        return EUnworkable::NoProblem;
    return EUnworkable::None;
}

} // namespace

std::optional<TKind> KindWithoutProblem(const TOptions &options)
{
    if (options.Mix.size() < 2 || options.Diagnostic != EDiagnostic::None)
        return std::nullopt;
    // The id is made once from the whole set of choices and then tried on each kind; ReviewKind
    // giving nothing means that the kind cannot make a problem. The first such kind in the order
    // of the mix is returned. An empty result also stands for a sheet that is no mix or is a
    // diagnostic.
    const sheetcode::TSheetId id = KindOf(options);
    for (const TKind kind : options.Mix) {
        if (!ReviewKind(id, kind))
            return kind;
    }
    return std::nullopt;
}

std::optional<EOption> ChoiceForNoKind(const TOptions &options)
{
    if (options.Mix.size() < 2 || options.Diagnostic != EDiagnostic::None)
        return std::nullopt;
    const sheetcode::TSheetId id = KindOf(options);
    std::vector<TSheetKind> kinds;
    for (const TKind kind : options.Mix) {
        // With a kind that makes no problem there is nothing to compare, so no choice is blamed.
        // KindWithoutProblem reports that case, and callers have to ask it too.
        const std::optional<TSheetKind> made = ReviewKind(id, kind);
        if (!made)
            return std::nullopt;
        kinds.push_back(*made);
    }
    // The value each kind of the option's operation takes it with.
    const auto taken = [&kinds, &options](EOption option, EOperation operation, auto valueOf) -> bool {
        // True means there is nothing to complain about. A choice at its default asks for nothing,
        // and one whose operation is not in the mix is not expected to be taken by any kind.
        const TOption &row = Option(option);
        if (row.Get(options) == row.Get(TOptions {}) || !HasOperation(options.Mix, operation))
            return true;
        // One kind that kept the choice is enough. In a mix of 2/1 and 3/2, a choice of one
        // correction passes once the 3/2 kind holds it, even if the 2/1 kind went back to any.
        return std::any_of(kinds.begin(), kinds.end(), [&](const TSheetKind &kind) {
            return kind.Operation == operation && valueOf(kind) == row.Get(options);
        });
    };
    const TDivisionForm form = DivisionFormOf(options);
    // The order decides which option is named when several are taken by no kind. The quotient
    // needs a detour: the option may be 0 for the default while the kind holds the actual rule, so
    // the rules are compared, and the option's own value or -1, which is no index of its names, is
    // returned to fit the common test.
    const std::pair<EOption, bool> choices[] = {
        {EOption::Carries,
            taken(EOption::Carries, EOperation::Multiply,
                [](const TSheetKind &k) { return static_cast<int>(k.Lesson.Carries); })},
        {EOption::MultiplicandZero,
            taken(EOption::MultiplicandZero, EOperation::Multiply,
                [](const TSheetKind &k) { return static_cast<int>(k.Lesson.Zero); })},
        {EOption::Decimals,
            taken(EOption::Decimals, EOperation::Multiply,
                [](const TSheetKind &k) { return k.Decimals.Index(); })},
        {EOption::DivisionDecimals,
            taken(EOption::DivisionDecimals, EOperation::Divide,
                [](const TSheetKind &k) { return k.Decimals.Index(); })},
        {EOption::Quotient,
            taken(EOption::Quotient, EOperation::Divide,
                [&form, &options](
                    const TSheetKind &k) { return k.Quotient == form.Quotient ? options.Quotient : -1; })},
        {EOption::Remainder,
            taken(EOption::Remainder, EOperation::Divide,
                [](const TSheetKind &k) { return static_cast<int>(k.DivisionLesson.Remainder); })},
        {EOption::QuotientStart,
            taken(EOption::QuotientStart, EOperation::Divide,
                [](const TSheetKind &k) { return static_cast<int>(k.DivisionLesson.Start); })},
        {EOption::QuotientZero,
            taken(EOption::QuotientZero, EOperation::Divide,
                [](const TSheetKind &k) { return static_cast<int>(k.DivisionLesson.Zero); })},
        {EOption::Corrections,
            taken(EOption::Corrections, EOperation::Divide,
                [](const TSheetKind &k) { return static_cast<int>(k.DivisionLesson.Corrections); })},
        {EOption::Estimate,
            taken(EOption::Estimate, EOperation::Divide,
                [](const TSheetKind &k) { return static_cast<int>(k.DivisionLesson.Estimate); })},
    };
    for (const auto &[option, ok] : choices) {
        if (!ok)
            return option;
    }
    return std::nullopt;
}

EUnworkable Unworkable(const TOptions &options)
{
    // A diagnostic sheet's problems are its own; a mixed sheet's kinds each take the choices they can.
    if (options.Diagnostic != EDiagnostic::None)
        return EUnworkable::None;
    // The kinds are asked about first, because ChoiceForNoKind stays silent when one of them has
    // no problem, and asking it alone would report such a sheet as workable.
    if (options.Mix.size() >= 2) {
        if (KindWithoutProblem(options))
            return EUnworkable::KindWithoutProblem;
        return ChoiceForNoKind(options) ? EUnworkable::ChoiceForNoKind : EUnworkable::None;
    }
    if (options.Operation == EOperation::Divide)
        return unworkableDivision(options);
    const int index = std::clamp(options.Pattern, 0, PatternCount - 1);
    const TPattern &pattern = Patterns()[static_cast<size_t>(index)];
    const TLesson lesson = LessonOf(options);
    // The tests from here on go from what the pattern's digits rule out to what takes a search, so
    // the reason returned is the most direct one. AllowsProblems is false for a lesson that does
    // not exist as well, so it has to follow the others.
    if (!CarriesExist(pattern, lesson.Carries))
        return EUnworkable::CarriesWithoutRows;
    if (!ZeroExists(pattern, lesson.Zero))
        return EUnworkable::ZeroWithoutDigits;
    if (!DecimalsExist(pattern, options.Decimals))
        return EUnworkable::PlacesWithoutDigits;
    if (!PlacesEndInDigits(pattern, lesson, options.Decimals))
        return EUnworkable::PlacesEndInZero;
    if (!AllowsProblems(index, lesson))
        return EUnworkable::NoProblem;
    return EUnworkable::None;
}

EUnworkable Unworkable(const TOptions &options, EOption id, int value)
{
    if (!ChoosesProblems(id))
        return EUnworkable::None;
    // Tries the value on a copy, so the caller's options stay unchanged. Set applies its side
    // effects too: trying a division pattern also makes the copy a division sheet, and it is then
    // judged as one.
    TOptions changed = options;
    Option(id).Set(changed, value);
    return Unworkable(changed);
}

TOptions Workable(TOptions options)
{
    // A list of one kind is turned into the plain sheet of that kind, and its pattern moves into
    // the single option. This happens before any repair, so the steps below see the pattern the
    // list asked for.
    if (options.Mix.size() == 1) {
        const TKind kind = options.Mix.front();
        options.Operation = kind.Operation;
        (kind.Operation == EOperation::Divide ? options.Division : options.Pattern) = kind.Pattern;
        options.Mix.clear();
    }
    // A mixed sheet's choices go back to their first, the rarest first, until every kind makes a sheet.
    for (const EOption id : {EOption::Corrections, EOption::Estimate, EOption::QuotientZero,
             EOption::QuotientStart, EOption::Remainder, EOption::Quotient, EOption::DivisionDecimals,
             EOption::Carries, EOption::MultiplicandZero, EOption::Decimals}) {
        // Both questions answer with nothing for a sheet without a mix, so this loop leaves a
        // plain sheet's choices to the steps below.
        if (KindWithoutProblem(options) || ChoiceForNoKind(options) == id)
            Option(id).Set(options, 0);
    }
    options.Division = std::clamp(options.Division, 0, DivisionPatternCount - 1);
    // The choices that make no sheet go back to their first, the rarest first.
    for (const EOption id : {EOption::Corrections, EOption::Estimate, EOption::QuotientZero,
             EOption::QuotientStart, EOption::Remainder, EOption::Quotient, EOption::DivisionDecimals}) {
        // The copy is made a division sheet so that the division choices are put right even while
        // the sheet is a multiplication. On a plain sheet the question is asked again before each
        // reset, so the later choices survive once problems exist: for 3/1 in whole numbers with
        // two corrections and a quotient starting at the next place, the corrections go back and
        // the start stays.
        TOptions division = options;
        division.Operation = EOperation::Divide;
        if (Unworkable(division) != EUnworkable::None)
            Option(id).Set(options, 0);
    }
    options.Pattern = std::clamp(options.Pattern, 0, PatternCount - 1);
    const TPattern &pattern = Patterns()[static_cast<size_t>(options.Pattern)];
    // First drops the choices the pattern has no digits or rows for. What is left may still have
    // no problem, for example a carry while adding where the zeros leave nothing to carry. Putting
    // the carries back to Any is then enough, because that choice accepts each pair of factors.
    TLesson lesson = FittedLesson(pattern, LessonOf(options));
    if (!AllowsProblems(options.Pattern, lesson))
        lesson.Carries = ECarries::Any;
    SetLesson(options, lesson);
    TDecimals &places = options.Decimals;
    places = FittedDecimals(pattern, places);
    // Taken after the lesson is settled, because a zero in the ones of the multiplicand makes that
    // place undrawn. Index 0 is the ones of the multiplicand and index 3 the ones of the
    // multiplier.
    const std::array<bool, 6> drawn = DrawnPlaces(pattern, lesson);
    // A factor whose ones digit is always 0 gets no decimal places, since it would end in a 0
    // after the point: 340 with one place would be 34.0. The multiplier below is treated the same
    // way.
    if (!drawn[0])
        places.Multiplicand = 0;
    if (!drawn[3])
        places.Multiplier = 0;
    return options;
}

TOptions ReadSettings(const QSettings &settings, TOptions base)
{
    // A file that cannot be read at all is no file.
    if (settings.status() != QSettings::NoError)
        return base;
    // Each row is applied on its own, and a missing or unusable entry leaves the value from base,
    // so one bad line does not cost the others. The table's order is needed here, as a stored
    // division pattern switches the operation and the operation's row then sets it right.
    for (const TOption &option : OptionTable()) {
        const QVariant value = settings.value(option.Key);
        // A file written by hand gives places such as 1,0 unquoted, as a list.
        if (value.typeId() == QMetaType::QStringList)
            TakeStoredValue(option, base, value.toStringList().join(u','));
        else if (value.isValid() && value.canConvert<QString>())
            TakeStoredValue(option, base, value.toString());
    }
    // Entries that are valid one by one may not go together, such as a carry choice and a pattern
    // with a single row, so the repair waits until all of them have been read.
    return Workable(base);
}

void WriteSettings(QSettings &settings, const TOptions &options, const QList<EOption> &ids)
{
    // Writes the keys of the ids given and leaves the rest of the settings as they are. The value
    // goes in as the text TakeStoredValue expects, also for numbers and switches.
    for (const EOption id : ids) {
        const TOption &option = Option(id);
        settings.setValue(option.Key, StoredValue(option, options));
    }
}
