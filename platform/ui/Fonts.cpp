/*
 * Makes a copy of a base font bold, resized only for a positive size, and puts it on widgets.
 */
#include "Fonts.h"

#include <QWidget>

namespace dukkano {

QFont boldFont(QFont base, int pointSize)
{
    if (pointSize > 0)
        base.setPointSize(pointSize);
    base.setBold(true);
    return base;
}

void setBoldFont(QWidget* widget, int pointSize)
{
    widget->setFont(boldFont(widget->font(), pointSize));
}

} // namespace dukkano
