// SPDX-License-Identifier: MIT
// The worksheet model alone, as the command line and the window use it: no
// widget or print service; pages need fonts, so a screenless application.
#include "worksheet/Worksheet.h"

#include "worksheet_changes.h"
#include "worksheet/SheetPage.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <thread>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

// Drives a TWorksheet directly and checks what callers take from it: the sheet shown, the class
// set that starts with it, the print jobs and the PDF. Each test after the first builds its own
// worksheet with newSheet, changes options through setOption or SetOptions and reads the result
// back, so the tests share no state and need no order. A function ending in _data fills a table,
// and Qt Test runs its namesake once per row. The PDF tests work in a temporary folder and also
// write to real device files.
class TstModel : public QObject
{
    Q_OBJECT

private slots:
    void needsNoWidgets();
    void newSheetIsTheSheetItsCodeNames_data();
    void newSheetIsTheSheetItsCodeNames();
    void classSetKeepsItsFirstSheets();
    void codesMakeTheClassSet();
    void printJobsHoldThePages_data();
    void printJobsHoldThePages();
    void optionsRedrawOnlyWhatTheyChange();
    void pdfIsWrittenWholeOrNotAtAll();
    void pdfLeavesWhatIsNotItsOwn_data();
    void pdfLeavesWhatIsNotItsOwn();
};

// Looks for library names in the list of files mapped into this very process, so a library pulled
// in indirectly shows up as well as one linked by name.
void TstModel::needsNoWidgets()
{
    // This program links the model alone: Qt's widgets must not come with it.
    QFile maps(QStringLiteral("/proc/self/maps"));
    QVERIFY(maps.open(QIODevice::ReadOnly));
    const QByteArray loaded = maps.readAll();
    // Proves the search can find a Qt library at all; without it the two checks for absent
    // libraries would also pass on an empty or unexpected list.
    QVERIFY(loaded.contains("libQt6Gui"));
    QVERIFY(!loaded.contains("libQt6Widgets"));
    QVERIFY(!loaded.contains("libQt6PrintSupport"));
}

// One row per pattern. The label counts from 1 and the value from 0, so the row "pattern 1"
// carries 0.
void TstModel::newSheetIsTheSheetItsCodeNames_data()
{
    QTest::addColumn<int>("pattern");
    for (int p = 0; p < PatternCount; ++p)
        QTest::addRow("pattern %d", p + 1) << p;
}

void TstModel::newSheetIsTheSheetItsCodeNames()
{
    QFETCH(int, pattern);
    TWorksheet worksheet;
    newSheet(worksheet, pattern);
    const TSheet &sheet = worksheet.Sheet();
    QCOMPARE(worksheet.SheetId().Pattern, pattern);
    QCOMPARE(worksheet.Options().Pattern, pattern);
    // The grid of the pattern fixes how many problems a sheet holds: columns times rows, with no
    // cell left empty.
    QCOMPARE(sheet.Count(), Patterns()[size_t(pattern)].GridCols * Patterns()[size_t(pattern)].GridRows);
    // The id alone must be enough to make the same problems again, since a printed code is all
    // that remains of a sheet.
    QCOMPARE(DigitsOf(sheet), ProblemsOf(worksheet.SheetId()));
    // Each problem's figure multiplies its factors.
    for (const TProblem &problem : sheet.Problems)
        QCOMPARE(FigureOf(problem, {}).Multiplication()->Product(), uint32_t(problem.First * problem.Second));
}

