/*
 * Keeps a cursor over one SQLite table, named directly or given as a simple SELECT over that
 * table. Opening records the table's largest key as a snapshot bound and positions on the first
 * row. A position is a current key plus, once it is needed, a list of every visible key. That list
 * is built for a non-key order, for stepping, or when row signals have listeners, and rows are
 * read by key in pages and cached. Edits collect in a buffer while the state is Edit or Insert,
 * and post writes only the changed fields. Filter changes post any pending edit and then rebuild
 * the visible rows.
 */
#include "Dataset.h"

#include <QLocale>
#include <QMetaMethod>
#include <QRegularExpression>
#include <algorithm>
#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

namespace dukkano {
namespace {

// pageSize is the number of keys read in one fetch. Once the cache holds more than cacheLimit
// rows, it is emptied whole at the next page fetch.
constexpr int pageSize = 64;
constexpr int cacheLimit = 4096;

QString quoted(const QString& name) { return QLatin1Char('"') + name + QLatin1Char('"'); }

// A logic_error reports misuse by the program; problems with the data itself are thrown as
// DataError.
[[noreturn]] void misuse(const QString& what)
{
    throw std::logic_error(what.toStdString());
}


// An order by plain columns that begin an index is carried on to the index's other columns,
// so that SQLite walks the index instead of sorting every row; rows equal in the given
// columns then keep one fixed order.
QString alongIndex(const QString& orderBy, const TableInfo& table)
{
    // Suppose the order is "Ad" and an index runs (Ad, Soyad, Kimlik). The order becomes "Ad",
    // "Soyad", "Kimlik". Any part that is empty or holds a space, such as "Ad DESC", leaves the
    // text unchanged. An index counts only when it is longer than the given columns, and the first
    // matching index wins. Names are compared without regard to case.
    QStringList columns;
    for (const QString& part : orderBy.split(QLatin1Char(','))) {
        const QString name = part.trimmed().remove(QLatin1Char('"'));
        if (name.isEmpty() || name.contains(QLatin1Char(' ')))
            return orderBy;
        columns << name;
    }
    for (const QStringList& index : table.indexes) {
        if (index.size() <= columns.size())
            continue;
        const bool leads = std::equal(columns.begin(), columns.end(), index.begin(), [](const QString& a, const QString& b) {
            return a.compare(b, Qt::CaseInsensitive) == 0;
        });
        if (leads) {
            QStringList all;
            for (const QString& c : index)
                all << quoted(c);
            return all.join(u", "_s);
        }
    }
    return orderBy;
}

} // namespace

// A source text taken apart: a table name alone, or one SELECT over one table. Each distinct
// text is parsed once; the list windows' searches switch between a few texts on every key.
struct Dataset::Source {
    QString table;
    QStringList columns;  // empty: every column
    QString where;
    QString orderBy;

