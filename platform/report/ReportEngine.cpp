// The band layout: title on the first page, page header at the top of each page, one master
// band per row, the footer after the last row and the page footer at the foot of each page
// (right after the content on an endless page). A text that needs more lines than its box holds
// makes the box taller; what stands below it in its band moves down and the band grows as much.
#include "ReportEngine.h"

#include "Barcode.h"
#include "Clock.h"
#include "DataError.h"
#include "Dataset.h"
#include "Expression.h"
#include "TextFit.h"

#include <algorithm>
#include <limits>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace dukkano::report {
namespace {

constexpr double tolerance = 1e-6;  // mm; band heights add up in floating point

class Layout : public EvaluationContext {
public:
    Layout(const ReportTemplate& report, const ReportDatasets& datasets)
        : m_template(report), m_page(report.page), m_now(Clock::now())
    {
        for (auto it = datasets.begin(); it != datasets.end(); ++it)
            m_sources.insert(it.key().toLower(), Source{it.value(), std::nullopt});
        m_master = report.band(BandKind::MasterData);
        compile(report.pageObjects);
        for (const Band& band : report.bands)
            compile(band.objects);
    }

    // Places rows until at least `pages` more pages are complete, or to the end of the report;
    // true once the report is complete.
    bool advance(int pages)
    {
        if (m_finished)
            return true;
        if (!m_started)
            begin();
        const size_t target = m_report.pages.size() + size_t(std::max(pages, 1));
        while (m_nextRow < m_rows && m_report.pages.size() < target)
            placeRow(*m_masterSource, m_nextRow++);
        if (m_nextRow >= m_rows)
            end();
        return m_finished;
    }

    bool finished() const { return m_finished; }
    const PreparedReport& report() const { return m_report; }
    PreparedReport& report() { return m_report; }
    bool needsPageCount() const { return m_needsPageCount; }
    double progress() const { return m_finished ? 1 : m_rows > 0 ? double(m_nextRow) / m_rows : 0; }

    QVariant field(const QString& dataset, const QString& field) override
    {
        const Source& s = source(dataset);
        if (s.row)
            return s.dataset->valueAt(*s.row, s.dataset->fieldIndex(field));
        return s.dataset->value(field);
    }

    QVariant sum(const Node& node) override { return m_sums.value(&node, qint64(0)); }

    QVariant variable(const QString& name) override
    {
        if (name == QLatin1String("Date"))
            return m_now.date();
        if (name == QLatin1String("Time"))
            return m_now.time();
        if (name == QLatin1String("Page") || name == QLatin1String("Page#"))
            return qint64(m_report.pages.size() + 1);
        if (name == QLatin1String("TotalPages#"))
            return totalPagesPlaceholder();
        return qint64(m_line);  // Line, Line#
    }

private:
    struct Source {
        Dataset* dataset;
        std::optional<int> row;  // the row a master band reads in place; else the current row
    };

    // What the master band's row changes: a page closed before the row sees it as it was.
    struct RowState {
        std::optional<int> row;
        int line;
        QHash<const Node*, QVariant> sums;
    };

    // A band's objects prepared at their places in the band, before it goes on a page.
    struct Block {
        std::vector<PreparedText> texts;
        std::vector<PreparedLine> lines;
        std::vector<PreparedBarcode> barcodes;
        double height = 0;  // the band's height, grown with its content
        double bottom = 0;  // the lowest edge of its objects
    };

    // One object of a block: where the template put it, how much taller its content made it,
    // and what it prepared (indices into the block's lists; -1 for none).
    struct Placed {
        QRectF rect;
        double growth = 0;
        int text = -1, line = -1, barcode = -1;
    };

    void begin()
    {
        m_started = true;
        m_report.name = m_template.name;
        m_masterSource = m_master ? &source(m_master->dataset) : nullptr;
        m_rows = m_masterSource ? m_masterSource->dataset->recordCount() : 0;
        if (m_masterSource && m_rows > 0)
            m_masterSource->row = 0;
        startPage();
    }

    void end()
    {
        if (const Band* footer = m_template.band(BandKind::Footer))
            placeBody(*footer);
        finishPage();
        if (m_needsPageCount)
            fillInPageCount();
        m_finished = true;
    }

    Source& source(const QString& name)
    {
        const auto it = m_sources.find(name.toLower());
        if (it == m_sources.end() || !it->dataset)
            throw DataError(u"%1 raporunun veri kaynağı \"%2\" verilmedi."_s.arg(m_template.name, name));
        return *it;
    }