// Grows, shrinks and regrows one class set to show that a change in the number of sheets keeps the
// ids at its front.
void TstModel::classSetKeepsItsFirstSheets()
{
    TWorksheet worksheet;
    newSheet(worksheet, 3);
    setOption(worksheet, &TOptions::Sheets, 6);
    const QList<sheetcode::TSheetId> six = worksheet.SheetIds();
    QCOMPARE(six.size(), 6);
    // The sheet on show is also the first of the set, so the two must not drift apart.
    QCOMPARE(six.constFirst(), worksheet.SheetId());
    // A set drops duplicates, so six entries at the end mean that six different seeds were drawn.
    QSet<quint64> seeds;
    for (const sheetcode::TSheetId &id : six) {
        QCOMPARE(id.Pattern, 3);
        seeds.insert(id.Seed);
    }
    QCOMPARE(seeds.size(), 6);

    // From six down to two, then up to four: the first two ids must survive both steps. What the
    // third and fourth become is not checked.
    setOption(worksheet, &TOptions::Sheets, 2);
    QCOMPARE(worksheet.SheetIds(), six.mid(0, 2));
    setOption(worksheet, &TOptions::Sheets, 4);
    QCOMPARE(worksheet.SheetIds().mid(0, 2), six.mid(0, 2));
    QCOMPARE(worksheet.SheetIds().size(), 4);
    // Out of range is held to the range.
    setOption(worksheet, &TOptions::Sheets, MaxSheets + 5);
    QCOMPARE(worksheet.SheetIds().size(), MaxSheets);

    // A new sheet comes with a new class set.
    setOption(worksheet, &TOptions::Sheets, 3);
    // Taken before newSheet, which replaces the ids; afterwards none of these three may turn up
    // again.
    const QList<sheetcode::TSheetId> before = worksheet.SheetIds();
    newSheet(worksheet, 3);
    for (const sheetcode::TSheetId &id : worksheet.SheetIds())
        QVERIFY(!before.contains(id));
}

void TstModel::codesMakeTheClassSet()
{
    // The second number is the pattern, from 0. 14 and 3 differ from each other and from the 0 the
    // worksheet starts with, so a value left over from before would be noticed.
    const sheetcode::TSheetId first {1, 14, 42};
    const sheetcode::TSheetId second {1, 3, 7};
    TWorksheet worksheet;
    newSheet(worksheet, 0);
    worksheet.ShowSheets({first, second});
    QCOMPARE(worksheet.SheetId(), first);
    QCOMPARE(worksheet.Options().Pattern, 14);
    // ShowSheets also moves the options: the sheet count follows the number of ids, and the
    // pattern follows the first id.
    QCOMPARE(worksheet.Options().Sheets, 2);
    QCOMPARE(DigitsOf(worksheet.Sheet()), ProblemsOf(first));

    const QList<TSheet> set = worksheet.ClassSet();
    QCOMPARE(set.size(), 2);
    QCOMPARE(set.at(0).Id, first);
    QCOMPARE(set.at(1).Id, second);
    // A class set may mix patterns; the second sheet keeps its own 3 although the options say 14.
    QCOMPARE(set.at(1).Pattern, 3);
    QCOMPARE(DigitsOf(set.at(1)), ProblemsOf(second));

    // What prints beside the sheets travels with the print.
    setOption(worksheet, &TOptions::PrintCode, false);
    setOption(worksheet, &TOptions::Cells, false);
    QVERIFY(!worksheet.Print().Code);
    QVERIFY(!worksheet.Print().Figures.Cells);
}

void TstModel::printJobsHoldThePages_data()
{
    QTest::addColumn<int>("sheets");
    QTest::addColumn<bool>("answers");
    QTest::newRow("one sheet with its key") << 1 << true;
    QTest::newRow("one sheet alone") << 1 << false;
    QTest::newRow("a class set of 7 with keys") << 7 << true;
    QTest::newRow("40 sheets without keys") << 40 << false;
}

