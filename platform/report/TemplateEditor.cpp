/*
 * Edits a copy of a report template held by the editor. Each object is reached by an ObjectRef:
 * band index, or -1 for the page's own objects, plus its place in that list. Every change goes
 * through edit(), which saves the template and selection from before it as one undo step when the
 * template comes out different. beginGesture() and endGesture() gather every change between them,
 * such as the moves of one drag, into a single step. Boxes snap to a 0.1 mm grid relative to their
 * band. paperRect() places a band's objects on paper by stacking the heights of the bands above
 * it.
 */
#include "TemplateEditor.h"

#include "DataError.h"
#include "Expression.h"

#include <QLineF>
#include <QSet>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace dukkano::report {
namespace {

constexpr double minimumBox = 1;    // mm: a memo or a barcode never shrinks to nothing
constexpr double lineReach = 1;     // mm: how near a line a click still takes it

QRectF& rectOf(ReportObject& object)
{
    // A reference to the box of any alternative, so callers can write the rect of whatever kind of
    // object is selected.
    return std::visit([](auto& o) -> QRectF& { return o.rect; }, object);
}

bool isLine(const ReportObject& object) { return std::holds_alternative<LineObject>(object); }

// A box on the grid, never left of or above its band, and never thinner than a box may be.
QRectF snapped(const QRectF& r, bool line)
{
    // Only lines may have zero width or height, as a horizontal rule does. Example: a memo at
    // (-0.34, 2.06) sized 0.04 x 5 becomes (0, 2.1) sized 1 x 5.
    const double least = line ? 0 : minimumBox;
    return QRectF(std::max(0.0, snapToGrid(r.left())), std::max(0.0, snapToGrid(r.top())),
                  std::max(least, snapToGrid(r.width())), std::max(least, snapToGrid(r.height())));
}

// Changes the font of a memo or a barcode; a line has none.
template <class Change>
void changeFont(ReportObject& object, Change change)
{
    std::visit([&](auto& o) {
        // Checked at compile time: LineObject has no font, so its call does nothing and edit()
        // records no step.
        if constexpr (requires { o.font; })
            change(o.font);
    }, object);
}

double distance(QPointF p, const QLineF& line)
{
    const QPointF d = line.p2() - line.p1();
    const double length2 = QPointF::dotProduct(d, d);
    // t is the point's place along the line, clamped so points past an end measure to that end. A
    // zero-length line measures to its only point. For the line (0,0)-(10,0) and the point (12,1),
    // t is 1 and the distance is about 2.24.
    const double t = length2 > 0 ? std::clamp(QPointF::dotProduct(p - line.p1(), d) / length2, 0.0, 1.0) : 0;
    const QPointF nearest = line.p1() + t * d;
    return std::hypot(p.x() - nearest.x(), p.y() - nearest.y());
}

} // namespace

// 0.1 mm grid: 7.26 gives 72.6, rounded to 73, so 7.3.
double snapToGrid(double mm) { return std::round(mm * 10) / 10; }

QRectF objectRect(const ReportObject& object)
{
    return std::visit([](const auto& o) { return o.rect; }, object);
}

QString nameOf(const ReportObject& object)
{
    return std::visit([](const auto& o) { return o.name; }, object);
}

const FontSpec* objectFont(const ReportObject& object)
{
    return std::visit([](const auto& o) -> const FontSpec* {
        if constexpr (requires { o.font; })
            return &o.font;
        return nullptr;
    }, object);
}

QString objectExpression(const ReportObject& object)
{
    if (const auto* t = std::get_if<TextObject>(&object))
        return t->text;
    if (const auto* b = std::get_if<BarcodeObject>(&object))
        return b->data;
    return {};
}

TemplateEditor::TemplateEditor(ReportTemplate report) : m_report(std::move(report)) {}

std::vector<ObjectRef> TemplateEditor::objects() const
{
    std::vector<ObjectRef> result;
    // Page objects come first, then each band's objects in band order. objectAt and unusedName
    // walk this order.
    for (int i = 0; i < int(m_report.pageObjects.size()); ++i)
        result.push_back({-1, i});
    for (int b = 0; b < int(m_report.bands.size()); ++b)
        for (int i = 0; i < int(m_report.bands[size_t(b)].objects.size()); ++i)
            result.push_back({b, i});
    return result;
}

