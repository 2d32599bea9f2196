/*
 * Implements the shared test helpers. The scripted dialogs append each box's text and caption to
 * `shown` and `captions`, then take the oldest queued answer. The clock and screen overrides set a
 * global value in their constructor and put back the null value in their destructor. TempShop
 * points the settings folder into its temporary directory, opens the database there, and inserts
 * rows straight through prepared statements. The keyboard helpers send one key event per
 * character, and scanBarcodes runs the external zbarimg program on a saved copy of a picture.
 */
#include "TestSupport.h"

#include "Clock.h"
#include "DataGrid.h"
#include "Screen.h"
#include "SettingsKey.h"

#include <QApplication>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QClipboard>
#include <QLineEdit>
#include <QWidget>
#include <sqlite3.h>

using namespace Qt::Literals::StringLiterals;

namespace dukkano::test {

// While this object lives, the program's dialog calls reach it. The destructor sets the hook to
// nullptr rather than to any earlier dialogs object.
ScriptedDialogs::ScriptedDialogs() { setDialogs(this); }
ScriptedDialogs::~ScriptedDialogs() { setDialogs(nullptr); }

ClockOverride::ClockOverride(const QDateTime& moment) { Clock::set(moment); }
// A null QDateTime ends the override, so the real clock is used again.
ClockOverride::~ClockOverride() { Clock::set(QDateTime()); }

ScreenOverride::ScreenOverride(int width) { Screen::setWidth(width); }
// A width of 0 ends the override, like the null date above.
ScreenOverride::~ScreenOverride() { Screen::setWidth(0); }

void ScriptedDialogs::message(const QString& text, const QString& caption)
{
    shown << text;
    captions << caption;
}

bool ScriptedDialogs::question(const QString& text, const QString& caption, QuestionButtons)
{
    shown << text;
    captions << caption;
    // With no queued answer, qFail records the test as failed but this function still returns. It
    // answers No.
    if (m_answers.empty()) {
        QTest::qFail(qPrintable(u"unexpected question: "_s + text), __FILE__, __LINE__);
        return false;
    }
    const bool yes = m_answers.front();
    m_answers.pop_front();
    return yes;
}

std::optional<QString> ScriptedDialogs::input(const QString& caption, const QString& prompt,
                                              const QString&)
{
    shown << prompt;
    captions << caption;
    if (m_inputs.empty()) {
        QTest::qFail(qPrintable(u"unexpected input box: "_s + prompt), __FILE__, __LINE__);
        return std::nullopt;
    }
    // A queued std::nullopt stands for a cancelled box. For example, answerInput(std::nullopt)
    // yields cancel, and answerInput(u"5"_s) yields "5".
    const bool confirmed = m_inputs.front().has_value();
    const QString text = m_inputs.front().value_or(QString());
    m_inputs.pop_front();
    return confirmed ? std::optional<QString>(text) : std::nullopt;
}

std::optional<QString> ScriptedDialogs::openFileName(const QString& caption, const QString& start,
                                                     const QString& filter)
{
    return chosenFile(caption, start, filter);
}

std::optional<QString> ScriptedDialogs::saveFileName(const QString& caption, const QString& start,
                                                     const QString& filter)
{
    return chosenFile(caption, start, filter);
}

// Open and save choosers share the one `m_files` queue, so answerFile calls must follow the order
// in which choosers of either kind appear. The caption also goes to `shown`, so last() reports it.
std::optional<QString> ScriptedDialogs::chosenFile(const QString& caption, const QString& start,
                                                   const QString& filter)
{
    shown << caption;
    captions << caption;
    fileStart = start;
    fileFilter = filter;
    if (m_files.empty()) {
        QTest::qFail(qPrintable(u"unexpected file chooser: "_s + caption), __FILE__, __LINE__);
        return std::nullopt;
    }
    const bool chosen = m_files.front().has_value();
    const QString fileName = m_files.front().value_or(QString());
    m_files.pop_front();
    return chosen ? std::optional<QString>(fileName) : std::nullopt;
}

// The settings folder is set before the database is opened in the same temporary directory.
TempShop::TempShop()
{
    SettingsKey::setFolder(m_dir.filePath(u"settings"_s));
    m_db = std::make_unique<Veritabani>(databasePath());
}

TempShop::~TempShop()
{
    // The database is closed first. The destructor body runs before the `m_dir` member is
    // destroyed, so the file is closed before the folder is deleted.
    m_db.reset();
    SettingsKey::setFolder(QString());
}

qint64 TempShop::addProduct(const QString& name, const QString& barcode, Money salePrice,
                            Money purchasePrice, qint64 stock, const QString& description)
{
    // The barcode goes into SeriNumarasi, and the sale price is bound to both BarkodFiyat2 (?6)
    // and BirimSatisFiyati (?7). KategoriNo is fixed at 1, UreticiNo at 0, and GrupAdi is empty.
    auto st = m_db->baglanti.prepare(u"INSERT INTO Urunler (UrunAdi, UrunAciklamasi, KategoriNo, UreticiNo, SeriNumarasi, "
        "StoktakiBirimMiktari, BirimAlisFiyati, BarkodFiyat2, BirimSatisFiyati, GrupAdi) "
        "VALUES (?, ?, 1, 0, ?, ?, ?, ?, ?, '')"_s);
    st.bind(1, name);
    st.bind(2, description);
    st.bind(3, barcode);
    st.bind(4, stock);
    st.bind(5, purchasePrice.units());
    st.bind(6, salePrice.units());
    st.bind(7, salePrice.units());
    st.step();
    return m_db->baglanti.lastInsertId();
}

qint64 TempShop::addCustomer(const QString& name, const QString& fatherName)
{
    auto st = m_db->baglanti.prepare(
        u"INSERT INTO Musteriler (AdiSoyadi, BabaAdi) VALUES (?, ?)"_s);
    st.bind(1, name);
    st.bind(2, fatherName);
    st.step();
    return m_db->baglanti.lastInsertId();
}

QVariant TempShop::scalar(const QString& sql, const QVariantList& values)
{
    // Values bind to the ? marks from 1 upward. For example, values {5, "x"} fill ?1 with 5 and ?2
    // with "x".
    auto st = m_db->baglanti.prepare(sql);
    for (int i = 0; i < values.size(); ++i)
        st.bind(i + 1, values[i]);
    const QVariant value = st.step() ? st.column(0) : QVariant();
    // Only one row is read, so the statement is reset instead of being left part-way through its
    // result.
    st.reset();
    return value;
}

qint64 TempShop::count(const QString& table)
{
    // The table name is spliced into the text because SQLite cannot bind a table name as a
    // parameter.
    return scalar(u"SELECT count(*) FROM %1"_s.arg(table)).toLongLong();
}

QStringList TempShop::firstColumn(const QString& sql)
{
    auto st = m_db->baglanti.prepare(sql);
    QStringList texts;
    while (st.step())
        texts << st.column(0).toString();
    return texts;
}

QStringList busyStatements(Database& db)
{
    QStringList busy;
    // sqlite3_next_stmt walks every statement prepared on the connection. sqlite3_stmt_busy is
    // true for one that has been stepped but is neither finished nor reset.
    for (sqlite3_stmt* st = sqlite3_next_stmt(db.handle(), nullptr); st; st = sqlite3_next_stmt(db.handle(), st))
        if (sqlite3_stmt_busy(st))
            busy << QString::fromUtf8(sqlite3_sql(st));
    return busy;
}

qint64 addGroup(Veritabani& db, const QString& name, Money kdvRate)
{
    auto st = db.baglanti.prepare(u"INSERT INTO Kategoriler (KategoriAdi, KategoriKDVorani) VALUES (?, ?)"_s);
    st.bind(1, name);
    st.bind(2, kdvRate.units());
    st.step();
    return db.baglanti.lastInsertId();
}

void typeText(QWidget* widget, const QString& text)
{
    // Each character goes as its own event, carrying Key_unknown with the character as its text,
    // so the widget receives the text whatever key it would come from.
    for (QChar ch : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

void play(QWidget* widget, const QString& keys)
{
    for (QChar ch : keys) {
        // For example, play(w, u"ab⌫c"_s) types a, b, Backspace, c, leaving "ac" in an empty line
        // edit.
        switch (ch.unicode()) {
        case u'⌫': QTest::keyClick(widget, Qt::Key_Backspace); break;
        case u'⌦': QTest::keyClick(widget, Qt::Key_Delete); break;
        case u'⇤': QTest::keyClick(widget, Qt::Key_Home); break;
        case u'←': QTest::keyClick(widget, Qt::Key_Left); break;
        case u'Ⓐ': QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier); break;
        default: typeText(widget, QString(ch));
        }
    }
}

void pasteText(QWidget* widget, const QString& text)
{
    // This replaces whatever the clipboard held before.
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(widget, Qt::Key_V, Qt::ControlModifier);
}

QLineEdit* typeIntoCell(DataGrid* grid, int row, int column, const QString& text)
{
    grid->setFocus();
    const QModelIndex cell = grid->model()->index(row, column);
    grid->setCurrentIndex(cell);
    grid->edit(cell);
    // The open editor is found as the focused widget. If edit() opened nothing, or opened
    // something other than a QLineEdit, the result is nullptr.
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (!editor)
        return nullptr;
    // Selecting all and then pressing Backspace empties the cell, so the typed text replaces the
    // old value.
    editor->selectAll();
    QTest::keyClick(editor, Qt::Key_Backspace);
    typeText(editor, text);
    return editor;
}

QString scanBarcodes(const QImage& picture)
{
    const QString zbarimg = QStandardPaths::findExecutable(u"zbarimg"_s);
    if (zbarimg.isEmpty())
        return QString();
    QTemporaryDir dir;
    const QString png = dir.filePath(u"barkod.png"_s);
    // A failed save returns a non-empty marker rather than empty text, so the caller does not
    // mistake it for a missing zbarimg and skip.
    if (!picture.save(png))
        return u"<resim kaydedilemedi>"_s;
    QProcess p;
    p.start(zbarimg, {u"--quiet"_s, png});
    // The temporary folder holding the PNG is removed only when `dir` leaves scope, after zbarimg
    // has finished.
    p.waitForFinished();
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

} // namespace dukkano::test