    void check(const Node& node)
    {
        if (node.kind == Node::Kind::Variable && node.name == QLatin1String("TotalPages#"))
            m_needsPageCount = true;
        if (node.kind == Node::Kind::Field && source(node.dataset).dataset->fieldIndex(node.name) < 0)
            throw DataError(u"%1 raporunun veri kaynağı \"%2\" içinde \"%3\" alanı yok."_s
                                .arg(m_template.name, node.dataset, node.name));
        if (node.kind == Node::Kind::Sum) {
            if (!m_master || m_master->name.compare(node.name, Qt::CaseInsensitive) != 0)
                throw DataError(u"%1 raporunda \"%2\" adlı veri bandı yok."_s.arg(m_template.name, node.name));
            m_sums.insert(&node, qint64(0));
        }
    }

    void compile(const QString& text)
    {
        CompiledText compiled = compileText(text);
        for (const auto& segment : compiled.segments)
            if (segment.expression)
                forEachNode(*segment.expression, [this](const Node& n) { check(n); });
        m_compiled.insert(&text, std::move(compiled));
    }

    void compile(const std::vector<ReportObject>& objects)
    {
        for (const ReportObject& object : objects) {
            if (const auto* t = std::get_if<TextObject>(&object))
                compile(t->text);
            else if (const auto* b = std::get_if<BarcodeObject>(&object))
                compile(b->data);
        }
    }

    QString textOf(const QString& templateText, const QString& format)
    {
        return evaluateText(m_compiled[&templateText], *this, format);
    }

    void addRowToSums()
    {
        for (auto it = m_sums.begin(); it != m_sums.end(); ++it)
            it.value() = add(it.value(), evaluate(*it.key()->args[0], *this));
    }

    void startPage()
    {
        m_current = PreparedPage();
        if (!m_report.pages.empty())  // pages of a report are much alike: room for as many texts
            m_current.texts.reserve(m_report.pages.back().texts.size());
        m_current.number = int(m_report.pages.size()) + 1;
        m_current.size = m_page.orientedSize();
        m_current.landscape = m_page.landscape;
        m_y = 0;
        m_bodyOnPage = false;
        const Block objects = layOut(m_template.pageObjects, 0);
        m_pageObjectsBottom = objects.bottom;
        put(objects, 0);
        if (m_report.pages.empty())
            placeBand(m_template.band(BandKind::ReportTitle));
        placeBand(m_template.band(BandKind::PageHeader));
        const Band* pageFooter = m_template.band(BandKind::PageFooter);
        m_pageFooterHeight = pageFooter && !m_page.endlessHeight ? layOut(*pageFooter).height : 0;
    }

    void finishPage()
    {
        if (const Band* footer = m_template.band(BandKind::PageFooter)) {
            const Block block = layOut(*footer);
            if (!m_page.endlessHeight)
                m_y = std::max(m_y, m_page.printableHeight() - block.height);
            append(std::move(block));
        }
        if (m_page.endlessHeight)
            m_current.size.setHeight(m_page.marginTop + std::max(m_y, m_pageObjectsBottom) + m_page.marginBottom);
        // A long report holds thousands of pages: none keeps spare room.
        m_current.texts.shrink_to_fit();
        m_current.lines.shrink_to_fit();
        m_current.barcodes.shrink_to_fit();
        m_report.pages.push_back(std::move(m_current));
    }

    // A band that does not fit above the page footer goes to a new page, unless the page holds
    // no data yet: a band taller than the page then takes a page of its own.
    bool fits(const Block& block) const
    {
        return m_page.endlessHeight || !m_bodyOnPage
               || m_y + block.height <= m_page.printableHeight() - m_pageFooterHeight + tolerance;
    }

    void placeRow(Source& master, int row)
    {
        const RowState before{master.row, m_line, m_sums};
        master.row = row;
        m_line = row + 1;
        addRowToSums();
        Block block = layOut(*m_master);
        if (!fits(block)) {
            RowState after{master.row, m_line, m_sums};
            restore(master, before);
            newPage();
            restore(master, after);
            block = layOut(*m_master);
        }
        append(std::move(block));
        m_bodyOnPage = true;
    }

    void restore(Source& master, const RowState& state)
    {
        master.row = state.row;
        m_line = state.line;
        m_sums = state.sums;
    }

