/*
 * Draws the page in millimetres scaled to fit the widget. From bottom to top it paints the cached
 * sample image, the dotted margin and band guides, then the objects' boxes, taking all geometry
 * from the TemplateEditor. Mouse and arrow keys write back through the same editor. A drag runs
 * from press to release and keeps its state in m_drag, m_pressMm and m_pressRect. The press opens
 * an editor gesture and the release closes it; each move rebuilds the box from the press values.
 */
#include "DesignCanvas.h"

#include "Guarded.h"
#include "ReportPainter.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace dukkano::report {
namespace {

// The border only enters the scale, so the paper keeps at least this much grey around it on the
// tighter axis.
constexpr double border = 4;      // mm of grey around the paper
constexpr double handleSize = 8;  // pixels of the corner that sizes the selected box

} // namespace

DesignCanvas::DesignCanvas(TemplateEditor& editor, QWidget* parent) : QWidget(parent), m_editor(editor)
{
    // Strong focus lets the arrow and Delete keys reach keyPressEvent after the canvas is clicked
    // or tabbed to.
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(320, 200);
}

void DesignCanvas::setSample(std::optional<PreparedPage> page)
{
    m_sample = std::move(page);
    // A null image makes the next paint render the new sample again.
    m_sampleImage = QImage();
    update();
}

// The scale fits the paper plus its border on both axes. A 210 x 297 mm page needs 218 x 305 mm,
// so a 640 x 360 widget gives min(2.94, 1.18) = 1.18 px per mm.
double DesignCanvas::pixelsPerMm() const
{
    const QSizeF paper = m_editor.report().page.orientedSize() + QSizeF(2 * border, 2 * border);
    return std::min(width() / paper.width(), height() / paper.height());
}

QPointF DesignCanvas::toPixels(QPointF mm) const
{
    const double scale = pixelsPerMm();
    const QSizeF paper = m_editor.report().page.orientedSize() * scale;
    // The paper is centred, so the leftover width and height are split evenly on both sides.
    const QPointF origin((width() - paper.width()) / 2, (height() - paper.height()) / 2);
    return origin + mm * scale;
}

// This inverts toPixels, so a mouse position maps back to millimetres on the paper.
QPointF DesignCanvas::toPaper(QPointF pixels) const { return (pixels - toPixels({0, 0})) / pixelsPerMm(); }

QRectF DesignCanvas::pixelRect(ObjectRef ref) const
{
    const QRectF mm = m_editor.paperRect(ref);
    return QRectF(toPixels(mm.topLeft()), toPixels(mm.bottomRight()));
}

QRectF DesignCanvas::handle(ObjectRef ref) const
{
    // The handle is a fixed number of pixels at any zoom, centred on the box's bottom-right
    // corner.
    const QPointF corner = pixelRect(ref).bottomRight();
    return QRectF(corner - QPointF(handleSize / 2, handleSize / 2), QSizeF(handleSize, handleSize));
}

void DesignCanvas::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Mid));
    const QSizeF size = m_editor.report().page.orientedSize();
    const QRectF paper(toPixels({0, 0}), toPixels({size.width(), size.height()}));
    painter.fillRect(paper, Qt::white);
    if (m_sample) {
        if (m_sampleImage.isNull())
            m_sampleImage = renderPage(*m_sample, pixelsPerMm() * 25.4);
        painter.drawImage(paper.topLeft(), m_sampleImage);
    }
    paintBands(painter);
    paintBoxes(painter);
}

// The printable area and the bands' edges, dotted, as guides that never print.
void DesignCanvas::paintBands(QPainter& painter) const
{
    const PageTemplate& page = m_editor.report().page;
    const QSizeF size = page.orientedSize();
    painter.setPen(QPen(QColor(0, 120, 215, 140), 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    // Only the x of the two points is used; each band line is drawn between the left and right
    // margins.
    const QPointF left(page.marginLeft, 0), right(size.width() - page.marginRight, 0);
    painter.drawRect(QRectF(toPixels({page.marginLeft, page.marginTop}),
                            toPixels({size.width() - page.marginRight, size.height() - page.marginBottom})));
    for (int b = 0; b < int(m_editor.report().bands.size()); ++b) {
        // A band's bottom edge is its top, as the editor places it, plus its height.
        const double bottom = m_editor.bandTop(b) + m_editor.report().bands[size_t(b)].height;
        painter.drawLine(toPixels(left + QPointF(0, bottom)), toPixels(right + QPointF(0, bottom)));
    }
}

void DesignCanvas::paintBoxes(QPainter& painter) const
{
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(128, 128, 128), 1, Qt::DashLine));
    // All boxes are drawn dashed first, and the selected one is drawn again on top in solid blue.
    for (ObjectRef ref : m_editor.objects())
        painter.drawRect(pixelRect(ref));
    const ObjectRef selected = m_editor.selected();
    if (!selected.isValid())
        return;
    painter.setPen(QPen(QColor(0, 90, 200), 2));
    painter.drawRect(pixelRect(selected));
    painter.fillRect(handle(selected), QColor(0, 90, 200));
}

