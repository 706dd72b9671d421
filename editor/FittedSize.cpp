/*
 * Computes a widget's size as its minimum size hint grown to the classic size. It then grows the
 * height so that height-for-width content fits at that width.
 */
#include "FittedSize.h"

#include <QLayout>
#include <QWidget>

QSize FittedSize::of(QWidget *widget, const QSize &classic)
{
    QSize size = widget->minimumSizeHint().expandedTo(classic);
    if (QLayout *layout = widget->layout(); layout && layout->hasHeightForWidth())
        size.setHeight(qMax(size.height(), layout->totalHeightForWidth(size.width())));
    else if (widget->hasHeightForWidth())
        size.setHeight(qMax(size.height(), widget->heightForWidth(size.width())));
    return size;
}

void FittedSize::fix(QWidget *widget, const QSize &classic)
{
    widget->setFixedSize(of(widget, classic));
}