    void placeBody(const Band& band)
    {
        Block block = layOut(band);
        if (!fits(block)) {
            newPage();
            block = layOut(band);  // laid out afresh: it may show the page number
        }
        append(std::move(block));
    }

    void newPage()
    {
        finishPage();
        startPage();
    }

    void placeBand(const Band* band)
    {
        if (band)
            append(layOut(*band));
    }

    // The block at the current place on the page, which then moves below it.
    void append(Block block)
    {
        const double height = block.height;
        put(std::move(block), m_y);
        m_y += height;
    }

    Block layOut(const Band& band) { return layOut(band.objects, band.height); }

    // Every object is prepared in its place in the band; then, top to bottom, an object moves
    // down as far as the bottom edge of any object above it that shares some of its width went
    // down. The band grows by the most any object's bottom edge went down.
    Block layOut(const std::vector<ReportObject>& objects, double height)
    {
        Block block;
        std::vector<Placed> placed(objects.size());
        for (size_t i = 0; i < objects.size(); ++i) {
            if (const auto* t = std::get_if<TextObject>(&objects[i]))
                placed[i] = prepareText(*t, block);
            else if (const auto* l = std::get_if<LineObject>(&objects[i]))
                placed[i] = prepareLine(*l, block);
        }
        // Barcodes last: a symbol too wide for its box widens into the room the others leave.
        for (size_t i = 0; i < objects.size(); ++i)
            if (const auto* b = std::get_if<BarcodeObject>(&objects[i]))
                placed[i] = prepareBarcode(*b, block, freeSpan(b->rect, block, placed));
        std::vector<size_t> order(placed.size());
        for (size_t i = 0; i < order.size(); ++i)
            order[i] = i;
        std::stable_sort(order.begin(), order.end(),
                         [&](size_t a, size_t b) { return placed[a].rect.top() < placed[b].rect.top(); });
        std::vector<double> moved(placed.size(), 0);  // how far each object's bottom edge went down
        double deepest = 0;
        for (size_t i = 0; i < order.size(); ++i) {
            const Placed& p = placed[order[i]];
            double shift = 0;
            for (size_t j = 0; j < i; ++j)
                if (isAbove(placed[order[j]].rect, p.rect))
                    shift = std::max(shift, moved[order[j]]);
            moved[order[i]] = shift + p.growth;
            deepest = std::max(deepest, shift + p.growth);
            translate(block, p, shift);
            block.bottom = std::max(block.bottom, p.rect.bottom() + shift + p.growth);
        }
        block.height = height + deepest;
        return block;
    }

    static bool isAbove(const QRectF& upper, const QRectF& lower)
    {
        if (upper.bottom() > lower.top() + tolerance)
            return false;
        const double left = std::max(upper.left(), lower.left());
        const double right = std::min(upper.right(), lower.right());
        const bool thin = upper.width() < tolerance || lower.width() < tolerance;  // a vertical line
        return right > left + tolerance || (thin && right >= left - tolerance);
    }

    static void translate(Block& block, const Placed& p, double dy)
    {
        if (p.text >= 0)
            block.texts[p.text].rect.translate(0, dy);
        if (p.line >= 0)
            block.lines[p.line].line.translate(0, dy);
        if (p.barcode >= 0) {
            PreparedBarcode& barcode = block.barcodes[p.barcode];
            barcode.rect.translate(0, dy);
            for (QRectF& bar : barcode.bars)
                bar.translate(0, dy);
        }
    }

    // The block's objects on the current page, its top edge y below the top margin.
    void put(Block block, double y)
    {
        const QPointF origin(m_page.marginLeft, m_page.marginTop + y);
        for (PreparedText& text : block.texts) {
            text.rect.translate(origin);
            m_current.texts.push_back(std::move(text));
        }
        for (PreparedLine line : block.lines) {
            line.line.translate(origin);
            m_current.lines.push_back(std::move(line));
        }
        for (PreparedBarcode barcode : block.barcodes) {
            barcode.rect.translate(origin);
            for (QRectF& bar : barcode.bars)
                bar.translate(origin);
            m_current.barcodes.push_back(std::move(barcode));
        }
    }

    static PreparedText preparedText(const QString& objectName, const QString& text, const QRectF& rect,
                                     const FontSpec& font, QStringList lines)
    {
        PreparedText prepared;
        prepared.objectName = objectName;
        prepared.text = text;
        prepared.lines = std::move(lines);
        prepared.rect = rect;
        prepared.font = font;
        return prepared;
    }

