// The grid model and the data-aware grid: formatted text, edits written through the object,
// a row stored when the grid leaves it, the current row followed both ways, insert and delete.
#include "DataGrid.h"
#include "TestSupport.h"

#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

using namespace dukkano;
using namespace dukkano::test;

namespace {

QVector<GridColumn> groupColumns()
{
    // The tests depend on this column order. Column 0 is read-only, column 1 holds text, and
    // column 2 takes only numbers.
    GridColumn number(u"KategoriNo"_s, u"Grup No"_s, Qt::AlignCenter);
    number.readOnly = true;
    GridColumn name(u"KategoriAdi"_s, u"Grup Adı"_s);
    GridColumn rate(u"KategoriKDVorani"_s, u"KDV"_s, Qt::AlignRight | Qt::AlignVCenter);
    rate.entry = GridEntry::Number;
    return {number, name, rate};
}

// Each name is appended and posted as its own row, all with the rate "18". The object is left in
// Browse, standing on the last row appended.
void addGroups(Dataset& groups, const QStringList& names)
{
    for (const QString& name : names) {
        groups.append();
        groups.setValue(u"KategoriAdi"_s, name);
        groups.setValue(u"KategoriKDVorani"_s, u"18"_s);
        groups.post();
    }
}

// Reads the table itself, not the object's buffer, so it shows only rows already posted. The rows
// come in group-number order.
QStringList storedNames(TempShop& shop)
{
    return shop.firstColumn(u"SELECT KategoriAdi FROM Kategoriler ORDER BY KategoriNo"_s);
}

// A window with the grid over the shop's groups, and a field to leave the grid for.
struct GroupWindow {
    // The members are built in the order they are declared, so window must stay declared before
    // the three pointers, whose initializers make it their parent. The model is made before the
    // grid, so as a child it is also destroyed before the grid.
    explicit GroupWindow(Dataset& groups)
        : model(new DatasetModel(groups, groupColumns(), &window))
        , grid(new DataGrid(&window))
        , elsewhere(new QLineEdit(&window))
    {
        grid->setDatasetModel(model);
        elsewhere->move(0, 300);
        window.resize(500, 400);
        window.show();
        // Focus events reach widgets only in the active window. The grid stores a row when it
        // loses the focus, so the tests wait for the window to become active before they move the
        // focus.
        QApplication::setActiveWindow(&window);
    }

    // Makes the cell current and opens its editor. It returns null if no line edit took the focus,
    // for example on a read-only cell, and callers check for that. The editor is left open, so the
    // edit is committed only when the focus moves.
    QLineEdit* typeInto(int row, int column, const QString& text)
    {
        grid->setFocus();
        const QModelIndex cell = model->index(row, column);
        grid->setCurrentIndex(cell);
        grid->edit(cell);
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        if (editor) {
            // The selection makes typed text replace the cell's text. With empty text, the old
            // text stays selected and is ready to be pasted over.
            editor->selectAll();
            typeText(editor, text);
        }
        return editor;
    }

    QWidget window;
    // The three pointers do not own their widgets; the window owns them as its children.
    DatasetModel* model;
    DataGrid* grid;
    QLineEdit* elsewhere;
};

} // namespace

class TestDataGrid : public QObject {
    Q_OBJECT

private slots:
    // Runs before every test, so the money row's expected text does not depend on a currency set
    // by an earlier test.
    void init() { setCurrencyText(u"TL "_s); }

    void cellText_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("moneyDisplay");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("edit");

