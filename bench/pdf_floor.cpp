// SPDX-License-Identifier: MIT
// The floor for the command line's PDF: a plain Qt program that opens a
// QGuiApplication and writes two landscape A4 pages of Japanese text and
// lines with QPdfWriter, as `quorvel --pdf FILE` writes a sheet and its key.
//
//   pdf_floor FILE
#include <QFont>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2)
        return 2;
    QPdfWriter writer(QString::fromLocal8Bit(argv[1]));
    writer.setResolution(1200);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF()));
    QPainter painter(&writer);
    QFont font(QStringLiteral("IPAGothic"));
    font.setPixelSize(400);
    painter.setFont(font);
    for (int page = 0; page < 2; ++page) {
        if (page > 0)
            writer.newPage();
        painter.drawText(2000, 800, QStringLiteral("？？？×？？？　　月　日（　　）なまえ"));
        // Eight figures of six rows: digits in their columns, a rule under each.
        for (int figure = 0; figure < 8; ++figure) {
            const int left = 600 + (figure % 4) * 3200;
            const int top = 1400 + (figure / 4) * 4400;
            for (int row = 0; row < 6; ++row) {
                painter.drawText(left, top + row * 600, QStringLiteral("１２３４５６"));
                painter.drawLine(left, top + row * 600 + 100, left + 2400, top + row * 600 + 100);
            }
        }
    }
    return painter.end() ? 0 : 1;
}
