/*
 * Builds a side panel of two groups of fields, one for the selected object and one for the paper.
 * Every field's signal goes through apply, which runs the change against the TemplateEditor, then
 * refreshes all fields from what the editor stores, then emits edited. refresh writes into the
 * same fields whose signals call apply, so m_refreshing stops those writes from becoming new
 * edits. The object group is disabled when nothing is selected. Font, bold, alignment and
 * expression are enabled only for objects that have them.
 */
#include "DesignPanel.h"

#include "Guarded.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace dukkano::report {
namespace {

// Each entry's position is the combo's item index. The combo is filled from this list, and chosen
// indices map back through it.
const QList<std::pair<QString, HAlign>> alignments{
    {u"Sola"_s, HAlign::Left}, {u"Ortaya"_s, HAlign::Center}, {u"Sağa"_s, HAlign::Right}};

} // namespace

DesignPanel::DesignPanel(TemplateEditor& editor, const QStringList& fields, QWidget* parent)
    : QWidget(parent), m_editor(editor)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(buildObjectGroup(fields));
    layout->addWidget(buildPaperGroup());
    layout->addStretch();
    // The fields take the template's values before the panel is first shown.
    refresh();
}

// Millimetres and points read and written the Turkish way ("3,5"), as every number of the program.
QDoubleSpinBox* DesignPanel::numberField(double minimum, double maximum)
{
    auto* field = new QDoubleSpinBox(this);
    // With the Turkish locale, the field shows and reads a comma as the decimal separator.
    field->setLocale(QLocale(QLocale::Turkish, QLocale::Turkey));
    field->setRange(minimum, maximum);
    field->setDecimals(1);
    // Without keyboard tracking, typing "12" sends one valueChanged when editing ends, not one for
    // "1" and then one for "12".
    field->setKeyboardTracking(false);
    return field;
}

QDoubleSpinBox* DesignPanel::lengthField(double maximum)
{
    auto* field = numberField(0, maximum);
    field->setSingleStep(0.1);
    field->setSuffix(u" mm"_s);
    return field;
}

QGroupBox* DesignPanel::buildObjectGroup(const QStringList& fields)
{
    m_objectGroup = new QGroupBox(u"Nesne"_s, this);
    auto* form = new QFormLayout(m_objectGroup);
    m_name = new QLabel(m_objectGroup);
    m_left = lengthField(1000);
    m_top = lengthField(1000);
    m_width = lengthField(1000);
    m_height = lengthField(1000);
    m_fontSize = numberField(1, 200);
    // The font size keeps two decimals, overriding the single decimal of numberField.
    m_fontSize->setDecimals(2);  // a label may keep 9,75 points
    m_bold = new QCheckBox(u"Kalın"_s, this);
    m_alignment = new QComboBox(this);
    // Only the captions are added; the item index is the sole link back to the HAlign.
    for (const auto& [caption, align] : alignments)
        m_alignment->addItem(caption);
    m_expression = new QComboBox(this);
    m_expression->setEditable(true);
    // The expression box is editable but adds no items, so typed text stays out of the list and is
    // read through currentText.
    m_expression->setInsertPolicy(QComboBox::NoInsert);
    m_expression->addItems(fields);
    m_expression->setToolTip(u"Bir veri alanı ya da sabit bir yazı"_s);
    form->addRow(u"Ad:"_s, m_name);
    form->addRow(u"Sol:"_s, m_left);
    form->addRow(u"Üst:"_s, m_top);
    form->addRow(u"Genişlik:"_s, m_width);
    form->addRow(u"Yükseklik:"_s, m_height);
    form->addRow(u"Yazı boyu:"_s, m_fontSize);
    form->addRow(QString(), m_bold);
    form->addRow(u"Hizalama:"_s, m_alignment);
    form->addRow(u"İfade:"_s, m_expression);

    for (QDoubleSpinBox* field : {m_left, m_top, m_width, m_height})
        connect(field, &QDoubleSpinBox::valueChanged, this, [this] { apply([this] { applyRect(); }); });
    connect(m_fontSize, &QDoubleSpinBox::valueChanged, this,
            [this](double size) { apply([&] { m_editor.setFontSize(size); }); });
    connect(m_bold, &QCheckBox::toggled, this, [this](bool on) { apply([&] { m_editor.setBold(on); }); });
    // activated fires only on a user's choice, so setCurrentIndex in refreshObject does not write
    // the alignment back.
    connect(m_alignment, &QComboBox::activated, this,
            [this](int i) { apply([&] { m_editor.setAlignment(alignments.value(i).second); }); });
    connect(m_expression, &QComboBox::activated, this, [this] { apply([this] { applyExpression(); }); });
    // A choice from the list and a typed text that is finished both go through applyExpression.
    connect(m_expression->lineEdit(), &QLineEdit::editingFinished, this,
            [this] { apply([this] { applyExpression(); }); });
    return m_objectGroup;
}

