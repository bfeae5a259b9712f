// SPDX-License-Identifier: MIT
#include "Options.h"

#include "Patterns.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSettings>

#include <algorithm>

namespace {

TOption switchOption(EOption id, const char *key, bool TOptions::*member, const char *flag, const char *help)
{
    TOption option {
        id, TOption::EKind::Switch, QLatin1String(key), QLatin1String(flag), {}, QLatin1String(help)};
    option.Switch = member;
    return option;
}

TOption numberOption(EOption id, const char *key, int TOptions::*member, int low, int high, int shown,
    const char *flag, const char *help)
{
    TOption option {id, TOption::EKind::Number, QLatin1String(key), QLatin1String(flag),
        QStringLiteral("%1-%2").arg(low + shown).arg(high + shown), QLatin1String(help)};
    option.Number = member;
    option.Low = low;
    option.High = high;
    option.Shown = shown;
    return option;
}

TOption choiceOption(
    EOption id, const char *key, int TOptions::*member, QStringList names, const char *flag, const char *help)
{
    TOption option {id, TOption::EKind::Choice, QLatin1String(key), QLatin1String(flag), names.join(u'|'),
        QLatin1String(help)};
    option.Number = member;
    option.Names = std::move(names);
    return option;
}

// Places as "M,N": each a digit from 0 to the most a factor can have.
std::optional<TDecimals> places(const QString &text)
{
    static const QRegularExpression form(QStringLiteral("^([0-%1]),([0-%1])$").arg(TDecimals::MaxPlaces));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    return TDecimals {match.capturedView(1).toInt(), match.capturedView(2).toInt()};
}

// A whole number written plainly, as people and the settings file write it.
std::optional<int> wholeNumber(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

} // namespace

const std::vector<TOption> &OptionTable()
{
    static const std::vector<TOption> table = [] {
        // The help texts are English here; the command line shows them translated.
        std::vector<TOption> options {
            numberOption(EOption::Pattern, "pattern", &TOptions::Pattern, 0, PatternCount - 1, 1, "pattern",
                QT_TRANSLATE_NOOP(
                    "quorvel", "The pattern, 1 (3 by 3 digits) to 15 (1 by 1 digit); default 1.")),
            choiceOption(EOption::Carries, "carries", &TOptions::Carries,
                {QStringLiteral("any"), QStringLiteral("none"), QStringLiteral("multiply"),
                    QStringLiteral("add")},
                "carries",
                QT_TRANSLATE_NOOP("quorvel",
                    "Carrying: any (default); none; multiply (while multiplying, not while adding); add "
                    "(while "
                    "adding the partial products, for patterns with two or more).")),
            choiceOption(EOption::MultiplicandZero, "multiplicandZero", &TOptions::MultiplicandZero,
                {QStringLiteral("none"), QStringLiteral("ones"), QStringLiteral("tens")}, "multiplicand-zero",
                QT_TRANSLATE_NOOP("quorvel",
                    "A 0 in the multiplicand's ones (340) or tens (305, three digits only); default none.")),
        };
        TOption decimals {EOption::Decimals, TOption::EKind::Places, QStringLiteral("decimals"),
            QStringLiteral("decimals"), QStringLiteral("M,N"),
            QLatin1String(QT_TRANSLATE_NOOP("quorvel",
                "Decimals: M places in the multiplicand and N in the multiplier, 0 to 2 each and no more "
                "than the factor has digits (1,0 for 2.3 x 7; 1,1 for 2.3 x 0.7); default 0,0."))};
        decimals.Places = &TOptions::Decimals;
        options.push_back(decimals);
        options.insert(options.end(),
            {
                switchOption(EOption::CarryBoxes, "carryBoxes", &TOptions::CarryBoxes, "carry-boxes",
                    QT_TRANSLATE_NOOP("quorvel", "Small boxes in each figure for the carries.")),
                switchOption(EOption::Score, "score", &TOptions::Score, "score",
                    QT_TRANSLATE_NOOP("quorvel", "A score box on the problem pages.")),
                numberOption(EOption::Sheets, "sheets", &TOptions::Sheets, 1, MaxSheets, 0, "sheets",
                    QT_TRANSLATE_NOOP("quorvel", "How many different sheets, 1 to 40; default 1.")),
                switchOption(EOption::Cells, "cells", &TOptions::Cells, "no-cells",
                    QT_TRANSLATE_NOOP("quorvel", "Figures without place-value cells.")),
                switchOption(EOption::Answers, "answers", &TOptions::Answers, "no-answers",
                    QT_TRANSLATE_NOOP("quorvel", "No answer pages.")),
                switchOption(EOption::PrintCode, "printCode", &TOptions::PrintCode, "no-code",
                    QT_TRANSLATE_NOOP("quorvel", "No sheet code on the pages.")),
                choiceOption(EOption::Size, "size", &TOptions::Size,
                    {QStringLiteral("normal"), QStringLiteral("large"), QStringLiteral("larger")}, "size",
                    QT_TRANSLATE_NOOP("quorvel",
                        "How large the figures print: normal (default); large (about 1.4 times, each sheet "
                        "on 2 pages); larger (twice, on 4 pages).")),
            });
        TOption face {EOption::Face, TOption::EKind::Face, QStringLiteral("face"), QStringLiteral("font"),
            QStringLiteral("FAMILY"),
            QLatin1String(QT_TRANSLATE_NOOP("quorvel",
                "The face of the texts: IPAGothic (default), or BIZ UDGothic or Klee One where installed."))};
        face.Name = &TOptions::Face;
        options.push_back(face);
        TOption printer {EOption::Printer, TOption::EKind::Name, QStringLiteral("printer"),
            QStringLiteral("printer"), QStringLiteral("NAME"),
            QLatin1String(QT_TRANSLATE_NOOP("quorvel", "The printer to print on."))};
        printer.Name = &TOptions::Printer;
        options.push_back(printer);
        // Chosen in the printer set-up only.
        TOption paper {EOption::Paper, TOption::EKind::Paper, QStringLiteral("paper"), {}, {}, {}};
        paper.Paper = &TOptions::Paper;
        options.push_back(paper);
        return options;
    }();
    return table;
}

EPrintSize PrintSizeOf(const TOptions &options)
{
    return static_cast<EPrintSize>(std::clamp(options.Size, 0, PrintSizeCount - 1));
}

TLesson LessonOf(const TOptions &options)
{
    return {static_cast<ECarries>(std::clamp(options.Carries, 0, CarriesCount - 1)),
        static_cast<EZero>(std::clamp(options.MultiplicandZero, 0, ZeroCount - 1))};
}

void SetLesson(TOptions &options, TLesson lesson)
{
    options.Carries = static_cast<int>(lesson.Carries);
    options.MultiplicandZero = static_cast<int>(lesson.Zero);
}

const TOption &Option(EOption id)
{
    const std::vector<TOption> &table = OptionTable();
    return *std::find_if(table.begin(), table.end(), [id](const TOption &o) { return o.Id == id; });
}

QString StoredValue(const TOption &option, const TOptions &options)
{
    switch (option.Kind) {
    case TOption::EKind::Switch:
        return options.*option.Switch ? QStringLiteral("true") : QStringLiteral("false");
    case TOption::EKind::Number:
        return QString::number(options.*option.Number);
    case TOption::EKind::Choice:
        return option.Names.value(options.*option.Number);
    case TOption::EKind::Name:
    case TOption::EKind::Face:
        return options.*option.Name;
    case TOption::EKind::Paper: {
        const QPageSize &paper = options.*option.Paper;
        return paper.isValid() ? QString::number(static_cast<int>(paper.id())) : QString();
    }
    case TOption::EKind::Places: {
        const TDecimals &decimals = options.*option.Places;
        return QStringLiteral("%1,%2").arg(decimals.Multiplicand).arg(decimals.Multiplier);
    }
    }
    return {};
}

bool TakeStoredValue(const TOption &option, TOptions &options, const QString &text)
{
    switch (option.Kind) {
    case TOption::EKind::Switch:
        // Only a plain true or false counts.
        if (text != QLatin1String("true") && text != QLatin1String("false"))
            return false;
        options.*option.Switch = text == QLatin1String("true");
        return true;
    case TOption::EKind::Number: {
        const std::optional<int> value = wholeNumber(text);
        if (!value || *value < option.Low || *value > option.High)
            return false;
        options.*option.Number = *value;
        return true;
    }
    case TOption::EKind::Choice: {
        const auto index = static_cast<int>(option.Names.indexOf(text));
        if (index < 0)
            return false;
        options.*option.Number = index;
        return true;
    }
    case TOption::EKind::Name:
        options.*option.Name = text;
        return true;
    case TOption::EKind::Face: {
        const QString face = japanese::UsableFace(text);
        if (face.isEmpty())
            return false;
        options.*option.Name = face;
        return true;
    }
    case TOption::EKind::Paper: {
        if (text.isEmpty()) {
            options.*option.Paper = QPageSize();
            return true;
        }
        const std::optional<int> id = wholeNumber(text);
        if (!id || *id < 0 || *id > QPageSize::LastPageSize || *id == QPageSize::Custom)
            return false;
        options.*option.Paper = QPageSize(static_cast<QPageSize::PageSizeId>(*id));
        return true;
    }
    case TOption::EKind::Places: {
        const std::optional<TDecimals> decimals = places(text);
        if (!decimals)
            return false;
        options.*option.Places = *decimals;
        return true;
    }
    }
    return false;
}

QString TakeTypedValue(const TOption &option, TOptions &options, const QString &typed)
{
    switch (option.Kind) {
    case TOption::EKind::Switch:
        options.*option.Switch = !(TOptions {}.*option.Switch);
        return {};
    case TOption::EKind::Number: {
        const std::optional<int> shown = wholeNumber(typed);
        const long long value = shown ? static_cast<long long>(*shown) - option.Shown : option.Low - 1LL;
        if (value < option.Low || value > option.High)
            return QCoreApplication::translate("quorvel", "--%1 must be a number from %2 to %3, not \"%4\"")
                .arg(option.Flag)
                .arg(option.Low + option.Shown)
                .arg(option.High + option.Shown)
                .arg(typed);
        options.*option.Number = static_cast<int>(value);
        return {};
    }
    case TOption::EKind::Choice:
        if (!TakeStoredValue(option, options, typed))
            return QCoreApplication::translate("quorvel", "--%1 must be one of %2, not \"%3\"")
                .arg(option.Flag, option.Names.join(QStringLiteral(", ")), typed);
        return {};
    case TOption::EKind::Name:
        if (typed.isEmpty())
            return QCoreApplication::translate("quorvel", "--%1 needs a %2")
                .arg(option.Flag, option.ValueName);
        options.*option.Name = typed;
        return {};
    case TOption::EKind::Places:
        if (!TakeStoredValue(option, options, typed))
            return QCoreApplication::translate("quorvel",
                "--%1 must be two numbers of places from 0 to %2 with a comma between, as 1,0, not \"%3\"")
                .arg(option.Flag)
                .arg(TDecimals::MaxPlaces)
                .arg(typed);
        return {};
    case TOption::EKind::Face:
        if (!TakeStoredValue(option, options, typed))
            return QCoreApplication::translate("quorvel", "--%1 must be one of %2, not \"%3\"")
                .arg(option.Flag, japanese::UsableFaces().join(QStringLiteral(", ")), typed);
        return {};
    case TOption::EKind::Paper:
        break;
    }
    return QCoreApplication::translate("quorvel", "--%1 cannot be typed").arg(option.Flag);
}

void CopyOption(const TOption &option, TOptions &to, const TOptions &from)
{
    TakeStoredValue(option, to, StoredValue(option, from));
}

TOptions ReadSettings(const QSettings &settings, TOptions base)
{
    // A file that cannot be read at all is no file.
    if (settings.status() != QSettings::NoError)
        return base;
    for (const TOption &option : OptionTable()) {
        const QVariant value = settings.value(option.Key);
        // A file written by hand gives places such as 1,0 unquoted, as a list.
        if (value.typeId() == QMetaType::QStringList)
            TakeStoredValue(option, base, value.toStringList().join(u','));
        else if (value.isValid() && value.canConvert<QString>())
            TakeStoredValue(option, base, value.toString());
    }
    const TPattern &pattern = Patterns()[static_cast<size_t>(base.Pattern)];
    SetLesson(base, FittedLesson(pattern, LessonOf(base)));
    base.Decimals = FittedDecimals(pattern, base.Decimals);
    return base;
}

void WriteSetting(QSettings &settings, const TOptions &options, EOption id)
{
    const TOption &option = Option(id);
    settings.setValue(option.Key, StoredValue(option, options));
    settings.sync();
}
