// SPDX-License-Identifier: MIT
#include "Style.h"

#include <QApplication>
#include <QGroupBox>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>
#include <QStyleOption>
#include <qdrawutil.h>

#include <algorithm>

namespace {

const QString FusionKey = QStringLiteral("Fusion");

class TFusionStyle : public QProxyStyle
{
public:
    TFusionStyle()
        : QProxyStyle(FusionKey)
    {
        QImageReader reader(
            QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png"), "png");
        reader.setAutoDetectImageFormat(false);
        m_frame = QPixmap::fromImage(reader.read());
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
        const QWidget *widget) const override
    {
        // Without the picture (another Qt keeps it elsewhere), Fusion reads it its own way.
        if (element != PE_FrameGroupBox || m_frame.isNull()) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        // As Fusion places it: below the title and the check box, or near
        // the top of a box with neither.
        const auto *box = qobject_cast<const QGroupBox *>(widget);
        int top = TopMargin;
        if (!box || box->isCheckable() || !box->title().isEmpty())
            top += std::max(pixelMetric(PM_ExclusiveIndicatorHeight), option->fontMetrics.height());
        qDrawBorderPixmap(painter, option->rect.adjusted(0, top, 0, 0), QMargins(6, 6, 6, 6), m_frame);
    }

private:
    static constexpr int TopMargin = 3;
    QPixmap m_frame;
};

} // namespace

QStyle *NewFusionStyle()
{
    return new TFusionStyle;
}

void UseFusionWithoutImagePlugins()
{
    if (QApplication::style()->name().compare(FusionKey, Qt::CaseInsensitive) == 0)
        QApplication::setStyle(NewFusionStyle());
}
