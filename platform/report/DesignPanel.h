// The designer's side panel: the selected object's place, size, font, alignment and expression,
// and the paper's size and margins. Every field writes through the editor as one undo step; a
// value the editor refuses is shown with its message and the field shows the stored value again.
#pragma once

#include "TemplateEditor.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;

namespace dukkano::report {

class DesignPanel : public QWidget {
    Q_OBJECT
public:
    // fields: the expressions offered for a memo or a barcode ("[ds.Field]").
    DesignPanel(TemplateEditor& editor, const QStringList& fields, QWidget* parent = nullptr);

    // Shows what the template holds now.
    void refresh();

    QDoubleSpinBox* left() const { return m_left; }
    QDoubleSpinBox* top() const { return m_top; }
    QDoubleSpinBox* objectWidth() const { return m_width; }
    QDoubleSpinBox* objectHeight() const { return m_height; }
    QDoubleSpinBox* fontSize() const { return m_fontSize; }
    QCheckBox* bold() const { return m_bold; }
    QComboBox* alignment() const { return m_alignment; }
    QComboBox* expression() const { return m_expression; }
    QDoubleSpinBox* paperWidth() const { return m_paperWidth; }
    QDoubleSpinBox* paperHeight() const { return m_paperHeight; }
    QDoubleSpinBox* margin(int edge) const { return m_margins[edge]; }  // left, top, right, bottom

signals:
    void edited();

private:
    QGroupBox* buildObjectGroup(const QStringList& fields);
    QGroupBox* buildPaperGroup();
    QDoubleSpinBox* numberField(double minimum, double maximum);
    QDoubleSpinBox* lengthField(double maximum);
    void apply(const std::function<void()>& change);
    void applyRect();
    void applyPaper();
    void applyExpression();
    void refreshObject();
    void refreshPaper();

    TemplateEditor& m_editor;
    bool m_refreshing = false;
    QGroupBox* m_objectGroup;
    QLabel* m_name;
    QDoubleSpinBox* m_left;
    QDoubleSpinBox* m_top;
    QDoubleSpinBox* m_width;
    QDoubleSpinBox* m_height;
    QDoubleSpinBox* m_fontSize;
    QCheckBox* m_bold;
    QComboBox* m_alignment;
    QComboBox* m_expression;
    QDoubleSpinBox* m_paperWidth;
    QDoubleSpinBox* m_paperHeight;
    QDoubleSpinBox* m_margins[4];
};

} // namespace dukkano::report
