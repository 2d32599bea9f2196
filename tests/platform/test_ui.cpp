// The user-interface seams: entry key filters, the error box of the application, the
// wide-screen shift.
#include "DataError.h"
#include "Guarded.h"
#include "KeyFilters.h"
#include "KeyedChoices.h"
#include "Screen.h"
#include "TestSupport.h"
#include "WideScreen.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

using namespace dukkano;
using dukkano::test::play;

namespace {

// Given out of order; namesakes "Su" with keys 5 and 3, in that order.
QVector<KeyedChoice> someChoices()
{
    // Two "Çay" entries differ only in their extra text, and "Kola (Kutu)" has brackets in the
    // name itself. The lookup tests use this to tell an entry's full text from a bare name.
    return {{5, u"Su"_s, {}}, {2, u"Çay"_s, u"Rize"_s}, {9, u"Kola (Kutu)"_s, {}}, {3, u"Su"_s, {}},
            {4, u"Cips"_s, {}}, {7, u"Çay"_s, u"Ankara"_s}};
}

// Maps a row's filter column to an installer. "number" gets the number filter, "signed" gets
// EntryRule::NumberKeepingSign, and any other string (the rows use "digits") gets the digits-only
// filter.
void installFilter(QLineEdit* edit, const QString& kind)
{
    if (kind == QLatin1String("number"))
        installNumberEntryFilter(edit);
    else if (kind == QLatin1String("signed"))
        installEntryRule(edit, EntryRule::NumberKeepingSign);
    else
        installDigitsOnlyFilter(edit);
}

} // namespace

class TestUi : public QObject {
    Q_OBJECT

private slots:

    // Each row gives the filter, the keys played into an empty field, and the text expected. The
    // symbols among the keys stand for the editing keys named in the row, such as ⌫ for backspace
    // and Ⓐ for Ctrl+A.
    void keyFilter_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("text");