void TstModel::printJobsHoldThePages()
{
    QFETCH(int, sheets);
    QFETCH(bool, answers);
    TWorksheet worksheet;
    newSheet(worksheet, 5);
    setOption(worksheet, &TOptions::Sheets, sheets);
    setOption(worksheet, &TOptions::Answers, answers);

    // Each answer key adds a page per sheet: 7 sheets with keys make 14 pages, 40 without make 40.
    QCOMPARE(worksheet.Pages().Count, sheets * (answers ? 2 : 1));
    const QList<TPrintJob> jobs = worksheet.PrintJobs();
    // Problems and answers go out as separate jobs, so 7 sheets with keys are two jobs of 7 pages,
    // not one of 14.
    QCOMPARE(jobs.size(), answers ? 2 : 1);
    // A print queue names each job by the first sheet's code and what it holds.
    const QString code = sheetcode::Encode(worksheet.SheetId());
    // The count is added to the title only for more than one sheet: 7 gives （7枚）, 1 gives nothing.
    const QString count = sheets > 1 ? QStringLiteral("（%1枚）").arg(sheets) : QString();
    QCOMPARE(jobs.at(0).Title, QStringLiteral("Quorvel ") + code + QStringLiteral(" 問題") + count);
    QCOMPARE(jobs.at(0).Pages.Count, sheets);
    if (answers) {
        QCOMPARE(jobs.at(1).Title, QStringLiteral("Quorvel ") + code + QStringLiteral(" 解答") + count);
        QCOMPARE(jobs.at(1).Pages.Count, sheets);
    }
    for (const TPrintJob &job : jobs)
        QCOMPARE(job.Pages.Size, sheetpage::Size);
}

void TstModel::optionsRedrawOnlyWhatTheyChange()
{
    TWorksheet worksheet;
    newSheet(worksheet, 0);
    const sheetcode::TSheetId shown = worksheet.SheetId();

    // The same copy is edited and handed back three times, so each step keeps the earlier changes
    // and adds one group of its own.
    TOptions options = worksheet.Options();
    options.Answers = false;
    options.PrintCode = false;
    options.Sheets = 5;
    options.Printer = QStringLiteral("Office");
    options.Paper = QPageSize(QPageSize::A3);
    worksheet.SetOptions(options);
    // Five options changed at once, yet the sheet stays: none of them has a part in choosing its
    // problems.
    QCOMPARE(worksheet.SheetId(), shown);
    QCOMPARE(worksheet.SheetIds().size(), 5);
    QCOMPARE(worksheet.Options(), options);
    QCOMPARE(worksheet.PaperLayout().pageSize().id(), QPageSize::A3);
    // The chosen paper is laid on its side, whatever its size.
    QCOMPARE(worksheet.PaperLayout().orientation(), QPageLayout::Landscape);

    options.Pattern = 9;
    worksheet.SetOptions(options);
    QVERIFY(!(worksheet.SheetId() == shown));
    QCOMPARE(worksheet.SheetId().Pattern, 9);

    const sheetcode::TSheetId ninth = worksheet.SheetId();
    options.Cells = false;
    worksheet.SetOptions(options);
    // The pattern is still 9, so switching the cells off is by itself enough to draw another
    // sheet.
    QVERIFY(!(worksheet.SheetId() == ninth));
    QVERIFY(!worksheet.Print().Figures.Cells);
}

