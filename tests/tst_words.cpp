// SPDX-License-Identifier: MIT
// Each error said in the same words by the window and by the command line:
// whatever the kind, the window's message and the command line's line in a
// Japanese locale carry the one sentence written for it. The test runs in
// the C locale, where the window is Japanese all the same.
#include "CommandLine.h"

#include "platform/Pages.h"
#include "platform/Printer.h"
#include "worksheet/SheetCode.h"
#include "window/UnitQuorvel.h"

#include <QMessageBox>
#include <QRegularExpression>
#include <QTimer>
#include <QTest>

#include <clocale>
#include <cwchar>
#include <memory>

using EFileKind = EFileError::EKind;
using EPrinterKind = EPrinterError::EKind;

// One window, made in initTestCase, serves all the tests, and so does the run language set there,
// so a test relies on both being in place. The error tests are table-driven: a function ending in
// _data fills rows of an error and its expected sentence, and the function of the same name runs
// once for each row.
class TstWords : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fileErrorsSaidAlike_data();
    void fileErrorsSaidAlike();
    void printerErrorsSaidAlike_data();
    void printerErrorsSaidAlike();
    void codeErrorsSaidAlike_data();
    void codeErrorsSaidAlike();
    void helpReadsAsOneText();

private:
    std::unique_ptr<TFormQuorvel> m_form;
};

// The order of steps matters: window first, then the comparison, then the run language. Setting
// the language earlier would hide whether the window makes the words Japanese by itself.
void TstWords::initTestCase()
{
    // On a Japanese system the comparison below could pass without the window having had any part
    // in it, so such a run is stopped here.
    QVERIFY2(QLocale::system().language() != QLocale::Japanese, qPrintable(QLocale::system().name()));
    m_form = std::make_unique<TFormQuorvel>();
    // The window alone makes the program's words Japanese, before the
    // command line is told of a Japanese locale.
    QCOMPARE(EFileError(QString(), EFileKind::NoFolder).Reason(),
        QStringLiteral("保存先のフォルダがありません。"));
    UseRunLanguage(QLocale(QLocale::Japanese, QLocale::Japan));
}

void TstWords::fileErrorsSaidAlike_data()
{
    QTest::addColumn<EFileKind>("kind");
    // The window's wording, which the command line took over.
    QTest::addColumn<QString>("sentence");

    QTest::newRow("no folder") << EFileKind::NoFolder << "保存先のフォルダがありません。";
    QTest::newRow("a folder") << EFileKind::IsFolder << "フォルダです。ファイルの名前を指定してください。";
    QTest::newRow("not a file") << EFileKind::NotAFile << "PDFを保存できるファイルではありません。";
    QTest::newRow("a read-only file") << EFileKind::ReadOnlyFile << "読み取り専用のファイルです。";
    QTest::newRow("permission denied")
        << EFileKind::PermissionDenied << "このフォルダに保存する権限がありません。";
    QTest::newRow("read-only") << EFileKind::ReadOnly << "保存先は書き込みのできない場所です。";
    QTest::newRow("disk full") << EFileKind::DiskFull << "ディスクに空きがありません。";
    QTest::newRow("PDF not started") << EFileKind::PdfNotStarted << "PDFを書き始められませんでした。";
    QTest::newRow("PDF pages not written")
        << EFileKind::PdfPagesNotWritten << "PDFのページを書けませんでした。";
    QTest::newRow("other") << EFileKind::Other << "保存できませんでした。";
}

// Both texts may wrap the sentence in words of their own, so the check asks that they contain it,
// not that they equal it.
void TstWords::fileErrorsSaidAlike()
{
    QFETCH(EFileKind, kind);
    QFETCH(QString, sentence);

    // A folder with a Japanese name, so the path has to come through both texts unharmed.
    const QString path = QStringLiteral("/home/sensei/プリント/Quorvel-3E5T-Z2QX.pdf");
    const EFileError error(path, kind);
    const QString window = error.Message();
    const QString line = FailureLine(error);
    for (const QString &said : {window, line}) {
        QVERIFY2(said.contains(sentence), qPrintable(said));
        QVERIFY2(said.contains(path), qPrintable(said));
    }
}

void TstWords::printerErrorsSaidAlike_data()
{
    QTest::addColumn<EPrinterError>("error");
    QTest::addColumn<QString>("sentence");
    // The printer both name; empty where the service as a whole is wrong.
    QTest::addColumn<QString>("named");

    const QString queue = QStringLiteral("Shokuinshitsu");
    // An error of the whole service is made without a queue name, so the third column stays empty
    // and the name check is skipped.
    QTest::newRow("service not running")
        << EPrinterError::Service(EPrinterKind::ServiceNotRunning) << "印刷サービスが動いていません。"
        << "";
    QTest::newRow("service not answering")
        << EPrinterError::Service(EPrinterKind::ServiceNotAnswering) << "印刷サービスが応答しません。"
        << "";
    // The printer name is empty here, and both texts must put （なし） in its place.
    QTest::newRow("no printer") << EPrinterError(QString(), EPrinterKind::NoPrinter)
                                << "使えるプリンタがありません。"
                                << "（なし）";
    QTest::newRow("not found") << EPrinterError(queue, EPrinterKind::NotFound)
                               << "このプリンタは見つかりません。" << queue;
    QTest::newRow("stopped") << EPrinterError(queue, EPrinterKind::Stopped) << "プリンタが停止しています。"
                             << queue;
    QTest::newRow("not accepting jobs") << EPrinterError(queue, EPrinterKind::NotAcceptingJobs)
                                        << "プリンタが印刷ジョブを受け付けていません。" << queue;
    QTest::newRow("not started") << EPrinterError(queue, EPrinterKind::NotStarted)
                                 << "印刷を始められませんでした。" << queue;
    QTest::newRow("not sent") << EPrinterError(queue, EPrinterKind::NotSent)
                              << "印刷データを送れませんでした。" << queue;
    // The refusal also carries the service's own status word; the row asks for the sentence and
    // the queue, not for that word.
    QTest::newRow("refused") << EPrinterError::Refusal(queue, QStringLiteral("client-error-forbidden"))
                             << "印刷サービスが印刷を断りました。" << queue;
}

