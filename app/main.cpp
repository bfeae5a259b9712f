// SPDX-License-Identifier: MIT
#include "worksheet/UnitQuorvel.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    TFormQuorvel form;
    form.show();
    return app.exec();
}
