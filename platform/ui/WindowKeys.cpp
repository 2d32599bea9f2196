// Esc and Enter handling shared by every window.
#include "WindowKeys.h"

#include "Guarded.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTimer>

namespace dukkano {
namespace {

bool isKey(QEvent* event, auto... keys)
{
    const auto type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride)
        return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    return ((key == keys) || ...);
}

class EscapeWatch : public QObject {
public:
    EscapeWatch(QWidget* window, QMdiArea* area) : QObject(window), m_window(window), m_area(area)
    {
        qApp->installEventFilter(this);
    }
    ~EscapeWatch() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!isKey(event, Qt::Key_Escape) || QApplication::activePopupWidget())
            return false;
        auto* target = qobject_cast<QWidget*>(watched);
        if (!target || !(target == m_window || m_window->isAncestorOf(target)))
            return false;
        if (event->type() == QEvent::KeyPress)
            runGuarded([this] { closeActiveChild(m_window, m_area); });
        return true;  // the override is stopped too, so no control claims the key
    }

private:
    QWidget* m_window;
    QPointer<QMdiArea> m_area;
};

class EnterWatch : public QObject {
public:
    EnterWatch(QWidget* field, std::function<void()> step) : QObject(field), m_step(std::move(step)) {}

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || !isKey(event, Qt::Key_Return, Qt::Key_Enter))
            return false;
        runGuarded(m_step);
        return true;
    }

private:
    std::function<void()> m_step;
};

class SelectAllOnEntry : public QObject {
public:
    explicit SelectAllOnEntry(QLineEdit* field) : QObject(field), m_field(field) {}

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn) {
            m_field->selectAll();
            // A click places the caret after the focus came in; select again once it has.
            QTimer::singleShot(0, m_field, &QLineEdit::selectAll);
        }
        return false;
    }

private:
    QLineEdit* m_field;
};

} // namespace

QMdiArea* mdiAreaOf(QWidget* window)
{
    for (QWidget* w = window->parentWidget(); w; w = w->parentWidget()) {
        if (auto* area = qobject_cast<QMdiArea*>(w))
            return area;
    }
    return nullptr;
}

void closeActiveChild(QWidget* window, QMdiArea* area)
{
    if (!area)
        area = mdiAreaOf(window);
    if (!area) {
        window->close();
    } else if (QMdiSubWindow* current = area->currentSubWindow()) {
        // The current child, not the active one: the sale window is a window of its own, so
        // while it has the keys the main window and its children are not active.
        current->close();
    }
}

void bringForward(QWidget* window)
{
    if (auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget()); frame && frame->mdiArea()) {
        frame->mdiArea()->setActiveSubWindow(frame);
    } else {
        window->raise();
        window->activateWindow();
    }
}

void closeActiveChildOnEscape(QWidget* window, QMdiArea* area)
{
    new EscapeWatch(window, area);
}

void selectAllOnEntry(QLineEdit* field)
{
    field->installEventFilter(new SelectAllOnEntry(field));
}

void onEnter(QWidget* field, std::function<void()> step)
{
    auto* watch = new EnterWatch(field, std::move(step));
    field->installEventFilter(watch);
    if (auto* combo = qobject_cast<QComboBox*>(field); combo && combo->lineEdit())
        combo->lineEdit()->installEventFilter(watch);
}

} // namespace dukkano