    // A memo keeps its box unless its lines need more height; then the box grows down. One line
    // stands in its box as designed, even a box a little lower than the font.
    Placed prepareText(const TextObject& t, Block& block)
    {
        const QString text = textOf(t.text, t.format);
        FittedText fitted = fitText(text, t.font, t.rect.width());
        QRectF rect = t.rect;
        if (fitted.lines.size() > 1 && fitted.height > rect.height())
            rect.setHeight(fitted.height);
        PreparedText prepared = preparedText(t.name, text, rect, t.font, std::move(fitted.lines));
        prepared.color = t.color;
        prepared.hAlign = t.hAlign;
        prepared.vAlign = t.vAlign;
        prepared.frame = t.frame;
        const double growth = prepared.rect.height() - t.rect.height();
        block.texts.push_back(std::move(prepared));
        return {t.rect, growth, int(block.texts.size()) - 1};
    }

    Placed prepareLine(const LineObject& l, Block& block)
    {
        block.lines.push_back({l.name, QLineF(l.rect.topLeft(), l.rect.bottomRight()), l.width, l.color});
        return {l.rect.normalized(), 0, -1, int(block.lines.size()) - 1};
    }

    // The span beside a barcode's box that nothing else in the band covers on the symbol's rows:
    // out to the printable area for the bars, the quiet zones reaching into the margins.
    std::pair<double, double> freeSpan(const QRectF& box, const Block& block, const std::vector<Placed>& placed) const
    {
        const double quiet = quietModules * minimumModule;
        double left = -std::min(m_page.marginLeft, quiet);
        double right = m_page.printableWidth() + std::min(m_page.marginRight, quiet);
        const double centre = box.center().x();
        for (const Placed& p : placed) {
            const std::optional<QRectF> ink = inkOf(block, p);
            if (!ink || ink->bottom() <= box.top() + tolerance || ink->top() >= box.bottom() - tolerance)
                continue;
            if (ink->right() <= centre)
                left = std::max(left, ink->right());
            else if (ink->left() >= centre)
                right = std::min(right, ink->left());
        }
        return {left, right};
    }

    // Where an object prepared so far puts ink: a memo's lines as wide as they are drawn (its
    // frame when it has one), a line, a barcode's box; none for a memo with no text.
    static std::optional<QRectF> inkOf(const Block& block, const Placed& p)
    {
        if (p.barcode >= 0)
            return block.barcodes[p.barcode].rect;
        if (p.line >= 0)
            return QRectF(block.lines[p.line].line.p1(), block.lines[p.line].line.p2()).normalized();
        if (p.text < 0)
            return std::nullopt;
        const PreparedText& t = block.texts[p.text];
        if (t.frame)
            return t.rect;
        const double inner = t.rect.width() - 2 * textGapX;
        double left = std::numeric_limits<double>::max(), right = std::numeric_limits<double>::lowest();
        for (const QString& line : t.lines) {
            if (line.trimmed().isEmpty())
                continue;
            const double width = textWidth(line, t.font);
            const double room = t.hAlign == HAlign::Left ? 0 : t.hAlign == HAlign::Center ? (inner - width) / 2 : inner - width;
            left = std::min(left, t.rect.left() + textGapX + room);
            right = std::max(right, t.rect.left() + textGapX + room + width);
        }
        if (left > right)
            return std::nullopt;
        return QRectF(left, t.rect.top(), right - left, t.rect.height());
    }