const ReportObject& TemplateEditor::object(ObjectRef ref) const
{
    const auto& list = ref.band < 0 ? m_report.pageObjects : m_report.bands.at(size_t(ref.band)).objects;
    // at() throws std::out_of_range for a ref that points nowhere.
    return list.at(size_t(ref.index));
}

double TemplateEditor::bandTop(int band) const
{
    const PageTemplate& page = m_report.page;
    const Band& b = m_report.bands.at(size_t(band));
    // A page footer sits on the bottom margin. Other bands stack from the top margin in list
    // order, and page footers listed earlier add no height. Example: top margin 10, title 20, page
    // footer 8, then master data: the master data band starts at 30.
    if (b.kind == BandKind::PageFooter)
        return page.orientedSize().height() - page.marginBottom - b.height;
    double top = page.marginTop;
    for (int i = 0; i < band; ++i)
        if (m_report.bands[size_t(i)].kind != BandKind::PageFooter)
            top += m_report.bands[size_t(i)].height;
    return top;
}

QRectF TemplateEditor::paperRect(ObjectRef ref) const
{
    // Page objects are measured from the top and left margins, as band objects are from their
    // band's top.
    const double top = ref.band < 0 ? m_report.page.marginTop : bandTop(ref.band);
    return objectRect(object(ref)).translated(m_report.page.marginLeft, top);
}

ObjectRef TemplateEditor::objectAt(QPointF paperMm) const
{
    const std::vector<ObjectRef> all = objects();
    // Walked from the end, so among overlapping objects the one later in objects() wins. A line is
    // hit within lineReach of it, a box only inside.
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        const QRectF r = paperRect(*it);
        const bool hit = isLine(object(*it)) ? distance(paperMm, QLineF(r.topLeft(), r.bottomRight())) <= lineReach
                                             : r.contains(paperMm);
        if (hit)
            return *it;
    }
    return {};
}

void TemplateEditor::select(ObjectRef ref) { m_selected = ref; }

std::vector<ReportObject>& TemplateEditor::objectList(int band)
{
    return band < 0 ? m_report.pageObjects : m_report.bands.at(size_t(band)).objects;
}

ReportObject& TemplateEditor::selectedObject()
{
    // Every edit on the selection throws this when nothing is selected, so nothing changes.
    if (!m_selected.isValid())
        throw DataError(u"Önce bir nesne seçin."_s);
    return objectList(m_selected.band).at(size_t(m_selected.index));
}

// Runs a change on the template as one undo step, kept only when it changed something.
void TemplateEditor::edit(const std::function<void()>& change)
{
    // A whole copy of the template and the selection. If change() throws, no step is pushed.
    State before{m_report, m_selected};
    change();
    // During a gesture no step is pushed here; endGesture pushes one for the whole gesture. A
    // change of selection alone is not a step.
    if (!m_inGesture && !(m_report == before.report))
        m_undo.push_back(std::move(before));
}

void TemplateEditor::setRect(const QRectF& rect)
{
    edit([&] {
        ReportObject& o = selectedObject();
        rectOf(o) = snapped(rect, isLine(o));
    });
}

void TemplateEditor::moveBy(QPointF mm)
{
    const QRectF r = objectRect(selectedObject());
    // The box is snapped after the move, so a move of 0.04 mm from 5.0 rounds back to 5.0 and
    // records nothing.
    setRect(r.translated(mm));
}

void TemplateEditor::resizeBy(QSizeF mm)
{
    const QRectF r = objectRect(selectedObject());
    // The top-left corner stays where it is; only the size changes.
    setRect(QRectF(r.topLeft(), r.size() + mm));
}

void TemplateEditor::setFontSize(double points)
{
    // No font smaller than 1 point.
    edit([&] { changeFont(selectedObject(), [&](FontSpec& font) { font.size = std::max(1.0, points); }); });
}

void TemplateEditor::setBold(bool bold)
{
    edit([&] { changeFont(selectedObject(), [&](FontSpec& font) { font.bold = bold; }); });
}

void TemplateEditor::setAlignment(HAlign align)
{
    edit([&] {
        // Only memos take an alignment; for other objects the template is unchanged and no step is
        // recorded.
        if (auto* t = std::get_if<TextObject>(&selectedObject()))
            t->hAlign = align;
    });
}

