// SPDX-License-Identifier: MIT
// Long use of one window: thousands of sheets, rebuilds and prints must leave
// exactly the sheet that the table describes, and no memory behind.
#include "sheet_invariants.h"

#include "platform/Printer.h"

#include <QCheckBox>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <malloc.h>
#include <unistd.h>

// gcc tells of AddressSanitizer by a macro, clang by a feature.
#if defined(__SANITIZE_ADDRESS__)
#define QUORVEL_ASAN
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUORVEL_ASAN
#endif
#endif

namespace {

// Resident size once the allocator has given back what it holds free, so
// that only memory still in use counts.
long residentKiB()
{
    malloc_trim(0);
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toLong() * (sysconf(_SC_PAGESIZE) / 1024) : -1;
}

} // namespace

class TestSoak : public QObject
{
    Q_OBJECT

private slots:
    void longUseKeepsTheSheetAndMemory();
};

void TestSoak::longUseKeepsTheSheetAndMemory()
{
    TFormQuorvel form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    QTemporaryDir out;
    QVERIFY(out.isValid());
    QPrinter &printer = form.Printer().Device();
    printer.setOutputFormat(QPrinter::PdfFormat);

    int sequence = 0;
    auto regenerate = [&] {
        const int pattern = sequence++ % PatternCount;
        if (form.RadioGroupDangumi->ItemIndex() != pattern)
            form.RadioGroupDangumi->Button(pattern)->click();
        else
            form.ButtonKoushin->click();
    };
    auto rebuild = [&](int i) { form.SpinEditFontSize->setValue(20 + (i + 1) % 21); };
    // Each print writes a file of its own, so that a print that writes
    // nothing cannot pass on an earlier print's file. Returns what is wrong.
    int prints = 0;
    auto print = [&]() -> QString {
        const QString file = out.filePath(QStringLiteral("soak-%1.pdf").arg(++prints));
        if (QFile::exists(file))
            return file + QStringLiteral(" is there before its print");
        printer.setOutputFileName(file);
        form.ButtonPrintOut->click();
        QFile pdf(file);
        if (!pdf.open(QIODevice::ReadOnly))
            return file + QStringLiteral(" was not written");
        const QByteArray bytes = pdf.readAll();
        // A whole PDF: its header first and its end-of-file marker last.
        if (!bytes.startsWith("%PDF-") || !bytes.trimmed().endsWith("%%EOF"))
            return file + QStringLiteral(" is no complete PDF (%1 bytes)").arg(bytes.size());
        pdf.remove();
        return {};
    };

    // Warm-up: every pattern, font size and print path once, so that caches fill.
    for (int i = 0; i < 60; ++i)
        regenerate();
    for (int i = 0; i < 21; ++i)
        rebuild(i);
    for (int i = 0; i < 3; ++i) {
        const QString wrong = print();
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }
    QCoreApplication::processEvents();
    const long warm = residentKiB();

    for (int i = 0; i < 2000; ++i) {
        regenerate();
        if (i % 10 == 0)
            QCoreApplication::processEvents();
    }
    for (int i = 0; i < 200; ++i)
        rebuild(i);
    for (int i = 0; i < 50; ++i) {
        const QString wrong = print();
        QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("a print sequence wrote no PDF: ") + wrong));
    }
    QCoreApplication::processEvents();
    const long end = residentKiB();

    const QString problem = sheetProblem(form);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    qInfo("resident size after warm-up %ld KiB, at the end %ld KiB (%+ld KiB)", warm, end, end - warm);
#ifndef QUORVEL_ASAN
    // Thousands of sheets create and free about 40,000 figures; a leak of even
    // one small object each would show as megabytes. (Under AddressSanitizer
    // freed memory is held back on purpose; LeakSanitizer checks leaks there.)
    QVERIFY2(end - warm < 2048, qPrintable(QStringLiteral("grew by %1 KiB").arg(end - warm)));
#endif
}

QTEST_MAIN(TestSoak)
#include "tst_soak.moc"
