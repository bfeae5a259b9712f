// SPDX-License-Identifier: MIT
// A settings file of any content: whatever is read back is a valid set of
// options, and a second read of what was kept gives the same options.
#include "worksheet/Options.h"
#include "worksheet/Patterns.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void check(bool ok)
{
    if (!ok)
        std::abort();
}

void checkValid(const TOptions &o)
{
    check(o.Pattern >= 0 && o.Pattern < 15);
    check(o.Sheets >= 1 && o.Sheets <= MaxSheets);
    check(!o.Paper.isValid() || o.Paper.id() != QPageSize::Custom);
    check(DecimalsExist(Patterns()[static_cast<size_t>(o.Pattern)], o.Decimals));
    // The division's choices make a sheet whichever operation is on: they
    // are there for when it is chosen.
    check(o.Division >= 0 && o.Division < DivisionPatternCount);
    TOptions division = o;
    division.Operation = EOperation::Divide;
    check(Unworkable(division) == EUnworkable::None);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir folder;
    // QSettings keeps files it has read: every input gets a name of its own.
    static unsigned long long run = 0;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("%1.conf").arg(++run));
    {
        QFile file(path);
        check(file.open(QIODevice::WriteOnly));
        file.write(reinterpret_cast<const char *>(data), static_cast<qint64>(size));
    }
    TOptions options;
    {
        const QSettings settings(path, QSettings::IniFormat);
        options = ReadSettings(settings);
    }
    checkValid(options);
    QFile::remove(path);

    // What is kept reads back the same.
    const QString again = path + QStringLiteral(".again");
    {
        QSettings settings(again, QSettings::IniFormat);
        QList<EOption> all;
        for (const TOption &option : OptionTable())
            all << option.Id;
        WriteSettings(settings, options, all);
    }
    {
        const QSettings settings(again, QSettings::IniFormat);
        check(ReadSettings(settings) == options);
    }
    QFile::remove(again);
    return 0;
}