        QTest::newRow("number: digits") << "number" << "0123456789" << "0123456789";
        QTest::newRow("number: one comma") << "number" << "12,50" << "12,50";
        // Only the first comma goes in. In "1,2,3" the second comma is dropped, but the digits
        // after it still go in, giving "1,23".
        QTest::newRow("number: second comma dropped") << "number" << "1,2,3" << "1,23";
        QTest::newRow("number: leading comma dropped") << "number" << ",5" << "5";
        // Home puts the cursor before "12". A comma there would lead the number, so it is refused.
        QTest::newRow("number: comma before the digits dropped") << "number" << "12⇤," << "12";
        QTest::newRow("number: minus dropped") << "number" << "-12" << "12";
        // A dot is kept for the reading to judge: dropped, "2.5" would become 25.
        QTest::newRow("number: dot kept; blank, letters dropped") << "number" << "1.a b2" << "1.2";
        QTest::newRow("number: Turkish letters dropped") << "number" << "ş1çİğ" << "1";
        QTest::newRow("number: other digits dropped") << "number" << "٣2" << "2";
        QTest::newRow("number: backspace") << "number" << "123⌫" << "12";
        QTest::newRow("number: comma again after backspace") << "number" << "1,⌫,5" << "1,5";
        QTest::newRow("number: arrows move") << "number" << "13←2" << "123";
        QTest::newRow("number: Home and Delete") << "number" << "912⇤⌦" << "12";
        // Ctrl+A selects all, and a typed digit replaces the whole selection.
        QTest::newRow("number: Ctrl+A then a digit") << "number" << "12,5Ⓐ7" << "7";
        // A comma replacing the selection would leave a lone leading comma. So the key is dropped,
        // and the selected "12,5" stays whole.
        QTest::newRow("number: Ctrl+A then a comma dropped") << "number" << "12,5Ⓐ," << "12,5";
        // Both minus keys are dropped. The signed rule keeps a minus the program put there (see
        // the rows of the next test), but never one that is typed.
        QTest::newRow("signed: no minus typed") << "signed" << "-1-2,5" << "12,5";
        QTest::newRow("digits: digits") << "digits" << "0123456789" << "0123456789";
        QTest::newRow("digits: comma and minus dropped") << "digits" << "-1,2" << "12";
        QTest::newRow("digits: letters dropped") << "digits" << "a1ğ Ş2" << "12";
        QTest::newRow("digits: backspace and arrows") << "digits" << "12⌫3←4" << "143";
    }

    // Installs the filter on a fresh field, plays the row's keys into it, and compares the
    // resulting text with the row's column.
    void keyFilter()
    {
        QFETCH(QString, filter);
        QFETCH(QString, keys);
        QLineEdit edit;
        installFilter(&edit, filter);
        play(&edit, keys);
        QTEST(edit.text(), "text");
    }

    // Typed text goes in key by key; pasted or dropped text goes in whole or not at all, by the
    // same rule. The field holds `start`, with the cursor at its end or all of it selected.
    void textEntersByTheFieldsRule_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("result");

        QTest::newRow("digits: a barcode pasted") << "digits" << "" << "paste" << "8690001" << "8690001";
        QTest::newRow("digits: letters typed") << "digits" << "" << "type" << "ABC-1" << "1";
        // Typing "ABC-1" drops the letters and keeps "1" (the row above). A paste of the same text
        // is refused whole.
        QTest::newRow("digits: letters pasted") << "digits" << "" << "paste" << "ABC-1" << "";
        QTest::newRow("digits: letters pasted by the slot") << "digits" << "" << "paste()" << "ABC-1" << "";
        QTest::newRow("digits: letters dropped") << "digits" << "" << "drop" << "ABC-1" << "";
        // The drop point lies at the right end of the field, so "34" lands after "12".
        QTest::newRow("digits: digits dropped") << "digits" << "12" << "drop" << "34" << "1234";
        QTest::newRow("digits: a rate with a comma pasted") << "digits" << "" << "paste" << "18,5" << "";
        QTest::newRow("digits: a blank with a paste") << "digits" << "" << "paste" << " 123" << "";
        QTest::newRow("digits: pasted over all") << "digits" << "99" << "paste over all" << "12" << "12";
        // A refused paste over a selection leaves the selected "99" in place rather than deleting
        // it.
        QTest::newRow("digits: refused over all keeps all") << "digits" << "99" << "paste over all" << "1a" << "99";
        // The minus here was set by the program, not typed. Typing a digit at the end leaves it
        // standing.
        QTest::newRow("signed: the program's minus stays as digits are typed") << "signed" << "-40,0" << "type" << "1" << "-40,01";
        QTest::newRow("signed: no minus pasted") << "signed" << "12" << "paste over all" << "-5" << "12";
        QTest::newRow("number: an amount pasted") << "number" << "" << "paste" << "1.234,50" << "1.234,50";
        QTest::newRow("number: dot pasted, as typed") << "number" << "" << "paste" << "2.5" << "2.5";
        QTest::newRow("number: dot typed, as pasted") << "number" << "" << "type" << "2.5" << "2.5";
        QTest::newRow("number: letters typed") << "number" << "" << "type" << "12 adet" << "12";
        QTest::newRow("number: letters pasted") << "number" << "" << "paste" << "12 adet" << "";
        QTest::newRow("number: letters dropped") << "number" << "3" << "drop" << "x" << "3";
        QTest::newRow("number: minus pasted") << "number" << "" << "paste" << "-5" << "";
        QTest::newRow("number: two commas pasted") << "number" << "" << "paste" << "1,2,3" << "";
        // Pasting "1,2" after "3,4" would make a second comma, so the whole paste is refused and
        // "3,4" stays.
        QTest::newRow("number: a second comma pasted") << "number" << "3,4" << "paste" << "1,2" << "3,4";
        QTest::newRow("number: a leading comma pasted") << "number" << "" << "paste" << ",5" << "";
        QTest::newRow("number: digits after a comma") << "number" << "3," << "paste" << "25" << "3,25";
        QTest::newRow("number: pasted over all") << "number" << "7" << "paste over all" << "12,5" << "12,5";
    }

    // Sets the start text and shows the field so it takes events. It then enters the row's text by
    // typing, a drag-and-drop, the paste() slot, or Ctrl+V.
    void textEntersByTheFieldsRule()
    {
        QFETCH(QString, filter);
        QFETCH(QString, start);
        QFETCH(QString, how);
        QFETCH(QString, text);
        QLineEdit edit;
        installFilter(&edit, filter);
        edit.setText(start);
        edit.show();
        if (how == QLatin1String("type")) {
            test::typeText(&edit, text);
        } else if (how == QLatin1String("drop")) {
            QMimeData data;
            data.setText(text);
            // The point is two pixels in from the right edge and halfway down, so the drop's
            // cursor falls after any start text.
            const QPoint end(edit.width() - 2, edit.height() / 2);
            const auto actions = Qt::CopyAction | Qt::MoveAction;
            QDragEnterEvent enter(end, actions, &data, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(&edit, &enter);
            QDropEvent drop(end, actions, &data, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(&edit, &drop);
            // A drop counts as taken only if the text changed. Both the enter event and the drop
            // event must be accepted exactly when it did.
            const bool taken = edit.text() != start;
            QCOMPARE(enter.isAccepted(), taken);
            QCOMPARE(drop.isAccepted(), taken);  // a declined move leaves its source whole
        } else {
            QGuiApplication::clipboard()->setText(text);
            // For "paste over all" the start text is selected first, so an accepted paste replaces
            // it.
            if (how == QLatin1String("paste over all"))
                edit.selectAll();
            if (how == QLatin1String("paste()"))
                edit.paste();
            else
                QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
        }
        QTEST(edit.text(), "result");
    }

    void keyedChoicesInTurkishOrder()
    {
        QComboBox list;
        list.setEditable(true);
        fillKeyedChoices(&list, someChoices());
        QStringList texts;
        QVariantList keys;
        for (int i = 0; i < list.count(); ++i) {
            texts << list.itemText(i);
            keys << list.itemData(i, ChoiceKeyRole);
        }
        // Turkish collation puts Ç after C and before K. The two "Su" namesakes keep their given
        // order, key 5 before key 3. An empty extra text shows as "()".
        QCOMPARE(texts, QStringList({"", "Cips ()", "Çay (Ankara)", "Çay (Rize)", "Kola (Kutu) ()", "Su ()", "Su ()"}));
        // The empty first entry carries a null key, so it stands for no choice.
        QCOMPARE(keys, QVariantList({QVariant(), 4, 7, 2, 9, 5, 3}));
        // Filling leaves nothing chosen, neither an index nor a text.
        QCOMPARE(list.currentIndex(), -1);
        QCOMPARE(list.currentText(), QString());
    }

    // The key a list's text stands for; 0 for none. An entry is chosen first (row, -1 for
    // none), then a text typed over it when one is given.
    void keyedChoiceStandsFor_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("key");

        QTest::newRow("empty text") << -1 << "" << qint64(0);
        QTest::newRow("an entry's text") << -1 << "Çay (Rize)" << qint64(2);
        QTest::newRow("brackets in the name") << -1 << "Kola (Kutu) ()" << qint64(9);
        QTest::newRow("namesakes typed: the first listed") << -1 << "Su ()" << qint64(5);
        // Row 6 is the second "Su ()", whose key is 3 by the sorted order checked above.
        QTest::newRow("namesakes: the one chosen") << 6 << QString() << qint64(3);
        QTest::newRow("chosen, then another entry typed") << 6 << "Çay (Ankara)" << qint64(7);
        // Retyping the chosen entry's own text keeps that namesake, rather than falling back to
        // the first one listed.
        QTest::newRow("chosen, then its text typed again") << 6 << "Su ()" << qint64(3);
        QTest::newRow("the empty entry chosen") << 0 << QString() << qint64(0);
        // Only a whole entry text matches, letter case included. A bare name, or a part of an
        // entry's text, gives no key.
        QTest::newRow("a part of a text") << -1 << "Su" << qint64(0);
        QTest::newRow("another letter case") << -1 << "su ()" << qint64(0);
        QTest::newRow("a name alone") << -1 << "Kola (Kutu)" << qint64(0);
    }

    // Fills the list and chooses the row unless it is -1. It types the text unless it is null; an
    // empty string still counts as typed. It then reads chosenKey, with 0 standing for none.
    void keyedChoiceStandsFor()
    {
        QFETCH(int, row);
        QFETCH(QString, text);
        QComboBox list;
        list.setEditable(true);
        fillKeyedChoices(&list, someChoices());
        if (row >= 0)
            list.setCurrentIndex(row);
        if (!text.isNull())
            list.setEditText(text);
        QTEST(chosenKey(&list).value_or(0), "key");
    }

    // Enter goes through, also on a text the program put there that the rule would refuse.
    void keyFilterLetsEnterThrough_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("text");
        QTest::newRow("number") << "number" << "";
        QTest::newRow("digits") << "digits" << "";
        QTest::newRow("number holding a stored negative") << "number" << "-3";
        QTest::newRow("digits holding letters") << "digits" << "12a";
    }

    // Sets a text that the rule would refuse if typed, presses Return once, and expects
    // returnPressed exactly once. A filter that refused Return, or judged the stored text
    // unacceptable, would suppress the signal.
    void keyFilterLetsEnterThrough()
    {
        QFETCH(QString, filter);
        QFETCH(QString, text);
        QLineEdit edit;
        installFilter(&edit, filter);
        edit.setText(text);
        QSignalSpy entered(&edit, &QLineEdit::returnPressed);
        QTest::keyClick(&edit, Qt::Key_Return);
        QCOMPARE(entered.count(), 1);
    }

    // A handler that throws ends with one message box, and the program goes on; the error
    // stops at the handler, whether the click came through an event or a direct call.
    void errorFromHandlerShowsOneMessage_data()
    {
        QTest::addColumn<bool>("dataError");
        QTest::addColumn<QString>("message");
        QTest::newRow("data error shows its own text")
            << true << u"Ürün Adı en fazla 50 karakter olabilir."_s;
        QTest::newRow("other error shows a generic text with the reason")
            << false << u"Beklenmeyen bir hata oluştu:\ndisk dolu"_s;
    }

    void errorFromHandlerShowsOneMessage()
    {
        QFETCH(bool, dataError);
        // The test needs the program's own Application as qApp, since the message box under test
        // belongs to it.
        QVERIFY(qobject_cast<Application*>(qApp));
        test::ScriptedDialogs dialogs;
        QPushButton button(u"Kaydet"_s);
        int clicks = 0;
        // The handler counts each run and throws either a DataError or a std::runtime_error.
        // guarded wraps it so the exception ends inside the connection instead of escaping the
        // event loop.
        QObject::connect(&button, &QPushButton::clicked, guarded([&] {
            ++clicks;
            if (dataError)
                throw DataError(u"Ürün Adı en fazla 50 karakter olabilir."_s);
            throw std::runtime_error("disk dolu");
        }));
        button.show();

        // First path: a real mouse click, delivered as events.
        QTest::mouseClick(&button, Qt::LeftButton);
        QCOMPARE(dialogs.shown.size(), 1);
        // A DataError shows its text unchanged. Any other exception shows a generic sentence
        // followed by its what() text, here "disk dolu".
        QTEST(dialogs.last(), "message");
        QCOMPARE(dialogs.captions, QStringList{u"Dukkano"_s});

        // Second path: click() emits clicked directly. The handler must run a second time and add
        // exactly one more box, which shows the first throw left the program working.
        button.click();
        QCOMPARE(clicks, 2);
        QCOMPARE(dialogs.shown.size(), 2);
    }

    void wideScreenShift_data()
    {
        QTest::addColumn<int>("screenWidth");
        QTest::addColumn<bool>("alsoDown");
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("down");

        // Widths up to 1152 leave the widgets where they are; 1153 is the first width that moves
        // them.
        QTest::newRow("1152 stays") << 1152 << true << 0 << 0;
        QTest::newRow("1024 stays") << 1024 << true << 0 << 0;
        // The expected shifts fit 12% and 1.7% of the width, rounded. For example, 1153 × 0.12 =
        // 138.36 gives 138, and 1153 × 0.017 = 19.6 gives 20.
        QTest::newRow("1153 moves") << 1153 << true << 138 << 20;
        QTest::newRow("1280") << 1280 << true << 154 << 22;
        QTest::newRow("1920") << 1920 << true << 230 << 33;
        QTest::newRow("1920 right only") << 1920 << false << 230 << 0;
        // 1500 × 0.017 = 25.5 rounds to the even 26, and 2500 × 0.017 = 42.5 rounds to the even
        // 42. The rightward shifts, 180 and 300, are exact.
        QTest::newRow("1500: 25,5 rounds to even") << 1500 << true << 180 << 26;
        QTest::newRow("2500: 42,5 rounds to even") << 2500 << true << 300 << 42;
    }

    void wideScreenShift()
    {
        QFETCH(int, screenWidth);
        QFETCH(bool, alsoDown);
        QFETCH(int, right);
        QFETCH(int, down);
        // The override stands the given width in for the screen's width while this test runs.
        const test::ScreenOverride screen(screenWidth);
        QWidget window;
        QWidget first(&window);
        QWidget second(&window);
        first.move(10, 20);
        second.move(300, 5);

        // The null entry in the list must be skipped. Both real widgets must move by the same
        // offset from their own start positions.
        shiftForWideScreen({&first, nullptr, &second}, alsoDown);

        QCOMPARE(first.pos(), QPoint(10 + right, 20 + down));
        QCOMPARE(second.pos(), QPoint(300 + right, 5 + down));
    }
};

// The application must be ours so that its error box is under test.
DUKKANO_TEST_MAIN(TestUi)

#include "test_ui.moc"
