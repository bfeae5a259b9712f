// SPDX-License-Identifier: MIT
// Draws an installed desktop entry the way an application menu shows it: the
// Education submenu open on the entry, its name beside the icon that the icon
// theme finds for the entry's Icon= key, and that icon at the usual sizes.
// Fails when the entry lacks Name, Icon or the Education category, or when the
// theme has no such icon, so a picture is only written for an entry that resolves.
//
//   menu-entry DESKTOP-FILE OUTPUT.png
#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QMenu>
#include <QFontMetrics>
#include <QPainter>
#include <QTextStream>

#include <cstdio>

namespace {

// The [Desktop Entry] group's keys, read as the desktop entry format says
// (no escapes are needed by the keys read here).
QHash<QString, QString> readEntry(const QString &path)
{
    QHash<QString, QString> keys;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return keys;
    QTextStream in(&file);
    bool inEntry = false;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            inEntry = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (inEntry && equals > 0 && !line.startsWith(QLatin1Char('#')))
            keys.insert(line.left(equals).trimmed(), line.mid(equals + 1).trimmed());
    }
    return keys;
}

int fail(const QString &message)
{
    fprintf(stderr, "menu-entry: %s\n", qPrintable(message));
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc != 3)
        return fail(QStringLiteral("usage: menu-entry DESKTOP-FILE OUTPUT.png"));
    const QString desktopFile = QString::fromLocal8Bit(argv[1]);
    const QHash<QString, QString> entry = readEntry(desktopFile);
    const QString name = entry.value(QStringLiteral("Name"));
    const QString iconName = entry.value(QStringLiteral("Icon"));
    if (name.isEmpty() || iconName.isEmpty())
        return fail(desktopFile + QStringLiteral(": no Name or Icon"));
    if (!entry.value(QStringLiteral("Categories"))
             .split(QLatin1Char(';'))
             .contains(QStringLiteral("Education")))
        return fail(desktopFile + QStringLiteral(": not in the Education category"));

    // Menus look icons up in the user's theme and fall back to hicolor, where
    // applications install theirs; asking hicolor itself tests the package alone.
    QIcon::setThemeName(QStringLiteral("hicolor"));
    const QIcon icon = QIcon::fromTheme(iconName);
    const QList<int> sizes = {16, 22, 24, 32, 48, 64};
    for (int size : sizes) {
        if (icon.isNull() || icon.pixmap(size).isNull())
            return fail(QStringLiteral("the icon theme has no icon \"%1\" at %2 px").arg(iconName).arg(size));
    }
    QStringList found;
    for (const QSize &size : icon.availableSizes())
        found << QString::number(size.width());
    printf("%s: Name=%s, Icon=%s found in hicolor at %s px\n", qPrintable(desktopFile), qPrintable(name),
        qPrintable(iconName), qPrintable(found.join(QLatin1Char(' '))));

    QMenu applications(QStringLiteral("Applications"));
    QMenu *education = applications.addMenu(QStringLiteral("Education"));
    applications.addAction(QStringLiteral("Office"));
    applications.addAction(QStringLiteral("System"));
    QAction *launcher = education->addAction(icon, name);
    applications.setActiveAction(education->menuAction());
    education->setActiveAction(launcher);
    applications.ensurePolished();
    education->ensurePolished();
    applications.adjustSize();
    education->adjustSize();
    const QPixmap outer = applications.grab();
    const QPixmap inner = education->grab();

    // Under the file's path, the submenu opens beside the highlighted Education
    // row, as menus cascade; below them the icon at each size asked for.
    const int margin = 12;
    const int line = 20;
    const int iconRow = 64;
    QFont font = applications.font();
    font.setPixelSize(13);
    const QFontMetrics metrics(font);
    const QString caption = QStringLiteral("Icon=%1 from hicolor:").arg(iconName);
    int iconsWidth = metrics.horizontalAdvance(caption);
    for (int size : sizes)
        iconsWidth += margin + size;
    const int width = margin * 2
        + qMax(qMax(outer.width() + inner.width() - 2, iconsWidth), metrics.horizontalAdvance(desktopFile));
    QImage picture(width, margin * 3 + line + outer.height() + iconRow, QImage::Format_RGB32);
    picture.fill(QColor(0x3b, 0x4a, 0x5c));
    QPainter painter(&picture);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(margin, margin, width, line), Qt::AlignLeft | Qt::AlignVCenter, desktopFile);
    const int menuTop = margin + line + margin / 2;
    painter.drawPixmap(margin, menuTop, outer);
    painter.drawPixmap(margin + outer.width() - 2, menuTop, inner);
    const int top = menuTop + outer.height() + margin / 2;
    painter.drawText(QRect(margin, top, width, iconRow), Qt::AlignLeft | Qt::AlignVCenter, caption);
    int x = margin + metrics.horizontalAdvance(caption);
    for (int size : sizes) {
        x += margin;
        painter.drawPixmap(x, top + (iconRow - size) / 2, icon.pixmap(size));
        x += size;
    }
    painter.end();
    if (!picture.save(QString::fromLocal8Bit(argv[2])))
        return fail(QStringLiteral("cannot write %1").arg(QString::fromLocal8Bit(argv[2])));
    return 0;
}