        // The value is stored as 1234,5. Only the display role adds grouping, two decimals and the
        // currency; the edit role shows the plain number in both money rows.
        QTest::newRow("money marked for money display") << "ToplamTutar" << true << "1.234,50 TL" << "1234,5";
        QTest::newRow("money shown as a plain number") << "ToplamTutar" << false << "1234,5" << "1234,5";
        QTest::newRow("day") << "SatisTarihi" << false << "09.12.2026" << "09.12.2026";
        QTest::newRow("integer") << "MusteriNo" << false << "42" << "42";
        // SatisSaati is never set on the row, so both roles give an empty string.
        QTest::newRow("never written") << "SatisSaati" << false << "" << "";
    }

    void cellText()
    {
        QFETCH(QString, field);
        QFETCH(bool, moneyDisplay);
        TempShop shop;
        Dataset& sales = shop.db().tableSatislar;
        sales.append();
        // Set as text with a thousands separator. The edit role later reads back "1234,5", so the
        // text was parsed into a number.
        sales.setValue(u"ToplamTutar"_s, u"1.234,5"_s);
        sales.setValue(u"SatisTarihi"_s, QDate(2026, 12, 9));
        sales.setValue(u"MusteriNo"_s, 42);
        sales.post();
        // The field serves as both name and title, which is why the header is compared with the
        // field.
        GridColumn column(field, field, Qt::AlignRight);
        column.moneyDisplay = moneyDisplay;
        DatasetModel model(sales, {column});

        const QModelIndex cell = model.index(0, 0);
        QTEST(model.data(cell, Qt::DisplayRole).toString(), "display");
        QTEST(model.data(cell, Qt::EditRole).toString(), "edit");
        QCOMPARE(model.data(cell, Qt::TextAlignmentRole).value<Qt::Alignment>(), Qt::Alignment(Qt::AlignRight));
        QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), field);
    }

    void editableFlags()
    {
        TempShop shop;
        Dataset& groups = shop.db().tableKategoriler;
        addGroups(groups, {u"Gıda"_s});
        DatasetModel model(groups, groupColumns());
        QVERIFY(!(model.flags(model.index(0, 0)) & Qt::ItemIsEditable));
        QVERIFY(model.flags(model.index(0, 1)) & Qt::ItemIsEditable);
        // A cell stops being editable in three separate ways: a read-only column, a read-only
        // model, or a read-only object.
        model.setReadOnly(true);
        QVERIFY(!(model.flags(model.index(0, 1)) & Qt::ItemIsEditable));
        // The model is made editable again so that the last check depends only on the object's own
        // flag.
        model.setReadOnly(false);
        groups.setReadOnly(true);
        QVERIFY(!(model.flags(model.index(0, 1)) & Qt::ItemIsEditable));
    }

    // The model follows the object: appends, edits, deletes and re-filtering.
    void modelFollowsTheObject()
    {
        TempShop shop;
        Dataset& groups = shop.db().tableKategoriler;
        DatasetModel model(groups, groupColumns());
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);

        addGroups(groups, {u"Gıda"_s, u"Temizlik"_s});
        // Each append and post adds one row, so two groups give two rowsInserted signals.
        QCOMPARE(inserted.count(), 2);
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(model.data(model.index(1, 1)).toString(), u"Temizlik"_s);
        QVERIFY(changed.count() > 0);

        // Removes the current row, which is the last one appended.
        groups.remove();
        QCOMPARE(removed.count(), 1);
        QCOMPARE(model.rowCount(), 1);

        // No group has this name. Re-filtering resets the model rather than removing rows one at a
        // time.
        groups.setFilter(u"[KategoriAdi]='Yok'"_s);
        groups.setFiltered(true);
        QVERIFY(reset.count() > 0);
        QCOMPARE(model.rowCount(), 0);
    }

    // An edit stays in the object's buffer while the grid is on the row, and is stored when
    // the grid moves to another row or loses the focus.
    void rowStoredWhenTheGridLeavesIt_data()
    {
        QTest::addColumn<bool>("byFocus");
        QTest::newRow("another row") << false;
        QTest::newRow("another control") << true;
    }

    void rowStoredWhenTheGridLeavesIt()
    {
        QFETCH(bool, byFocus);
        TempShop shop;
        Dataset& groups = shop.db().tableKategoriler;
        addGroups(groups, {u"Gıda"_s, u"Temizlik"_s});
        GroupWindow w(groups);
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        QSignalSpy exited(w.grid, &DataGrid::exited);

        QVERIFY(w.typeInto(0, 1, u"Şarküteri"_s));
        // Moving the focus back into the grid commits the editor into the object's buffer only.
        // The object stays in Edit, the table still holds the old name, and the model already
        // shows the new one.
        w.grid->setFocus();  // the editor commits; the grid keeps the row
        QCOMPARE(groups.state(), Dataset::State::Edit);
        QCOMPARE(storedNames(shop).value(0), u"Gıda"_s);
        QCOMPARE(w.model->data(w.model->index(0, 1)).toString(), u"Şarküteri"_s);

        // Either way of leaving the row posts it.
        if (byFocus)
            w.elsewhere->setFocus();
        else
            w.grid->setCurrentIndex(w.model->index(1, 1));

        QCOMPARE(groups.state(), Dataset::State::Browse);
        QCOMPARE(storedNames(shop), QStringList({"Şarküteri", "Temizlik"}));
        // Only losing the focus emits exited; a change of row does not.
        QCOMPARE(exited.count(), byFocus ? 1 : 0);
    }

    // A number cell's editor takes a paste by the rule it takes typed keys by; a text cell takes
    // any paste. The paste goes over the cell's selected text "18".
    void cellEditorPaste_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("text");
        QTest::newRow("number: a rate") << 2 << "18,5" << "18,5";
        QTest::newRow("number: letters refused whole") << 2 << "%18 KDV" << "18";
        QTest::newRow("number: two commas refused whole") << 2 << "1,8,5" << "18";
        QTest::newRow("text: anything") << 1 << "%18 KDV" << "%18 KDV";
    }

    void cellEditorPaste()
    {
        QFETCH(int, column);
        QFETCH(QString, pasted);
        TempShop shop;
        Dataset& groups = shop.db().tableKategoriler;
        // The group's name is "18", like its rate, so the editor opened on either column selects
        // "18".
        addGroups(groups, {u"18"_s});
        GroupWindow w(groups);
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        QLineEdit* editor = w.typeInto(0, column, QString());
        QVERIFY(editor);
        QCOMPARE(editor->selectedText(), u"18"_s);

        // The paste replaces the selection. A refused paste leaves the whole "18" in place, rather
        // than a filtered part of the paste.
        pasteText(editor, pasted);
        QTEST(editor->text(), "text");
    }

    void refusedTextChangesNothing()
    {
        TempShop shop;
        // Messages are recorded in dialogs.shown instead of being shown.
        ScriptedDialogs dialogs;
        Dataset& groups = shop.db().tableKategoriler;
        addGroups(groups, {u"Gıda"_s});
        DatasetModel model(groups, groupColumns());

        // The text is not a number. The model refuses it with one message that quotes the text,
        // starts no edit and keeps the old value.
        QVERIFY(!model.setData(model.index(0, 2), u"on sekiz"_s));
        QCOMPARE(dialogs.shown.size(), 1);
        QVERIFY(dialogs.last().contains(u"on sekiz"_s));
        QCOMPARE(groups.state(), Dataset::State::Browse);
        QCOMPARE(model.data(model.index(0, 2)).toString(), u"18"_s);
    }

    void columnCheckRefusesFirst()
    {
        TempShop shop;
        ScriptedDialogs dialogs;
        Dataset& groups = shop.db().tableKategoriler;
        addGroups(groups, {u"Gıda"_s});
        QVector<GridColumn> columns = groupColumns();
        // The check returns a message to refuse the text, or an empty string to accept it. An
        // empty name is refused before anything is written.
        columns[1].check = [](const QString& text) {
            return text.isEmpty() ? u"Grup adı boş olamaz."_s : QString();
        };
        DatasetModel model(groups, columns);
        QSignalSpy edited(&model, &DatasetModel::fieldEdited);

        QVERIFY(!model.setData(model.index(0, 1), QString()));
        QCOMPARE(dialogs.shown, QStringList{"Grup adı boş olamaz."});
        QVERIFY(model.setData(model.index(0, 1), u"Manav"_s));
        // The refused edit emitted nothing, so only the accepted one counts.
        QCOMPARE(edited.count(), 1);
        QCOMPARE(groups.text(u"KategoriAdi"_s), u"Manav"_s);
    }

    void currentRowFollowedBothWays()
    {
        TempShop shop;
        Dataset& groups = shop.db().tableKategoriler;
        addGroups(groups, {u"A"_s, u"B"_s, u"C"_s});
        GroupWindow w(groups);
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        QCOMPARE(w.grid->currentIndex().row(), 2);  // the object stands on the row appended last

        groups.first();
        QCOMPARE(w.grid->currentIndex().row(), 0);
        w.grid->setFocus();
        QTest::keyClick(w.grid, Qt::Key_Down);
        // Grid row 1 matches record number 2, so recNo counts from 1.
        QCOMPARE(groups.recNo(), 2);
        QCOMPARE(groups.text(u"KategoriAdi"_s), u"B"_s);
        // Deletes B. The grid stays on row 1, which now holds C.
        groups.remove();
        QCOMPARE(w.grid->currentIndex().row(), 1);
        QCOMPARE(w.model->data(w.grid->currentIndex().siblingAtColumn(1)).toString(), u"C"_s);
    }

    void insertKeys_data()
    {
        QTest::addColumn<bool>("allowed");
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("stored");

        const QStringList two{"A", "B"};
        QTest::newRow("Insert, typed, stored") << true << Qt::Key_Insert << "Yeni" << QStringList{"A", "B", "Yeni"};
        // When inserting is allowed, Down on the last row appends a new row.
        QTest::newRow("Down past the end, typed, stored") << true << Qt::Key_Down << "Yeni"
                                                          << QStringList{"A", "B", "Yeni"};
        // A new row left with nothing typed is dropped when the grid loses the focus, rather than
        // posted.
        QTest::newRow("a new row left untouched is dropped") << true << Qt::Key_Insert << "" << two;
        QTest::newRow("not allowed: Insert adds nothing") << false << Qt::Key_Insert << "" << two;
        QTest::newRow("not allowed: Down adds nothing") << false << Qt::Key_Down << "" << two;
    }

    void insertKeys()
    {
        QFETCH(bool, allowed);
        QFETCH(Qt::Key, key);
        QFETCH(QString, typed);
        TempShop shop;
        Dataset& groups = shop.db().tableKategoriler;
        addGroups(groups, {u"A"_s, u"B"_s});
        GroupWindow w(groups);
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        w.grid->setInsertAllowed(allowed);
        w.grid->setFocus();

        QTest::keyClick(w.grid, key);
        // The new row is the last one.
        if (!typed.isEmpty())
            QVERIFY(w.typeInto(w.model->rowCount() - 1, 1, typed));
        w.elsewhere->setFocus();

        QTEST(storedNames(shop), "stored");
        // The dropped row has also gone from the model, not just from the table.
        QCOMPARE(w.model->rowCount(), storedNames(shop).size());
        QCOMPARE(groups.state(), Dataset::State::Browse);
    }

    void deleteKeyAsksTheWindow_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("Yes deletes") << true;
        QTest::newRow("No keeps") << false;
    }

    void deleteKeyAsksTheWindow()
    {
        QFETCH(bool, yes);
        TempShop shop;
        ScriptedDialogs dialogs;
        Dataset& groups = shop.db().tableKategoriler;
        addGroups(groups, {u"A"_s, u"B"_s});
        GroupWindow w(groups);
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        // The grid only signals the request; this handler asks the question and removes the row.
        QObject::connect(w.grid, &DataGrid::deleteRequested, w.grid,
                         [&] { w.grid->removeCurrentRow(u"Silinsin mi?"_s, u"Dukkano"_s); });
        w.grid->setFocus();
        // Row 0 is current, so A is the row that goes if the answer is yes.
        w.grid->setCurrentIndex(w.model->index(0, 1));

        // Sets the answer the next question will get.
        dialogs.answerQuestion(yes);
        QTest::keyClick(w.grid, Qt::Key_Delete);  // a plain Delete does nothing
        QTest::keyClick(w.grid, Qt::Key_Delete, Qt::ControlModifier);

        // Only the Ctrl+Delete press asked; the plain Delete press showed nothing.
        QCOMPARE(dialogs.shown, QStringList{"Silinsin mi?"});
        QCOMPARE(storedNames(shop), yes ? QStringList{"B"} : QStringList({"A", "B"}));
        QCOMPARE(w.model->rowCount(), yes ? 1 : 2);
    }

    // A window may destroy its object before its grid.
    void objectGoneBeforeTheGrid()
    {
        TempShop shop;
        // Made on the heap over the shop's connection so the test can destroy it while the grid
        // still shows it.
        auto* groups = new Dataset(shop.db().baglanti, u"Kategoriler"_s);
        groups->open();
        addGroups(*groups, {u"A"_s});
        GroupWindow w(*groups);
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        // Leaves an open editor holding "B" over an object that is about to be destroyed.
        QVERIFY(w.typeInto(0, 1, u"B"_s));
        delete groups;
        // The focus change would normally commit and store the edit. Here the model has lost its
        // object, so it reports no rows and refuses writes.
        w.elsewhere->setFocus();
        QCOMPARE(w.model->rowCount(), 0);
        QVERIFY(!w.model->setData(w.model->index(0, 1), u"C"_s));
    }

    // Children die in the order they were made, so a window's model may go before its grid;
    // the grid then follows the object no more.
    void modelGoneBeforeTheGrid()
    {
        TempShop shop;
        Dataset& groups = shop.db().tableKategoriler;
        addGroups(groups, {u"A"_s, u"B"_s});
        GroupWindow w(groups);
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        w.grid->setFocus();
        // The grid loses its model while it has the focus, and the object is then moved.
        delete w.model;
        groups.first();
        groups.next();
        w.elsewhere->setFocus();
        // The grid has let go of the object and has no current cell, so the moves above did not
        // reach it.
        QCOMPARE(w.grid->dataset(), nullptr);
        QVERIFY(!w.grid->currentIndex().isValid());
    }
};

DUKKANO_TEST_MAIN(TestDataGrid)

#include "test_datagrid.moc"
