/*
 * Helpers shared by the customer windows: whether a field holds its window's focus, and painting a
 * label, as the red debt figure is painted.
 */
#include "Controls.h"

#include "Fonts.h"

#include <QLabel>

namespace dukkano {

bool isFocusField(QWidget* field)
{
    return field->window()->focusWidget() == field;
}

void paintLabel(QLabel* label, const QColor& background, const QColor& text)
{
    QPalette colours = label->palette();
    colours.setColor(QPalette::Window, background);
    colours.setColor(QPalette::WindowText, text);
    label->setPalette(colours);
    // Without this a label paints no background of its own, so the colour set above would not
    // show.
    label->setAutoFillBackground(true);
}

void showAsDebtFigure(QLabel* label)
{
    setBoldFont(label, 20);
    label->setAlignment(Qt::AlignCenter);
    paintLabel(label, Qt::red, Qt::white);
}

} // namespace dukkano
