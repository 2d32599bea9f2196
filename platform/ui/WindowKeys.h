// The keys and focus every window treats alike: Esc closes the main window's active child
// window, Enter in a field such as a barcode field runs that field's step instead of going
// further, and a search field offers its whole text to be typed over.
#pragma once

#include <functional>

class QLineEdit;
class QMdiArea;
class QWidget;

namespace dukkano {

// The main window's area the window is shown in; nullptr for a window on its own.
QMdiArea* mdiAreaOf(QWidget* window);

// Closes the active child window of `area` (by default the area `window` is shown in); a
// window shown on its own closes itself.
void closeActiveChild(QWidget* window, QMdiArea* area = nullptr);

// Brings a window to the front with the keys: in the main window's area, or on its own.
void bringForward(QWidget* window);

// Esc pressed anywhere inside `window` closes the active child window as above. The window
// sees the key before its controls do, a grid's cell editor included, while no popup is open.
void closeActiveChildOnEscape(QWidget* window, QMdiArea* area = nullptr);

// The whole text is selected whenever the focus comes into `field`, by a click too, so that
// typing replaces it.
void selectAllOnEntry(QLineEdit* field);

// Enter or Return pressed in `field` (an editable combo box's text included) runs `step`,
// through the handler guard, and goes no further.
void onEnter(QWidget* field, std::function<void()> step);

} // namespace dukkano
