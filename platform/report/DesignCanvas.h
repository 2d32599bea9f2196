// The paper of the designer: the sample page as it prints, the margins and bands, and the
// objects' boxes over it. A click chooses an object, a drag moves it, a drag of the selected
// box's corner sizes it; the arrow keys move it (1 mm, with Ctrl 0.1 mm), with Shift they
// size it, and Delete removes it.
#pragma once

#include "PreparedReport.h"
#include "TemplateEditor.h"

#include <QImage>
#include <QWidget>
#include <optional>

namespace dukkano::report {

class DesignCanvas : public QWidget {
    Q_OBJECT
public:
    explicit DesignCanvas(TemplateEditor& editor, QWidget* parent = nullptr);

    // The page drawn under the boxes; none when the sample could not be prepared.
    void setSample(std::optional<PreparedPage> page);
    double pixelsPerMm() const;
    QPointF toPixels(QPointF mm) const;
    QPointF toPaper(QPointF pixels) const;

    QSize sizeHint() const override { return {640, 360}; }

signals:
    void selectionChanged();
    void edited();  // the template changed

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    enum class Drag { None, Move, Resize };

    QRectF pixelRect(ObjectRef ref) const;
    QRectF handle(ObjectRef ref) const;
    void paintBands(QPainter& painter) const;
    void paintBoxes(QPainter& painter) const;
    bool handleKey(int key, Qt::KeyboardModifiers modifiers);

    TemplateEditor& m_editor;
    std::optional<PreparedPage> m_sample;
    QImage m_sampleImage;  // the sample at the current scale
    Drag m_drag = Drag::None;
    QPointF m_pressMm;
    QRectF m_pressRect;
};

} // namespace dukkano::report
