// SPDX-License-Identifier: MIT
// grabscreen OUTPUT [X Y WIDTH HEIGHT]
// Waits until the screen has settled (two grabs in a row alike, and not all
// of one colour), then writes it, or the given part of it, as an image file.
// Run it on the X display to be grabbed, with QT_QPA_PLATFORM=xcb.
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QThread>

#include <cstdio>

namespace {

bool allOneColour(const QImage &image)
{
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); y += 7)
        for (int x = 0; x < image.width(); x += 7)
            if (image.pixel(x, y) != first)
                return false;
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 2 && args.size() != 6) {
        std::fprintf(stderr, "usage: grabscreen OUTPUT [X Y WIDTH HEIGHT]\n");
        return 2;
    }
    QRect area(0, 0, -1, -1);
    if (args.size() == 6)
        area = QRect(args[2].toInt(), args[3].toInt(), args[4].toInt(), args[5].toInt());

    QScreen *screen = QGuiApplication::primaryScreen();
    QImage previous;
    QImage current;
    bool settled = false;
    // About twenty seconds at most for the window to appear and finish painting.
    for (int attempt = 0; attempt < 100 && !settled; ++attempt) {
        current = screen->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage();
        settled = !current.isNull() && current == previous && !allOneColour(current);
        previous = current;
        if (!settled)
            QThread::msleep(200);
    }
    if (!settled) {
        std::fprintf(stderr, "grabscreen: the screen did not settle\n");
        return 1;
    }
    if (!current.save(args[1])) {
        std::fprintf(stderr, "grabscreen: cannot write %s\n", qPrintable(args[1]));
        return 1;
    }
    return 0;
}