void TstWords::printerErrorsSaidAlike()
{
    QFETCH(EPrinterError, error);
    QFETCH(QString, sentence);
    QFETCH(QString, named);

    const QString window = error.Message();
    const QString line = FailureLine(error);
    for (const QString &said : {window, line}) {
        QVERIFY2(said.contains(sentence), qPrintable(said));
        // Any text contains an empty string, so checking an empty name would prove nothing.
        if (!named.isEmpty())
            QVERIFY2(said.contains(named), qPrintable(said));
    }
}

void TstWords::codeErrorsSaidAlike_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("sentence");

    QTest::newRow("nothing typed") << ""
                                   << "番号が入っていません。";
    QTest::newRow("a zero") << "3E0T-Z2QX"
                            << "「0」は番号に使われない文字です。";
    // The hyphen is not counted: 3E5T and Z2Q make 4 + 3 = 7 characters, the number the sentence
    // must give.
    QTest::newRow("too short") << "3E5T-Z2Q"
                               << "番号は8文字か12文字です。7文字ではありません。";
    // Eight characters, so the complaint about length does not apply and the code itself has to be
    // found wrong.
    QTest::newRow("one character mistyped") << "3E5T-Z2QY"
                                            << "番号が正しくありません。打ち間違いがないか確かめてください。";
    // Made by the encoder, with the last pattern and the last seed below their counts, which
    // leaves the leading 4 to bring on this sentence.
    QTest::newRow("another version") << sheetcode::Encode({4, PatternCount - 1, sheetcode::SeedCount - 1})
                                     << "この番号は、別の版のQuorvelで作られたものです。";
}

// The window speaks through a modal box and the command line through the request's Error, so the
// box text is caught first and both are then compared with one sentence.
void TstWords::codeErrorsSaidAlike()
{
    QFETCH(QString, typed);
    QFETCH(QString, sentence);

    QString window;
    // Set before the call, because BuildFromCode does not return while its box is open. The box's
    // own event loop runs this function, which reads the text and closes the box.
    QTimer::singleShot(0, this, [&window] {
        // A failure here leaves the lambda alone; window then stays empty and the check at the end
        // fails too.
        QTRY_VERIFY(qobject_cast<QMessageBox *>(QApplication::activeModalWidget()));
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        window = box->text();
        box->accept();
    });
    QVERIFY(!m_form->BuildFromCode(typed));
    const TRequest request = ParseRequest({QStringLiteral("quorvel"), QStringLiteral("--pdf"),
        QStringLiteral("x.pdf"), QStringLiteral("--code"), typed});
    for (const QString &said : {window, request.Error})
        QVERIFY2(said.contains(sentence), qPrintable(said));
}

QTEST_MAIN(TstWords)
#include "tst_words.moc"

// The Japanese --help on a terminal of 80 columns: no line runs over, no
// word written in letters is cut in two, and it speaks in one form, with the
// window's words.
void TstWords::helpReadsAsOneText()
{
    // The help is Japanese because initTestCase set the run language.
    const QString help = ParseRequest({QStringLiteral("quorvel"), QStringLiteral("--help")}).Text;
    // An empty help would pass the column count below as one line of 0 columns, so a known option
    // is looked for first.
    QVERIFY2(help.contains(QStringLiteral("--multiplicand-zero")), qPrintable(help));

    // The terminal's own count of columns: two for each wide character.
    QVERIFY(std::setlocale(LC_CTYPE, "C.UTF-8"));
    for (const QString &line : help.split(u'\n')) {
        const std::wstring wide = line.toStdWString();
        const int columns = ::wcswidth(wide.c_str(), wide.size());
        // wcswidth gives -1 for a line with an unprintable character, which the lower bound
        // catches. The upper bound leaves the last of the 80 columns free.
        QVERIFY2(columns >= 0 && columns <= 79,
            qPrintable(QStringLiteral("%1 columns: %2").arg(columns).arg(line)));
    }
    for (const TOption &option : OptionTable()) {
        if (option.Flag.isEmpty())
            continue;
        const QString words = Words(option.Help);
        // At least one hiragana or katakana character shows that the Japanese wording was found
        // for this option.
        QVERIFY2(
            words.contains(QRegularExpression(QStringLiteral("[\\x{3040}-\\x{30ff}]"))), qPrintable(words));
        static const QRegularExpression word(QStringLiteral("[A-Za-z][A-Za-z0-9]*"));
        for (auto it = word.globalMatch(words); it.hasNext();) {
            const QString whole = it.next().captured();
            // The lookarounds demand the whole word: PDF split by a line break into PD and F is
            // not found, nor does PDFs count. The word holds letters and digits alone, so it needs
            // no escaping in the pattern.
            QVERIFY2(help.contains(QRegularExpression(
                         QStringLiteral("(?<![A-Za-z0-9])") + whole + QStringLiteral("(?![A-Za-z0-9])"))),
                qPrintable(option.Flag + QStringLiteral(": ") + whole));
        }
        QVERIFY2(!words.contains(QStringLiteral("繰り")), qPrintable(words));
        // One form means polite sentence endings: a help text closing in any other way fails.
        QVERIFY2(words.endsWith(QStringLiteral("ます。")) || words.endsWith(QStringLiteral("です。"))
                || words.endsWith(QStringLiteral("ません。")),
            qPrintable(words));
    }
}
