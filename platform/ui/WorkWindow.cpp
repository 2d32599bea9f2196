#include "WorkWindow.h"

#include "Guarded.h"
#include "ProgramState.h"
#include "WindowKeys.h"

#include <QCloseEvent>
#include <QMdiSubWindow>

namespace dukkano {

WorkWindow::WorkWindow(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    acikFormVar = true;
    closeActiveChildOnEscape(this);
}

WorkWindow::~WorkWindow()
{
    if (!m_closed)
        acikFormVar = false;
}

// A closing step that fails (a pending edit the file refuses) keeps the window open with the
// reason shown, so that nothing typed is lost without a word.
void WorkWindow::closeEvent(QCloseEvent* event)
{
    if (!m_closed) {
        if (!runGuarded([this] { FormClose(); })) {
            event->ignore();
            return;
        }
        m_closed = true;
        acikFormVar = false;
        emit closed();
    }
    event->accept();
    // Closing the window alone would leave its empty frame in the main window.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
        frame->close();
}

void WorkWindow::enterMovesOn(std::initializer_list<QWidget*> fields)
{
    for (QWidget* field : fields)
        onEnter(field, [this] { focusNextChild(); });
}

} // namespace dukkano
