// Editing a report template by hand, without any window: choosing an object, moving and sizing
// it on a 0.1 mm grid, its font, alignment and expression, adding and deleting texts and lines,
// the paper, and undoing every step back to the template it started from.
#pragma once

#include "ReportTemplate.h"

#include <QMarginsF>
#include <QPointF>
#include <functional>
#include <vector>

namespace dukkano::report {

// An object of a template: one of a band's (band >= 0) or of the page's own (band -1).
struct ObjectRef {
    int band = -1;
    int index = -1;
    bool isValid() const { return index >= 0; }
    bool operator==(const ObjectRef&) const = default;
};

double snapToGrid(double mm);  // to the nearest 0.1 mm

// The box of any object: a memo's, a barcode's, or the one a line runs across.
QRectF objectRect(const ReportObject& object);
QString nameOf(const ReportObject& object);
const FontSpec* objectFont(const ReportObject& object);  // none for a line
QString objectExpression(const ReportObject& object);    // a memo's text, a barcode's data

class TemplateEditor {
public:
    explicit TemplateEditor(ReportTemplate report);

    const ReportTemplate& report() const { return m_report; }
    std::vector<ObjectRef> objects() const;  // in the order they are laid out
    const ReportObject& object(ObjectRef ref) const;
    // Where an object stands on the paper, in millimetres: the bands one under the other from
    // the top margin as in the design, the page footer at the bottom margin.
    QRectF paperRect(ObjectRef ref) const;
    double bandTop(int band) const;
    // The last laid out object whose box (or line, give or take a millimetre) holds the point.
    ObjectRef objectAt(QPointF paperMm) const;

    ObjectRef selected() const { return m_selected; }
    void select(ObjectRef ref);

    // Each change is one undo step and works on the selected object; a change that changes
    // nothing leaves no step. Places and sizes snap to the grid; boxes stay at least 1 mm.
    void moveBy(QPointF mm);
    void resizeBy(QSizeF mm);
    void setRect(const QRectF& rect);  // in the object's band
    void setFontSize(double points);
    void setBold(bool bold);
    void setAlignment(HAlign align);
    // A memo's text or a barcode's data: fixed text or expressions in brackets. Throws
    // DataError, changing nothing, when an expression does not parse.
    void setExpression(const QString& text);
    ObjectRef addText();  // in the selected object's band, else the first data band
    ObjectRef addLine();
    bool canRemove() const;  // a text or a line is selected; the barcode stays
    void removeSelected();
    // Throws DataError, changing nothing, when the margins leave no room on the paper.
    void setPaper(QSizeF size, const QMarginsF& margins);
    void replace(ReportTemplate report);  // the whole template, as one step

    // A drag: one undo step from the press to the release, however many moves between.
    void beginGesture();
    void endGesture();

    bool canUndo() const { return !m_undo.empty(); }
    void undo();

private:
    struct State {
        ReportTemplate report;
        ObjectRef selected;
    };

    ReportObject& selectedObject();
    std::vector<ReportObject>& objectList(int band);
    void edit(const std::function<void()>& change);
    int firstDataBand() const;
    ObjectRef add(ReportObject object);
    QString unusedName(const QString& stem) const;

    ReportTemplate m_report;
    ObjectRef m_selected;
    std::vector<State> m_undo;
    bool m_inGesture = false;
    State m_gestureStart;
};

} // namespace dukkano::report