void TstModel::pdfIsWrittenWholeOrNotAtAll()
{
    QTemporaryDir folder;
    TWorksheet worksheet;
    newSheet(worksheet, 14);
    setOption(worksheet, &TOptions::Sheets, 3);
    const QString path = folder.filePath(QStringLiteral("set.pdf"));
    worksheet.WritePdf(path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray pdf = file.readAll();
    QVERIFY(pdf.startsWith("%PDF-"));
    // Each count includes the character after "/Page", so the page tree's "/Type /Pages" is not
    // taken for a page. Three sheets with their answer keys make 6.
    QCOMPARE(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page>"), 6);

    const QString unwritable = folder.filePath(QStringLiteral("no/such/folder/set.pdf"));
    QVERIFY_THROWS_EXCEPTION(EFileError, worksheet.WritePdf(unwritable));
    QVERIFY(!QFile::exists(unwritable));
}

void TstModel::pdfLeavesWhatIsNotItsOwn_data()
{
    // Serves twice: it selects the set-up below and names the file in the folder, or is the whole
    // path when it starts with a slash.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("error"); // an EFileError::EKind; -1: written
    QTest::newRow("a FIFO is written into") << "fifo" << -1;
    QTest::newRow("/dev/null is written into") << "/dev/null" << -1;
    // Linux opens this device for writing but fails each write as if no space were left, which
    // tests a full disk without filling one.
    QTest::newRow("/dev/full is full") << "/dev/full" << int(EFileError::EKind::DiskFull);
    QTest::newRow("a read-only file") << "read-only" << int(EFileError::EKind::ReadOnlyFile);
    QTest::newRow("a folder") << "folder" << int(EFileError::EKind::IsFolder);
    QTest::newRow("a socket") << "socket" << int(EFileError::EKind::NotAFile);
}

// A PDF replaces only a regular file it may write: a FIFO or a character
// device takes the bytes and stays what it is, and anything else is refused
// and left as it was, its mode too.
void TstModel::pdfLeavesWhatIsNotItsOwn()
{
    QFETCH(QString, kind);
    QFETCH(int, error);
    QTemporaryDir folder;
    QString path = folder.filePath(kind);
    const QByteArray name = QFile::encodeName(path);
    int socket = -1;
    if (kind.startsWith(u'/')) {
        path = kind;
    } else if (kind == QLatin1String("fifo")) {
        QCOMPARE(::mkfifo(name.constData(), 0644), 0);
    } else if (kind == QLatin1String("read-only")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Some content makes the size check at the end meaningful: a file emptied before the
        // refusal would no longer have 4 bytes.
        file.write("kept");
        file.close();
        QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir(folder.path()).mkdir(kind));
    } else {
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        // Copies at most what sun_path holds and still ends it with a zero. A path cut short would
        // bind another name, and the stat below would not find the expected one.
        qstrncpy(address.sun_path, name.constData(), sizeof(address.sun_path));
        // The local variable hides the system call of the same name, hence the leading colons.
        socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
        QVERIFY(socket >= 0);
        QCOMPARE(::bind(socket, reinterpret_cast<const sockaddr *>(&address), sizeof(address)), 0);
    }
    struct stat before {
    };
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &before), 0);

    TWorksheet worksheet;
    newSheet(worksheet, 14);
    // The FIFO's reader takes what comes, as a pipe on would.
    QByteArray read;
    // Opening a FIFO waits until its other end is opened too, so reading and writing from one
    // thread would hang.
    std::thread reader;
    if (kind == QLatin1String("fifo")) {
        reader = std::thread([&read, name] {
            QFile fifo(QFile::decodeName(name));
            if (fifo.open(QIODevice::ReadOnly))
                read = fifo.readAll();
        });
    }
    int raised = -1;
    try {
        worksheet.WritePdf(path);
    } catch (const EFileError &failure) {
        raised = int(failure.Kind);
    }
    // Joined before the checks: a failed one returns at once, and destroying a joinable
    // std::thread ends the program. It also makes reading the shared buffer safe from a race.
    if (reader.joinable())
        reader.join();
    QCOMPARE(raised, error);
    if (kind == QLatin1String("fifo"))
        QVERIFY(read.startsWith("%PDF-") && read.trimmed().endsWith("%%EOF"));

    struct stat after {
    };
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &after), 0);
    // The mode holds the file type as well as the permissions, so a FIFO turned into a regular
    // file fails here.
    QCOMPARE(after.st_mode, before.st_mode);
    // A new file renamed over the old one would have another inode number.
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(after.st_size, before.st_size);
    // In the read-only row the kept file is the one entry allowed; a temporary file left beside
    // it, hidden or not, would make two.
    QVERIFY(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size() <= 1);
    if (socket >= 0)
        ::close(socket);
}

QTEST_MAIN(TstModel)
#include "tst_model.moc"