    // The symbol keeps its module width unless the box is too narrow for it; its narrowest bar
    // stays readable, widening into the free span when the box cannot hold it (placeSymbol).
    // The text sits under the bars, as wide as they are at least, and the box grows when the
    // text needs more than one line.
    Placed prepareBarcode(const BarcodeObject& b, Block& block, std::pair<double, double> span)
    {
        const QRectF& box = b.rect;
        const QString data = textOf(b.data, QString());
        const Code128 code = encodeCode128(data);
        PreparedBarcode prepared{b.name, data, box, {}, code.error};
        QRectF textBox = box;
        SymbolPlacement at;
        if (code.ok()) {
            at = placeSymbol(code.modules, b.moduleWidth, box.left(), box.width(), span.first, span.second);
            prepared.module = at.module;
            prepared.cramped = at.cramped;
            const double barsWidth = (code.modules - 2 * quietModules) * at.module;
            if (barsWidth > box.width())
                textBox = QRectF(at.left + quietModules * at.module, box.top(), barsWidth, box.height());
        }
        Placed placed{box};
        std::optional<PreparedText> caption;
        double textHeight = 0;
        if (b.showText) {
            FittedText fitted = fitText(data, b.font, textBox.width());
            textHeight = fitted.height;
            caption = preparedText(b.name, data, QRectF(textBox.left(), 0, textBox.width(), textHeight), b.font,
                                   std::move(fitted.lines));
            caption->hAlign = HAlign::Center;
        }
        const double barHeight = std::max(box.height() - textHeight, box.height() / 2);
        for (const QRectF& bar : code.bars)
            prepared.bars.emplace_back(at.left + bar.x() * at.module, box.top(), bar.width() * at.module, barHeight);
        block.barcodes.push_back(std::move(prepared));
        placed.barcode = int(block.barcodes.size()) - 1;
        if (caption) {
            caption->rect.moveTop(box.top() + barHeight);
            placed.growth = std::max(0.0, caption->rect.bottom() - box.bottom());
            block.texts.push_back(std::move(*caption));
            placed.text = int(block.texts.size()) - 1;
        }
        return placed;
    }

    void fillInPageCount()
    {
        const QString count = QString::number(m_report.pages.size());
        for (PreparedPage& page : m_report.pages)
            for (PreparedText& text : page.texts) {
                text.text.replace(totalPagesPlaceholder(), count);
                text.lines.replaceInStrings(totalPagesPlaceholder(), count);
            }
    }

    const ReportTemplate& m_template;
    const PageTemplate& m_page;
    const Band* m_master = nullptr;
    const QDateTime m_now;
    QHash<QString, Source> m_sources;
    QHash<const QString*, CompiledText> m_compiled;  // by the address of the template's text
    QHash<const Node*, QVariant> m_sums;

    PreparedReport m_report;
    PreparedPage m_current;
    double m_y = 0;
    double m_pageObjectsBottom = 0;  // the objects on the page reach this far down
    double m_pageFooterHeight = 0;   // on a page of fixed height
    bool m_bodyOnPage = false;
    int m_line = 0;

    bool m_started = false, m_finished = false;
    bool m_needsPageCount = false;  // a text shows the page count, known only at the end
    Source* m_masterSource = nullptr;
    int m_rows = 0, m_nextRow = 0;
};

} // namespace

struct ReportPreparation::State {
    State(ReportTemplate t, std::vector<std::unique_ptr<Dataset>> kept)
        : report(std::move(t)), owned(std::move(kept)) {}
    const ReportTemplate report;  // the layout reads it by address: it must not move
    std::vector<std::unique_ptr<Dataset>> owned;
    std::optional<Layout> layout;
    PreparedReport prepared;      // a report handed over whole; no layout then
};

ReportPreparation::ReportPreparation(ReportTemplate report, const ReportDatasets& datasets,
                                     std::vector<std::unique_ptr<Dataset>> owned)
    : m(std::make_unique<State>(std::move(report), std::move(owned)))
{
    m->layout.emplace(m->report, datasets);
}

ReportPreparation::ReportPreparation(PreparedReport prepared)
    : m(std::make_unique<State>(ReportTemplate(), std::vector<std::unique_ptr<Dataset>>()))
{
    m->prepared = std::move(prepared);
}

ReportPreparation::~ReportPreparation() = default;

bool ReportPreparation::prepare(int pages)
{
    return !m->layout || m->layout->advance(pages);
}

bool ReportPreparation::finished() const
{
    return !m->layout || m->layout->finished();
}

const PreparedReport& ReportPreparation::report() const
{
    return m->layout ? m->layout->report() : m->prepared;
}

int ReportPreparation::readyPages() const
{
    if (m->layout && m->layout->needsPageCount() && !m->layout->finished())
        return 0;
    return int(report().pages.size());
}

double ReportPreparation::progress() const
{
    return m->layout ? m->layout->progress() : 1;
}

PreparedReport ReportPreparation::takeReport()
{
    while (!prepare(std::numeric_limits<int>::max())) {
    }
    return std::move(m->layout ? m->layout->report() : m->prepared);
}

PreparedReport prepareReport(const ReportTemplate& report, const ReportDatasets& datasets)
{
    Layout layout(report, datasets);
    while (!layout.advance(std::numeric_limits<int>::max())) {
    }
    return std::move(layout.report());
}

} // namespace dukkano::report
