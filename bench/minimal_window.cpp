// SPDX-License-Identifier: MIT
// The floor for start-up: a plain Qt Widgets program with a window of
// Quorvel's size that shows Japanese text on a label and a button. It writes
// one byte to standard output once the window has painted, and ends.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include <cstdio>

namespace {

class TMinimalWindow : public QWidget
{
public:
    TMinimalWindow()
    {
        resize(1036, 766);
        QPalette white = palette();
        white.setColor(QPalette::Window, Qt::white);
        setPalette(white);
        setAutoFillBackground(true);
        setFont(QFont(QStringLiteral("IPAGothic")));
        auto *label = new QLabel(QStringLiteral("　月　日（　　）なまえ"), this);
        label->move(440, 8);
        label->adjustSize();
        auto *button = new QPushButton(QStringLiteral("印刷(&P)"), this);
        button->setGeometry(120, 376, 57, 25);
    }
    bool Painted = false;

protected:
    void paintEvent(QPaintEvent *) override { Painted = true; }
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TMinimalWindow window;
    window.show();
    while (!window.Painted)
        QCoreApplication::processEvents();
    // The children paint after the window itself: let them.
    QCoreApplication::processEvents();
    std::fputc('1', stdout);
    std::fflush(stdout);
    return 0;
}