void TemplateEditor::setExpression(const QString& text)
{
    // Runs before the edit, so if compiling the text throws, the template is left as it was.
    compileText(text);
    edit([&] {
        ReportObject& o = selectedObject();
        if (auto* t = std::get_if<TextObject>(&o))
            t->text = text;
        else if (auto* b = std::get_if<BarcodeObject>(&o))
            b->data = text;
    });
}

QString TemplateEditor::unusedName(const QString& stem) const
{
    QSet<QString> used;
    for (ObjectRef ref : objects())
        used.insert(nameOf(object(ref)).toLower());
    int n = 1;
    // Compared without case: with "metin1" and "Metin2" in use, stem "Metin" gives "Metin3".
    while (used.contains(u"%1%2"_s.arg(stem).arg(n).toLower()))
        ++n;
    return u"%1%2"_s.arg(stem).arg(n);
}

int TemplateEditor::firstDataBand() const
{
    for (int b = 0; b < int(m_report.bands.size()); ++b)
        if (m_report.bands[size_t(b)].kind == BandKind::MasterData)
            return b;
    // No master data band: band 0; no bands at all: -1, the page's own objects.
    return m_report.bands.empty() ? -1 : 0;
}

ObjectRef TemplateEditor::add(ReportObject object)
{
    // A new object joins the band of the selected object, or the page's own list when that is
    // selected; otherwise the first data band.
    const int band = m_selected.isValid() ? m_selected.band : firstDataBand();
    edit([&] {
        auto& list = objectList(band);
        list.push_back(std::move(object));
        // The new object becomes the selection; undo restores the selection from before.
        m_selected = {band, int(list.size()) - 1};
    });
    return m_selected;
}

ObjectRef TemplateEditor::addText()
{
    TextObject t;
    t.name = unusedName(u"Metin"_s);
    t.rect = QRectF(0, 0, 30, 6);
    t.text = u"Metin"_s;
    return add(std::move(t));
}

ObjectRef TemplateEditor::addLine()
{
    LineObject l;
    l.name = unusedName(u"Cizgi"_s);
    l.rect = QRectF(0, 0, 30, 0);
    return add(std::move(l));
}

bool TemplateEditor::canRemove() const
{
    // Barcodes cannot be removed; memos and lines can.
    return m_selected.isValid() && !std::holds_alternative<BarcodeObject>(object(m_selected));
}

void TemplateEditor::removeSelected()
{
    if (!canRemove())
        return;
    edit([&] {
        auto& list = objectList(m_selected.band);
        list.erase(list.begin() + m_selected.index);
        m_selected = {};
    });
}

void TemplateEditor::setPaper(QSizeF size, const QMarginsF& margins)
{
    PageTemplate page = m_report.page;
    // The size comes as it lies on paper, and page.size is stored portrait. A landscape page given
    // 297 x 210 is stored as 210 x 297.
    page.size = page.landscape ? size.transposed() : size;
    page.marginLeft = margins.left();
    page.marginTop = margins.top();
    page.marginRight = margins.right();
    page.marginBottom = margins.bottom();
    // Checked before edit(), so margins too large leave the template and the undo steps as they
    // were.
    if (page.printableWidth() <= 0 || page.printableHeight() <= 0)
        throw DataError(u"Kenar boşlukları kağıttan büyük olamaz."_s);
    edit([&] { m_report.page = page; });
}

void TemplateEditor::replace(ReportTemplate report)
{
    // One undo step, so a whole template swapped in can be undone.
    edit([&] {
        m_report = std::move(report);
        m_selected = {};
    });
}

void TemplateEditor::beginGesture()
{
    // Calling this again restarts the gesture from the template as it is now.
    m_gestureStart = {m_report, m_selected};
    m_inGesture = true;
}

void TemplateEditor::endGesture()
{
    if (!m_inGesture)
        return;
    m_inGesture = false;
    if (!(m_report == m_gestureStart.report))
        m_undo.push_back(std::move(m_gestureStart));
}

void TemplateEditor::undo()
{
    // Ignored during a gesture, so the saved start stays the state endGesture compares against.
    if (m_undo.empty() || m_inGesture)
        return;
    m_report = std::move(m_undo.back().report);
    m_selected = m_undo.back().selected;
    m_undo.pop_back();
}

} // namespace dukkano::report