QGroupBox* DesignPanel::buildPaperGroup()
{
    auto* group = new QGroupBox(u"Kağıt"_s, this);
    auto* form = new QFormLayout(group);
    m_paperWidth = lengthField(1000);
    m_paperHeight = lengthField(1000);
    form->addRow(u"Genişlik:"_s, m_paperWidth);
    form->addRow(u"Yükseklik:"_s, m_paperHeight);
    const QStringList edges{u"Sol kenar:"_s, u"Üst kenar:"_s, u"Sağ kenar:"_s, u"Alt kenar:"_s};
    // The fields' order is left, top, right, bottom, the same order that applyPaper passes to
    // QMarginsF.
    for (int edge = 0; edge < 4; ++edge) {
        m_margins[edge] = lengthField(500);
        form->addRow(edges[edge], m_margins[edge]);
    }
    for (QDoubleSpinBox* field : {m_paperWidth, m_paperHeight, m_margins[0], m_margins[1], m_margins[2], m_margins[3]})
        connect(field, &QDoubleSpinBox::valueChanged, this, [this] { apply([this] { applyPaper(); }); });
    return group;
}

// One change from a field: refused ones are shown, and every field shows what is stored after.
void DesignPanel::apply(const std::function<void()>& change)
{
    // refresh calls setValue, which emits valueChanged. Without this guard each refresh would
    // write its own values back and call refresh again.
    if (m_refreshing)
        return;
    runGuarded(change);
    // The fields are refreshed after every change, whether the editor took it or not, so a refused
    // value is replaced by the stored one.
    refresh();
    // edited is emitted after each field change, including one the editor refused.
    emit edited();
}

void DesignPanel::applyRect()
{
    m_editor.setRect(QRectF(m_left->value(), m_top->value(), m_width->value(), m_height->value()));
}

void DesignPanel::applyPaper()
{
    m_editor.setPaper(QSizeF(m_paperWidth->value(), m_paperHeight->value()),
                      QMarginsF(m_margins[0]->value(), m_margins[1]->value(), m_margins[2]->value(), m_margins[3]->value()));
}

void DesignPanel::applyExpression()
{
    // Leaving the disabled expression box can still fire editingFinished. This check keeps such an
    // event, or an event with no selection, from writing an expression.
    if (m_editor.selected().isValid() && m_expression->isEnabled())
        m_editor.setExpression(m_expression->currentText());
}

void DesignPanel::refresh()
{
    // The flag covers both refreshes, so none of the setValue calls in either one reaches apply.
    m_refreshing = true;
    refreshObject();
    refreshPaper();
    m_refreshing = false;
}

void DesignPanel::refreshObject()
{
    const ObjectRef ref = m_editor.selected();
    m_objectGroup->setEnabled(ref.isValid());
    // With no selection, only the name and expression are cleared. The number fields keep their
    // last values inside the disabled group.
    if (!ref.isValid()) {
        m_name->clear();
        m_expression->setEditText(QString());
        return;
    }
    const ReportObject& object = m_editor.object(ref);
    const QRectF r = objectRect(object);
    m_name->setText(nameOf(object));
    m_left->setValue(r.left());
    m_top->setValue(r.top());
    m_width->setValue(r.width());
    m_height->setValue(r.height());
    const FontSpec* font = objectFont(object);
    // An object without a font has nothing to show in these three fields, so they are disabled.
    for (QWidget* w : std::initializer_list<QWidget*>{m_fontSize, m_bold, m_expression})
        w->setEnabled(font != nullptr);
    if (font) {
        m_fontSize->setValue(font->size);
        m_bold->setChecked(font->bold);
    }
    // Only a TextObject has an alignment to show.
    const auto* text = std::get_if<TextObject>(&object);
    m_alignment->setEnabled(text != nullptr);
    // If no entry matches, the combo keeps its previous index.
    for (int i = 0; text && i < alignments.size(); ++i)
        if (alignments[i].second == text->hAlign)
            m_alignment->setCurrentIndex(i);
    m_expression->setEditText(objectExpression(object));
}

void DesignPanel::refreshPaper()
{
    const PageTemplate& page = m_editor.report().page;
    // The fields show the oriented size, the same size the canvas draws, and applyPaper passes
    // these shown values to setPaper.
    m_paperWidth->setValue(page.orientedSize().width());
    m_paperHeight->setValue(page.orientedSize().height());
    const double margins[4]{page.marginLeft, page.marginTop, page.marginRight, page.marginBottom};
    for (int edge = 0; edge < 4; ++edge)
        m_margins[edge]->setValue(margins[edge]);
}

} // namespace dukkano::report