    static const Source& of(const QString& text);
};

const Dataset::Source& Dataset::Source::of(const QString& text)
{
    // Entries are added and never removed, one for each distinct text ever passed.
    static QHash<QString, Source> parsed;
    if (auto it = parsed.constFind(text); it != parsed.constEnd())
        return *it;
    // The lazy groups let the WHERE text stop where ORDER BY begins. The text select Ad, Fiyat
    // from Urunler where Stok > 0 order by Ad gives the table Urunler, the columns Ad and Fiyat,
    // the where Stok > 0 and the order Ad.
    static const QRegularExpression shape(
        uR"re(^\s*select\s+(.+?)\s+from\s+"?(\w+)"?(?:\s+where\s+(.+?))?(?:\s+order\s+by\s+(.+?))?\s*;?\s*$)re"_s,
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    const auto m = shape.match(text);
    Source source;
    // Text that is not a SELECT is taken as a bare table name, such as Urunler. Any such text that
    // still holds a space is refused.
    if (!m.hasMatch()) {
        if (text.trimmed().contains(QLatin1Char(' ')))
            throw DataError(u"Sorgu anlaşılamadı: %1"_s.arg(text));
        source.table = text.trimmed();
    } else {
        source.table = m.captured(2);
        source.where = m.captured(3).trimmed();
        source.orderBy = m.captured(4).trimmed();
        // A "*" leaves the column list empty, which means every column.
        if (const QString columns = m.captured(1).trimmed(); columns != QLatin1String("*"))
            for (const QString& c : columns.split(QLatin1Char(',')))
                source.columns << c.trimmed();
    }
    return *parsed.insert(text, source);
}

Dataset::Dataset(Database& db, const QString& source, QObject* parent)
    : QObject(parent), m_db(db)
{
    setSql(source);
}

Dataset::~Dataset() = default;

// The filter text and the filtered flag survive a change of source; the fields, columns, where,
// order and bound values are rebuilt.
void Dataset::setSql(const QString& select)
{
    if (isOpen())
        close();
    m_source = select;
    m_fields.clear();
    m_tableColumn.clear();
    m_baseWhere.clear();
    m_orderBy.clear();
    m_params.clear();

    const Source& source = Source::of(select);
    m_table = m_db.table(source.table);
    m_baseWhere = source.where;
    m_orderBy = alongIndex(source.orderBy, m_table);

    // No column list means every field of the table, in table order.
    if (source.columns.isEmpty()) {
        for (int i = 0; i < m_table.fields.size(); ++i)
            m_tableColumn << i;
    } else {
        for (const QString& c : source.columns) {
            const int i = m_table.indexOf(c.trimmed().remove(QLatin1Char('"')));
            if (i < 0)
                throw DataError(u"%1 tablosunda %2 alanı yok."_s.arg(m_table.name, c.trimmed()));
            m_tableColumn << i;
        }
        // The key column is added when the SELECT leaves it out, because positions, page reads and
        // writes all go by key. For example, select Ad from Urunler reads Ad and the key.
        if (!m_tableColumn.contains(m_table.keyIndex))
            m_tableColumn << m_table.keyIndex;
    }
    QStringList names;
    for (int i : m_tableColumn) {
        m_fields << m_table.fields[i];
        names << quoted(m_table.fields[i].name);
    }
    // fetchRow and fetchPage both read this column list, so their row vectors line up with
    // m_fields.
    m_columnList = names.join(u", "_s);
}

void Dataset::bindValue(const QString& name, const QVariant& value)
{
    // "id" and ":id" fill the same slot. Every query bindWhere prepares receives these values.
    m_params.insert(name.startsWith(QLatin1Char(':')) ? name : QLatin1Char(':') + name, value);
}

int Dataset::fieldIndex(const QString& field) const
{
    // The search runs over the dataset's own columns, not the table's, and ignores case; the first
    // match wins.
    for (int i = 0; i < m_fields.size(); ++i)
        if (m_fields[i].name.compare(field, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

const FieldInfo& Dataset::field(const QString& name) const
{
    const int i = fieldIndex(name);
    if (i < 0)
        throw DataError(u"%1 içinde %2 alanı yok."_s.arg(m_table.name, name));
    return m_fields[i];
}

QString Dataset::keyField() const { return m_table.key().name; }
// With no ORDER BY the rows go in key order, which lets the ends and locate work without reading
// rows.
bool Dataset::keyOrdered() const { return m_orderBy.isEmpty(); }

// ---- opening and filtering

void Dataset::open()
{
    // A filter stored while the dataset was closed is parsed here; setFilter on a closed dataset
    // discards any earlier parse.
    if (isOpen())
        return;
    m_cache.clear();
    setState(State::Browse);
    if (m_filtered && !m_filterText.trimmed().isEmpty() && !m_filterExpr)
        m_filterExpr = FilterExpression::parse(m_filterText, m_table);
    showVisibleRows();
}

// After opening and every filter switch: the visible rows afresh, the first one current.
// The rows are those stored now; rows others add later stay out until the next switch, so
// that the count, the ends and the positions always describe one and the same set.
void Dataset::showVisibleRows()
{
    // The largest key becomes the bound that whereClause(true) adds as key <= :lastStoredKey. This
    // dataset's own inserts pass that bound only through m_ownKeys or m_keys.
    m_keys.reset();
    m_count.reset();
    m_ownKeys.clear();
    auto st = m_db.prepare(u"SELECT max(%1) FROM %2"_s.arg(quoted(keyField()), quoted(m_table.name)));
    st.step();
    m_lastStoredKey = st.columnInt(0);
    // Any other order needs every key listed up front; a key-ordered dataset lists its keys only
    // when they are needed.
    if (!keyOrdered())
        materialize();
    positionAtEdge(true);
    emit reset();
    emit afterScroll();
}

void Dataset::close()
{
    if (!isOpen())
        return;
    m_keys.reset();
    m_count.reset();
    m_ownKeys.clear();
    m_cache.clear();
    m_buffer.clear();
    clearPosition();
    setState(State::Closed);
    emit reset();
}

void Dataset::setFilter(const QString& text)
{
    // The same text does nothing, not even a refresh. When the dataset is closed or unfiltered,
    // the text is only stored, and parsing waits for open or setFiltered.
    if (text == m_filterText)
        return;
    if (!m_filtered || !isOpen()) {
        m_filterText = text;
        m_filterExpr.reset();
        return;
    }
    // The text is parsed before the pending edit is posted, so a bad filter throws while nothing
    // has changed. A blank text means no condition at all.
    auto expr = text.trimmed().isEmpty() ? std::optional<FilterExpression>()
                                         : FilterExpression::parse(text, m_table);
    post();
    m_filterText = text;
    m_filterExpr = std::move(expr);
    showVisibleRows();
}

void Dataset::setFiltered(bool on)
{
    if (on == m_filtered)
        return;
    // Here too the parse comes first, so a parse error leaves the state as it was; turning the
    // filter off leaves no expression.
    std::optional<FilterExpression> expr;
    if (on && !m_filterText.trimmed().isEmpty())
        expr = FilterExpression::parse(m_filterText, m_table);
    if (isOpen())
        post();  // a pending edit is stored, as on any move
    m_filtered = on;
    m_filterExpr = std::move(expr);
    if (isOpen())
        showVisibleRows();
}

// Without the filter, only the base WHERE is kept, so lookup sees every stored row that the SELECT
// allows. With it, a base of Stok > 0 gives WHERE (Stok > 0) AND "key" <= :lastStoredKey AND the
// filter's SQL.
QString Dataset::whereClause(bool withFilter) const
{
    QStringList parts;
    if (!m_baseWhere.isEmpty())
        parts << QLatin1Char('(') + m_baseWhere + QLatin1Char(')');
    if (withFilter)
        parts << quoted(keyField()) + u" <= :lastStoredKey"_s;
    if (withFilter && m_filtered && m_filterExpr)
        parts << m_filterExpr->sql(m_table);
    return parts.isEmpty() ? QString() : u" WHERE "_s + parts.join(u" AND "_s);
}

// The bindings follow whereClause's withFilter choice. The filter's comparison values are bound by
// position as :f0, :f1 and so on.
void Dataset::bindWhere(ScopedStatement& st, bool withFilter) const
{
    for (auto it = m_params.cbegin(); it != m_params.cend(); ++it)
        st.bind(it.key(), it.value());
    if (withFilter)
        st.bind(u":lastStoredKey"_s, m_lastStoredKey);
    if (withFilter && m_filtered && m_filterExpr) {
        const auto& cs = m_filterExpr->comparisons();
        for (int i = 0; i < cs.size(); ++i)
            st.bind(u":f%1"_s.arg(i), cs[i].value);
    }
}

// ---- positions

void Dataset::materialize()
{
    // The list is built once and then kept until showVisibleRows or close drops it.
    if (m_keys)
        return;
    // The key is added as the last sort column, so rows equal in the given order keep one fixed
    // order.
    const QString order = keyOrdered() ? quoted(keyField()) : m_orderBy + u", "_s + quoted(keyField());
    auto st = m_db.prepare(u"SELECT %1 FROM %2%3 ORDER BY %4"_s
                                     .arg(quoted(keyField()), quoted(m_table.name), whereClause(true), order));
    bindWhere(st, true);
    QVector<qint64> keys;
    while (st.step())
        keys.push_back(st.columnInt(0));
    // This dataset's own inserts go after every stored row, where positionAtEdge also puts them.
    keys += m_ownKeys;
    m_ownKeys.clear();
    m_keys = std::move(keys);
    m_count.reset();
    if (m_currentKey == 0) {
        m_index = -1;
        return;
    }
    // A key-ordered list is searched by halving; any other list is scanned. A current key that is
    // no longer listed moves to the next larger listed key, or to the last row. With keys [3, 7,
    // 9], a current key of 5 lands on index 1, and a current key of 12 lands on index 2.
    auto it = keyOrdered() ? std::lower_bound(m_keys->begin(), m_keys->end(), m_currentKey)
                           : std::find(m_keys->begin(), m_keys->end(), m_currentKey);
    if (it == m_keys->end() || *it != m_currentKey)
        moveToIndex(it == m_keys->end() ? int(m_keys->size()) - 1 : int(it - m_keys->begin()));
    else
        m_index = int(it - m_keys->begin());
}

// Row signals carry positions: when something listens to them, the keys are listed first.
bool Dataset::listRowsForWatchers()
{
    // The signal descriptions are looked up once, on first use, and shared by every dataset.
    static const QMetaMethod rowSignals[] = {QMetaMethod::fromSignal(&Dataset::rowInserted),
                                             QMetaMethod::fromSignal(&Dataset::rowRemoved),
                                             QMetaMethod::fromSignal(&Dataset::rowChanged)};
    const bool watched = std::any_of(std::begin(rowSignals), std::end(rowSignals),
                                     [this](const QMetaMethod& s) { return isSignalConnected(s); });
    if (watched)
        materialize();
    return watched;
}

// No current row, so both ends are reported as reached.
void Dataset::clearPosition()
{
    m_index = -1;
    m_currentKey = 0;
    m_eof = m_bof = true;
}

// The index is clamped into the list: 5 in a list of 3 keys gives 2. An empty or unbuilt list
// leaves no position.
void Dataset::moveToIndex(int index)
{
    if (!m_keys || m_keys->isEmpty()) {
        clearPosition();
        return;
    }
    m_index = std::clamp(index, 0, int(m_keys->size()) - 1);
    m_currentKey = (*m_keys)[m_index];
    m_eof = m_bof = false;
}

// With a list, the edge comes from the list. Without one, the last row is the newest own insert
// when there is one, and otherwise a single LIMIT 1 query finds the edge. An index of -1 means the
// position has no list index yet. Only m_bof follows atFirst; m_eof ends false whenever a row is
// current.
void Dataset::positionAtEdge(bool atFirst)
{
    if (m_keys) {
        moveToIndex(atFirst ? 0 : int(m_keys->size()) - 1);
    } else if (!atFirst && !m_ownKeys.isEmpty()) {
        m_currentKey = m_ownKeys.back();  // appended here, after every stored row
        m_index = -1;
        m_eof = m_bof = false;
    } else {
        // A key-ordered object finds its ends without listing every key.
        auto st = m_db.prepare(u"SELECT %1 FROM %2%3 ORDER BY %1 %4 LIMIT 1"_s
                                         .arg(quoted(keyField()), quoted(m_table.name), whereClause(true),
                                              atFirst ? u"ASC"_s : u"DESC"_s));
        bindWhere(st, true);
        const qint64 found = st.step() ? st.columnInt(0) : (m_ownKeys.isEmpty() ? 0 : m_ownKeys.front());
        if (found != 0) {
            m_currentKey = found;
            m_index = -1;
            m_eof = m_bof = false;
        } else {
            clearPosition();
        }
    }
    if (m_currentKey != 0)
        m_bof = atFirst;
}

void Dataset::requireOpen() const
{
    if (!isOpen())
        misuse(u"%1 kapalıyken kullanıldı."_s.arg(m_source));
}

void Dataset::first()
{
    requireOpen();
    // Like every move, this stores the pending edit first.
    if (m_state != State::Browse)
        post();
    positionAtEdge(true);
    emit afterScroll();
}

void Dataset::last()
{
    requireOpen();
    if (m_state != State::Browse)
        post();
    positionAtEdge(false);
    emit afterScroll();
}

void Dataset::next()
{
    requireOpen();
    if (m_state != State::Browse)
        post();
    // Stepping needs the list, which also resolves m_index from the current key. At the last row
    // only m_eof is set, and afterScroll is not emitted.
    materialize();
    if (m_index < 0 || m_index + 1 >= m_keys->size()) {
        m_eof = true;
        return;
    }
    moveToIndex(m_index + 1);
    emit afterScroll();
}

void Dataset::prior()
{
    requireOpen();
    if (m_state != State::Browse)
        post();
    materialize();
    // At the first row, or with no row, only m_bof is set.
    if (m_index <= 0) {
        m_bof = true;
        return;
    }
    moveToIndex(m_index - 1);
    emit afterScroll();
}

bool Dataset::isEmpty()
{
    // A pending insert counts as a row even before it is posted.
    return m_currentKey == 0 && m_state != State::Insert;
}

// A pending insert counts as one row. Without a list, the stored count is queried once and kept
// until reset, and own inserts are added to it. With 10 stored rows, 1 own insert and 1 pending
// insert, the result is 12.
int Dataset::recordCount()
{
    if (!isOpen())
        return 0;
    const int pending = m_state == State::Insert ? 1 : 0;
    if (m_keys)
        return int(m_keys->size()) + pending;
    if (!m_count) {
        auto st = m_db.prepare(u"SELECT count(*) FROM %1%2"_s.arg(quoted(m_table.name), whereClause(true)));
        bindWhere(st, true);
        st.step();
        m_count = int(st.columnInt(0));
    }
    return *m_count + int(m_ownKeys.size()) + pending;
}

int Dataset::currentRow()
{
    if (!isOpen())
        return -1;
    materialize();
    // The pending insert sits after every listed row.
    if (m_state == State::Insert)
        return int(m_keys->size());
    return m_index;
}

int Dataset::recNo() { return currentRow() + 1; }

// recNo starts at 1 and is clamped: 0 gives the first row, and 100 in 5 rows gives the fifth. An
// unchanged position emits nothing.
void Dataset::setRecNo(int recNo)
{
    requireOpen();
    if (m_state != State::Browse)
        post();
    materialize();
    if (m_keys->isEmpty())
        return;
    const int target = std::clamp(recNo - 1, 0, int(m_keys->size()) - 1);
    if (target == m_index)
        return;
    moveToIndex(target);
    emit afterScroll();
}

// ---- lookups

std::optional<QVariantMap> Dataset::lookup(const QString& fieldName, const QVariant& value,
                                           const QStringList& wanted) const
{
    // Fields are looked up in the table rather than among the dataset's columns, so a lookup may
    // ask for columns the SELECT leaves out. The search ignores the filter and the snapshot bound;
    // among matches the smallest key wins, and no match gives nullopt.
    const int i = m_table.indexOf(fieldName);
    if (i < 0)
        throw DataError(u"%1 tablosunda %2 alanı yok."_s.arg(m_table.name, fieldName));
    QStringList columns;
    QVector<int> indexes;
    for (const QString& w : wanted) {
        const int j = m_table.indexOf(w);
        if (j < 0)
            throw DataError(u"%1 tablosunda %2 alanı yok."_s.arg(m_table.name, w));
        indexes << j;
        columns << quoted(m_table.fields[j].name);
    }
    QString where = whereClause(false);
    where += (where.isEmpty() ? u" WHERE "_s : u" AND "_s)
             + quoted(m_table.fields[i].name) + u" = :lookup"_s;
    auto st = m_db.prepare(u"SELECT %1 FROM %2%3 ORDER BY %4 LIMIT 1"_s
                                     .arg(columns.join(u", "_s), quoted(m_table.name), where,
                                          quoted(keyField())));
    bindWhere(st, false);
    st.bind(u":lookup"_s, storedValue(m_table.fields[i], value));
    if (!st.step())
        return std::nullopt;
    QVariantMap result;
    for (int c = 0; c < indexes.size(); ++c)
        result.insert(m_table.fields[indexes[c]].name, typedValue(m_table.fields[indexes[c]], st.column(c)));
    return result;
}

// Only the dataset's own columns can be searched; field throws for any other name. The position
// moves, and afterScroll is emitted, only when the match is a different row.
bool Dataset::locate(const QString& fieldName, const QVariant& value)
{
    requireOpen();
    const FieldInfo& f = field(fieldName);
    const QVariant stored = storedValue(f, value);
    materialize();
    // A key in an object ordered by key is found among the listed keys without reading rows.
    if (f.type == FieldType::Key && keyOrdered()) {
        const qint64 key = stored.toLongLong();
        const auto it = std::lower_bound(m_keys->begin(), m_keys->end(), key);
        if (it == m_keys->end() || *it != key)
            return false;
        if (int(it - m_keys->begin()) != m_index) {
            moveToIndex(int(it - m_keys->begin()));
            emit afterScroll();
        }
        return true;
    }
    // Every other search reads the listed rows in order, page by page, and stops at the first row
    // whose typed value matches.
    for (int row = 0; row < m_keys->size(); ++row) {
        if (valueAt(row, fieldIndex(fieldName)) == typedValue(f, stored)) {
            if (row != m_index) {
                moveToIndex(row);
                emit afterScroll();
            }
            return true;
        }
    }
    return false;
}

// ---- rows

Dataset::Row Dataset::fetchRow(qint64 key)
{
    // A key that has no stored row gives a row of nulls of full width, so column indexes stay
    // valid.
    auto st = m_db.prepare(u"SELECT %1 FROM %2 WHERE %3 = ?"_s
                                     .arg(m_columnList, quoted(m_table.name), quoted(keyField())));
    st.bind(1, key);
    Row row(m_fields.size());
    if (st.step()) {
        for (int c = 0; c < m_fields.size(); ++c)
            row[c] = st.column(c);
    }
    return row;
}

// The cache is emptied before the page is added, so the rows just requested stay cached. With 150
// keys and index 130, 20 keys are bound.
void Dataset::fetchPage(int index)
{
    if (m_cache.size() > cacheLimit)
        m_cache.clear();
    QStringList marks;
    for (int i = 0; i < pageSize; ++i)
        marks << u"?"_s;
    auto st = m_db.prepare(u"SELECT %1 FROM %2 WHERE %3 IN (%4)"_s
                                     .arg(m_columnList, quoted(m_table.name), quoted(keyField()),
                                          marks.join(QLatin1Char(','))));
    const int end = std::min(index + pageSize, int(m_keys->size()));
    for (int i = index; i < end; ++i) {
        st.bind(i - index + 1, (*m_keys)[i]);
        // Each requested key first gets a null row, so a row deleted elsewhere reads empty and is
        // not fetched again.
        m_cache.insert((*m_keys)[i], Row(m_fields.size()));  // a row deleted elsewhere reads empty
    }
    // setSql guarantees the key is among the columns, so this index is never -1.
    const int keyColumn = m_tableColumn.indexOf(m_table.keyIndex);
    while (st.step()) {
        Row row(m_fields.size());
        for (int c = 0; c < m_fields.size(); ++c)
            row[c] = st.column(c);
        m_cache.insert(row[keyColumn].toLongLong(), row);
    }
}

// A cached row is returned at once. When the hint points at this key in the list, a whole page
// from that index is read; otherwise only the one row is read.
const Dataset::Row& Dataset::rowForKey(qint64 key, int indexHint)
{
    auto it = m_cache.constFind(key);
    if (it != m_cache.constEnd())
        return *it;
    if (m_keys && indexHint >= 0 && indexHint < m_keys->size() && (*m_keys)[indexHint] == key)
        fetchPage(indexHint);
    else
        m_cache.insert(key, fetchRow(key));
    return *m_cache.constFind(key);
}

// While a row is being edited or inserted, reads come from the buffer. With no current row, an
// empty row comes back, which readValue turns into a null value.
const Dataset::Row& Dataset::currentRowValues()
{
    static const Row none;
    if (m_state == State::Edit || m_state == State::Insert)
        return m_buffer;
    if (m_currentKey == 0)
        return none;
    return rowForKey(m_currentKey, m_index);
}

QVariant Dataset::valueAt(int row, int fieldIndex)
{
    if (!isOpen() || fieldIndex < 0 || fieldIndex >= m_fields.size())
        return QVariant();
    materialize();
    // The buffer stands in for the pending insert's row after the last listed row, or for the row
    // being edited.
    const bool bufferRow = (m_state == State::Insert && row == m_keys->size())
                           || (m_state == State::Edit && row == m_index);
    if (bufferRow)
        return typedValue(m_fields[fieldIndex], m_buffer[fieldIndex]);
    if (row < 0 || row >= m_keys->size())
        return QVariant();
    return typedValue(m_fields[fieldIndex], rowForKey((*m_keys)[row], row)[fieldIndex]);
}

// ---- field reads

QVariant Dataset::readValue(const QString& fieldName)
{
    // An unknown field throws even when the dataset is closed; a closed dataset reads null.
    const int i = fieldIndex(fieldName);
    if (i < 0)
        throw DataError(u"%1 içinde %2 alanı yok."_s.arg(m_table.name, fieldName));
    if (!isOpen())
        return QVariant();
    const Row& row = currentRowValues();
    return row.isEmpty() ? QVariant() : typedValue(m_fields[i], row[i]);
}

QVariant Dataset::value(const QString& fieldName) { return readValue(fieldName); }

QString Dataset::text(const QString& fieldName)
{
    return displayText(readValue(fieldName));
}

// Money and double values are rounded with qRound64, which rounds halves away from zero, so 12,50
// gives 13.
qint64 Dataset::number(const QString& fieldName)
{
    const QVariant v = readValue(fieldName);
    if (v.metaType() == QMetaType::fromType<Money>())
        return qRound64(v.value<Money>().toDouble());
    if (v.metaType().id() == QMetaType::Double)
        return qRound64(v.toDouble());
    return v.toLongLong();
}

double Dataset::real(const QString& fieldName)
{
    const QVariant v = readValue(fieldName);
    if (v.metaType() == QMetaType::fromType<Money>())
        return v.value<Money>().toDouble();
    return v.toDouble();
}

// Null gives zero, and text that does not parse as an amount also gives zero. A double goes
// through fromDouble, and any other value is taken as whole lira, so 12 gives 12 lira.
Money Dataset::money(const QString& fieldName)
{
    const QVariant v = readValue(fieldName);
    if (v.isNull())
        return Money();
    if (v.metaType() == QMetaType::fromType<Money>())
        return v.value<Money>();
    if (v.metaType().id() == QMetaType::QString)
        return Money::parse(v.toString()).value_or(Money());
    if (v.metaType().id() == QMetaType::Double)
        return Money::fromDouble(v.toDouble());
    return Money::fromLira(v.toLongLong());
}

QDate Dataset::date(const QString& fieldName) { return readValue(fieldName).toDate(); }
bool Dataset::flag(const QString& fieldName) { return readValue(fieldName).toBool(); }
bool Dataset::isNull(const QString& fieldName) { return readValue(fieldName).isNull(); }

// ---- editing

void Dataset::setState(State s)
{
    // stateChanged is emitted only on a real change.
    if (m_state == s)
        return;
    m_state = s;
    emit stateChanged();
}

void Dataset::requireEditing(const char* what) const
{
    if (m_readOnly)
        misuse(u"%1 salt okunur; %2 yapılamaz."_s.arg(m_source, QLatin1String(what)));
    requireOpen();
}

// The new buffer is all nulls with nothing marked changed, so posting it without any setValue
// inserts DEFAULT VALUES. Listeners hear of a row after the last listed one.
void Dataset::append()
{
    requireEditing("ekleme");
    if (m_state != State::Browse)
        post();
    m_buffer = Row(m_fields.size());
    m_changed = QVector<bool>(m_fields.size(), false);
    setState(State::Insert);
    if (listRowsForWatchers())
        emit rowInserted(int(m_keys->size()));
}

// While an edit or insert is pending, this does nothing. With no current row, it starts an insert
// instead.
void Dataset::edit()
{
    requireEditing("düzenleme");
    if (m_state != State::Browse)
        return;
    if (m_currentKey == 0)
        return append();
    m_buffer = rowForKey(m_currentKey, m_index);
    m_changed = QVector<bool>(m_fields.size(), false);
    setState(State::Edit);
}

// The value is stored in its stored form and marked changed, which is what makes writeBuffer
// include it.
void Dataset::setValue(const QString& fieldName, const QVariant& value)
{
    if (m_state != State::Edit && m_state != State::Insert)
        misuse(u"%1.%2 düzenleme kipi dışında yazıldı."_s.arg(m_table.name, fieldName));
    const int i = fieldIndex(fieldName);
    if (i < 0)
        throw DataError(u"%1 içinde %2 alanı yok."_s.arg(m_table.name, fieldName));
    if (m_fields[i].type == FieldType::Key)
        misuse(u"%1.%2 anahtar alanı yazılamaz."_s.arg(m_table.name, fieldName));
    m_buffer[i] = storedValue(m_fields[i], value);
    m_changed[i] = true;
    if (listRowsForWatchers())
        emit rowChanged(m_state == State::Insert ? int(m_keys->size()) : m_index);
}

// Only changed text fields are measured, by QString size in UTF-16 units. With a width of 50, a
// 51-character text is refused.
void Dataset::checkWidths() const
{
    for (int i = 0; i < m_fields.size(); ++i) {
        const FieldInfo& f = m_fields[i];
        if (!m_changed[i] || f.type != FieldType::Text)
            continue;
        const qsizetype length = m_buffer[i].toString().size();
        if (length > f.width)
            throw DataError(u"\"%1\" alanına en fazla %2 karakter yazılabilir; yazılan metin %3 karakter. Kayıt yapılmadı."_s
                                .arg(f.name).arg(f.width).arg(length));
    }
}

// Only changed fields are written. An insert takes its new key from lastInsertId, and an update
// with nothing changed sends no statement.
void Dataset::writeBuffer()
{
    QStringList names, marks;
    QVector<QVariant> values;
    for (int i = 0; i < m_fields.size(); ++i) {
        if (!m_changed[i])
            continue;
        names << quoted(m_fields[i].name);
        marks << u"?"_s;
        values << m_buffer[i];
    }
    if (m_state == State::Insert) {
        const QString sql = names.isEmpty()
            ? u"INSERT INTO %1 DEFAULT VALUES"_s.arg(quoted(m_table.name))
            : u"INSERT INTO %1 (%2) VALUES (%3)"_s
                  .arg(quoted(m_table.name), names.join(u", "_s), marks.join(u", "_s));
        auto st = m_db.prepare(sql);
        for (int i = 0; i < values.size(); ++i)
            st.bind(i + 1, values[i]);
        st.step();
        m_currentKey = m_db.lastInsertId();
        return;
    }
    if (names.isEmpty())
        return;
    QStringList sets;
    for (const QString& n : names)
        sets << n + u" = ?"_s;
    auto st = m_db.prepare(u"UPDATE %1 SET %2 WHERE %3 = ?"_s
                                     .arg(quoted(m_table.name), sets.join(u", "_s), quoted(keyField())));
    for (int i = 0; i < values.size(); ++i)
        st.bind(i + 1, values[i]);
    st.bind(int(values.size()) + 1, m_currentKey);
    st.step();
}

// Widths are checked before any write, so a text that is too long stores nothing. When the write
// throws, the previous key comes back and the state and buffer remain for another try. The cache
// entry is dropped so the next read fetches the stored row. A new key joins the list when one
// exists, and otherwise joins m_ownKeys.
void Dataset::post()
{
    if (m_state != State::Edit && m_state != State::Insert)
        return;
    emit beforePost();
    checkWidths();
    const bool inserting = m_state == State::Insert;
    const qint64 previousKey = m_currentKey;
    try {
        const NoDiskWait quick(m_db, !m_durable);
        writeBuffer();
    } catch (...) {
        m_currentKey = previousKey;
        throw;
    }
    m_cache.remove(m_currentKey);
    if (inserting && m_keys) {
        m_keys->push_back(m_currentKey);
        m_index = int(m_keys->size()) - 1;
    } else if (inserting) {
        m_ownKeys.push_back(m_currentKey);
        m_index = -1;
    }
    m_eof = m_bof = false;
    m_buffer.clear();
    setState(State::Browse);
    if (listRowsForWatchers())
        emit rowChanged(m_index);
    emit afterPost();
}

// Dropping the cached row makes the next read fetch it again; rowChanged is emitted only when a
// list exists.
void Dataset::reread()
{
    if (m_state != State::Browse || m_currentKey == 0)
        return;
    m_cache.remove(m_currentKey);
    if (m_keys)
        emit rowChanged(m_index);
}

void Dataset::reread(qint64 key)
{
    if (key == m_currentKey) {
        reread();
        return;
    }
    m_cache.remove(key);
    if (const int row = m_keys ? int(m_keys->indexOf(key)) : -1; row >= 0)
        emit rowChanged(row);
}

// Cancelling an insert announces its row, which sat after the last listed row, as removed, and
// emits afterScroll, since the current row is shown again. In browse state this does nothing.
void Dataset::cancel()
{
    if (m_state == State::Insert) {
        m_buffer.clear();
        setState(State::Browse);
        if (listRowsForWatchers())
            emit rowRemoved(int(m_keys->size()));
        emit afterScroll();
    } else if (m_state == State::Edit) {
        m_buffer.clear();
        setState(State::Browse);
        if (listRowsForWatchers())
            emit rowChanged(m_index);
    }
}

// A pending insert is only cancelled, and nothing is deleted. A pending edit is dropped and its
// stored row deleted. The list is built first so the removed row's index is known. Afterwards the
// position moves to the following row, to the new last row when the last was removed, or to no row
// when the list is empty.
void Dataset::remove()
{
    requireEditing("silme");
    if (m_state == State::Insert)
        return cancel();
    if (m_state == State::Edit)
        cancel();
    if (m_currentKey == 0)
        return;
    materialize();
    auto st = m_db.prepare(u"DELETE FROM %1 WHERE %2 = ?"_s.arg(quoted(m_table.name), quoted(keyField())));
    st.bind(1, m_currentKey);
    {
        const NoDiskWait quick(m_db, !m_durable);
        st.step();
    }
    m_cache.remove(m_currentKey);
    const int removed = m_index;
    m_keys->removeAt(removed);
    m_count.reset();
    emit rowRemoved(removed);
    moveToIndex(removed);
    emit afterScroll();
}

} // namespace dukkano
