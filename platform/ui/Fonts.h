// Headings and figures are the window's own font, larger and bold.
#pragma once

#include <QFont>

class QWidget;

namespace dukkano {

// `base` in bold, at `pointSize` points (0 keeps its size).
QFont boldFont(QFont base, int pointSize = 0);

// Gives the widget its own font in bold, at `pointSize` points (0 keeps its size).
void setBoldFont(QWidget* widget, int pointSize = 0);

} // namespace dukkano