void DesignCanvas::resizeEvent(QResizeEvent* event)
{
    // A new size changes the scale, so the cached sample would be drawn at the wrong size.
    m_sampleImage = QImage();
    QWidget::resizeEvent(event);
}

void DesignCanvas::mousePressEvent(QMouseEvent* event)
{
    runGuarded([&] {
        if (event->button() != Qt::LeftButton)
            return;
        const ObjectRef before = m_editor.selected();
        // The handle is tested before hit-testing, so a press on the selected box's corner resizes
        // it even when another object lies under that point.
        const bool onHandle = before.isValid() && handle(before).contains(event->position());
        const ObjectRef ref = onHandle ? before : m_editor.objectAt(toPaper(event->position()));
        m_editor.select(ref);
        // ObjectRef is compared with ==, so the test is negated rather than written as !=.
        if (!(ref == before))
            emit selectionChanged();
        update();
        if (!ref.isValid())
            return;
        m_drag = onHandle ? Drag::Resize : Drag::Move;
        m_pressMm = toPaper(event->position());
        m_pressRect = objectRect(m_editor.object(ref));
        // Every press on an object opens a gesture, and mouseReleaseEvent closes it.
        m_editor.beginGesture();
    });
}

void DesignCanvas::mouseMoveEvent(QMouseEvent* event)
{
    runGuarded([&] {
        if (m_drag == Drag::None)
            return;
        // The delta is taken from the press point, not the last move, so each move rebuilds the
        // box from m_pressRect and small steps do not add up.
        const QPointF delta = toPaper(event->position()) - m_pressMm;
        const QRectF r = m_drag == Drag::Move ? m_pressRect.translated(delta)
                                              : QRectF(m_pressRect.topLeft(), m_pressRect.size() + QSizeF(delta.x(), delta.y()));
        const QRectF before = objectRect(m_editor.object(m_editor.selected()));
        m_editor.setRect(r);
        // edited is emitted only when the stored box really changed, since the editor may keep the
        // old box or store a different one.
        if (objectRect(m_editor.object(m_editor.selected())) != before)
            emit edited();
    });
}

void DesignCanvas::mouseReleaseEvent(QMouseEvent*)
{
    runGuarded([&] {
        if (m_drag == Drag::None)
            return;
        m_drag = Drag::None;
        m_editor.endGesture();
        // Ending a drag always emits edited, even when the mouse never moved.
        emit edited();
    });
}

bool DesignCanvas::handleKey(int key, Qt::KeyboardModifiers modifiers)
{
    // Delete reports false when the editor cannot remove, so the key passes on to QWidget.
    if (key == Qt::Key_Delete) {
        if (!m_editor.canRemove())
            return false;
        m_editor.removeSelected();
        emit selectionChanged();
        return true;
    }
    // Ctrl picks 0.1 mm steps; without it each press moves 1 mm.
    const double step = modifiers & Qt::ControlModifier ? 0.1 : 1;
    QPointF d;
    switch (key) {
    case Qt::Key_Left: d = {-step, 0}; break;
    case Qt::Key_Right: d = {step, 0}; break;
    case Qt::Key_Up: d = {0, -step}; break;
    case Qt::Key_Down: d = {0, step}; break;
    default: return false;
    }
    // With nothing selected, the arrow keys are left to QWidget.
    if (!m_editor.selected().isValid())
        return false;
    if (modifiers & Qt::ShiftModifier)
        m_editor.resizeBy(QSizeF(d.x(), d.y()));
    else
        m_editor.moveBy(d);
    return true;
}

void DesignCanvas::keyPressEvent(QKeyEvent* event)
{
    runGuarded([&] {
        // Keys are ignored during a drag so they do not change the box mid-gesture. An unhandled
        // key goes to QWidget.
        if (m_drag == Drag::None && handleKey(event->key(), event->modifiers()))
            emit edited();
        else
            QWidget::keyPressEvent(event);
    });
}

} // namespace dukkano::report
