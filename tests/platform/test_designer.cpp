// The report designer: moving and sizing on the grid, choosing objects on the paper, adding and
// deleting, refusals that change nothing, undo, and the designer window driven as a user would.
#include "DataError.h"
#include "DesignCanvas.h"
#include "DesignPanel.h"
#include "ReportDesigner.h"
#include "TemplateEditor.h"
#include "TestSupport.h"
#include "Veritabani.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

using namespace dukkano;
using namespace dukkano::report;
using namespace dukkano::test;

namespace {

// A shelf label: a title over the page, and per product its name, a rule, its barcode and price.
ReportTemplate labelTemplate()
{
    // The data band's objects are placed relative to the band. On paper they sit 3 mm of margin
    // plus the 5 mm title lower; for example, the name's top is at 3 + 5 + 0 = 8 mm.
    return ReportTemplate::fromJson(R"({
      "name": "Etiket",
      "page": {"name": "barkod", "width": 78, "height": 38, "margins": {"left": 3, "top": 3, "right": 3, "bottom": 3}},
      "bands": [
        {"kind": "ReportTitle", "name": "Baslik", "height": 5, "objects": [
          {"name": "Dukkan", "left": 0, "top": 0, "width": 40, "height": 5, "text": "Gül Bakkal"}]},
        {"kind": "MasterData", "name": "MasterData1", "height": 27, "dataset": "frxDBDatasetURUNLER", "objects": [
          {"name": "Ad", "left": 2, "top": 0, "width": 68, "height": 8, "text": "[frxDBDatasetURUNLER.UrunAdi]",
           "font": {"family": "Arial", "size": 10, "bold": true}},
          {"type": "line", "name": "Cizgi", "left": 0, "top": 9, "width": 72, "height": 0},
          {"type": "barcode", "name": "BarCode1", "left": 1, "top": 10, "width": 30, "height": 14.9,
           "data": "[frxDBDatasetURUNLER.SeriNumarasi]", "font": {"family": "Arial", "size": 9}},
          {"name": "Fiyat", "left": 32, "top": 10, "width": 40, "height": 14, "text": "[frxDBDatasetURUNLER.BirimSatisFiyati]",
           "format": "%2.2n", "font": {"family": "Arial", "size": 27, "bold": true}, "align": "center"}]}
      ]})", u"Etiket"_s);
}

// Searches all objects by name and returns an invalid ref when none matches.
ObjectRef refOf(const TemplateEditor& editor, const QString& name)
{
    for (ObjectRef ref : editor.objects())
        if (nameOf(editor.object(ref)) == name)
            return ref;
    return {};
}

// Gives the rect as the template stores it, relative to the object's band; moving the name 1 mm
// right gives (3, 0, 68, 8).
QRectF rectOf(const TemplateEditor& editor, const QString& name) { return objectRect(editor.object(refOf(editor, name))); }

// Takes the editor by value, so the counting undoes happen on a copy and the caller's history
// stays intact.
int undoSteps(TemplateEditor editor)
{
    int steps = 0;
    for (; editor.canUndo(); ++steps)
        editor.undo();
    return steps;
}

// Returns the first text printed for the object on the sample page, or null if it printed nothing.
const PreparedText* sampleText(const ReportDesigner& designer, const QString& object)
{
    const auto texts = designer.samplePage()->textsOf(object);
    return texts.empty() ? nullptr : texts.front();
}

} // namespace

class TestDesigner : public QObject {
    Q_OBJECT
private slots:
    void placesSnapToTheGrid_data()
    {
        QTest::addColumn<QString>("object");
        QTest::addColumn<bool>("resize");
        QTest::addColumn<QPointF>("by");
        QTest::addColumn<QRectF>("expected");
        QTest::addColumn<int>("steps");

        QTest::newRow("moved 1 mm right") << u"Ad"_s << false << QPointF(1, 0) << QRectF(3, 0, 68, 8) << 1;
        // 2.04 snaps to 2 and 0.26 snaps to 0.3.
        QTest::newRow("a move snaps to 0.1 mm") << u"Ad"_s << false << QPointF(0.04, 0.26) << QRectF(2, 0.3, 68, 8) << 1;
        // Both moves round back to the same place, so nothing changes and no undo step is
        // recorded.
        QTest::newRow("less than half a step is no step") << u"Ad"_s << false << QPointF(0.04, 0.04) << QRectF(2, 0, 68, 8) << 0;
        // The price's start at (32, 10) minus 50 mm is held at the band's corner (0, 0).
        QTest::newRow("kept inside its band's corner") << u"Fiyat"_s << false << QPointF(-50, -50) << QRectF(0, 0, 40, 14) << 1;
        // The width 40 + 2.5 gives 42.5, and the height 14 - 4 gives 10.
        QTest::newRow("sized") << u"Fiyat"_s << true << QPointF(2.5, -4) << QRectF(32, 10, 42.5, 10) << 1;
        QTest::newRow("a box stays 1 mm at least") << u"Fiyat"_s << true << QPointF(-100, -100) << QRectF(32, 10, 1, 1) << 1;
        // The line's width 72 - 2 gives 70. Its height of 0 - 5 is held at 0, where a box would be
        // held at 1 mm.
        QTest::newRow("a line may be flat") << u"Cizgi"_s << true << QPointF(-2, -5) << QRectF(0, 9, 70, 0) << 1;
        QTest::newRow("a barcode moves like a box") << u"BarCode1"_s << false << QPointF(0.5, 1) << QRectF(1.5, 11, 30, 14.9) << 1;
    }
    void placesSnapToTheGrid()
    {
        QFETCH(QString, object);
        QFETCH(bool, resize);
        QFETCH(QPointF, by);
        QFETCH(QRectF, expected);
        QFETCH(int, steps);

        TemplateEditor editor(labelTemplate());
        editor.select(refOf(editor, object));
        if (resize)
            editor.resizeBy(QSizeF(by.x(), by.y()));
        else
            editor.moveBy(by);
        QCOMPARE(rectOf(editor, object), expected);
        // A change that leaves the rect as it was records zero steps.
        QCOMPARE(undoSteps(editor), steps);
    }

    void objectsAreFoundWhereTheyPrint_data()
    {
        QTest::addColumn<QPointF>("paperMm");
        QTest::addColumn<QString>("expected");  // "" for none

        // The data band starts under the 5 mm title, inside the 3 mm margins.
        QTest::newRow("the title") << QPointF(5, 5) << u"Dukkan"_s;
        QTest::newRow("the name") << QPointF(10, 9) << u"Ad"_s;
        // The rule lies at paper y 3 + 5 + 9 = 17 with no height, so a point 0.6 mm off still
        // finds it.
        QTest::newRow("near the rule") << QPointF(50, 17.6) << u"Cizgi"_s;
        QTest::newRow("the barcode") << QPointF(10, 25) << u"BarCode1"_s;
        QTest::newRow("the price") << QPointF(60, 25) << u"Fiyat"_s;
        QTest::newRow("the margin") << QPointF(1, 1) << u""_s;
        // The barcode ends at 3 + 5 + 10 + 14.9 = 32.9 mm, so 34 mm hits nothing.
        QTest::newRow("under the barcode") << QPointF(10, 34) << u""_s;
    }
    void objectsAreFoundWhereTheyPrint()
    {
        QFETCH(QPointF, paperMm);
        QFETCH(QString, expected);
        const TemplateEditor editor(labelTemplate());
        const ObjectRef found = editor.objectAt(paperMm);
        QCOMPARE(found.isValid() ? nameOf(editor.object(found)) : QString(), expected);
    }

    void everyStepUndoesBackToTheStart()
    {
        const ReportTemplate start = labelTemplate();
        TemplateEditor editor(start);
        editor.select(refOf(editor, u"Fiyat"_s));
        // The steps are font size, bold, alignment, expression, text, line, removal, paper, drag
        // and replace, which makes 10. The repeated font size adds none.
        editor.setFontSize(14);
        editor.setBold(false);
        editor.setAlignment(HAlign::Right);
        editor.setExpression(u"[frxDBDatasetURUNLER.UrunAciklamasi]"_s);
        editor.setFontSize(14);  // no change, no step
        const ObjectRef text = editor.addText();
        QCOMPARE(nameOf(editor.object(text)), u"Metin1"_s);
        // The new text goes into the band of the selection, which is the price.
        QCOMPARE(text.band, 1);  // beside the price
        const ObjectRef line = editor.addLine();
        QCOMPARE(nameOf(editor.object(line)), u"Cizgi1"_s);  // "Cizgi" is taken
        // The new line is selected, so it is the object removed.
        editor.removeSelected();
        QVERIFY(!editor.selected().isValid());
        editor.setPaper(QSizeF(100, 50), QMarginsF(2, 2, 2, 2));
        editor.beginGesture();
        editor.select(refOf(editor, u"Ad"_s));
        for (int x = 1; x <= 5; ++x)
            editor.setRect(QRectF(2 + x, 0, 68, 8));
        editor.endGesture();  // the whole drag is one step
        // Replacing with an equal template still records a step, even though the report is back at
        // the start.
        editor.replace(labelTemplate());
        QCOMPARE(editor.report(), start);
        QCOMPARE(undoSteps(editor), 10);

        // The first undo reverts the replace, leaving the drag's last place, 2 + 5 = 7, and the
        // 100 × 50 paper.
        editor.undo();
        QCOMPARE(rectOf(editor, u"Ad"_s).left(), 7.0);
        QCOMPARE(editor.report().page.size, QSizeF(100, 50));
        for (int i = 0; i < 9; ++i)
            editor.undo();
        QCOMPARE(editor.report(), start);
        QVERIFY(!editor.canUndo());
    }

    void refusalsChangeNothing()
    {
        TemplateEditor editor(labelTemplate());
        // Each refusal either throws DataError or does nothing, and none of them leaves an undo
        // step.
        QVERIFY_THROWS_EXCEPTION(DataError, editor.moveBy({1, 0}));  // nothing selected
        editor.select(refOf(editor, u"BarCode1"_s));
        QVERIFY(!editor.canRemove());  // a label keeps its barcode
        editor.removeSelected();
        QVERIFY_THROWS_EXCEPTION(DataError, editor.setExpression(u"[frxDBDatasetURUNLER.UrunAdi *]"_s));
        // The margins of 40 + 40 = 80 mm do not fit on 78 mm of paper.
        QVERIFY_THROWS_EXCEPTION(DataError, editor.setPaper(QSizeF(78, 38), QMarginsF(40, 3, 40, 3)));
        QCOMPARE(editor.report(), labelTemplate());
        QVERIFY(!editor.canUndo());
    }

    // The window, worked with the mouse, the keys and its fields on a shop with one product.
    void designerWindow()
    {
        ScriptedDialogs dialogs;
        TempShop shop;
        shop.addProduct(u"Çikolata"_s, u"869000111"_s, lira("1234,5"));
        Dataset& products = shop.db().tableUrunler;
        products.reopen();
        ReportTemplate builtIn = labelTemplate();
        ReportTemplate changed = builtIn;
        // The working template differs from the built-in one only by the name's font size. This
        // lets the final checks tell the two apart.
        std::get<TextObject>(changed.bands[1].objects[0]).font.size = 12;
        ReportDesigner designer(changed, builtIn, {{u"frxDBDatasetURUNLER"_s, &products}});
        designer.show();
        designer.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&designer));
        // The price of 1234,5 printed with format %2.2n gives grouping and two decimals.
        QCOMPARE(sampleText(designer, u"Fiyat"_s)->text, u"1.234,50"_s);
        QVERIFY(!designer.geriAlButton()->isEnabled());

        // A drag on the name moves it, in one step, to the grid.
        DesignCanvas* canvas = designer.canvas();
        TemplateEditor& editor = designer.editor();
        // Paper (20, 10) lies inside the name, which covers x 5–73 and y 8–16 on paper.
        const QPoint from = canvas->toPixels({20, 10}).toPoint();
        const int pixels = qRound(3 * canvas->pixelsPerMm());
        const QPoint to = from + QPoint(pixels, 0);
        // The expected left edge is worked out from the rounded pixel distance, then snapped, so
        // it matches what the canvas can actually reach.
        const double left = snapToGrid(2 + pixels / canvas->pixelsPerMm());  // about 5 mm
        QTest::mousePress(canvas, Qt::LeftButton, {}, from);
        QTest::mouseMove(canvas, from + QPoint(5, 0));
        QTest::mouseMove(canvas, to);
        QTest::mouseRelease(canvas, Qt::LeftButton, {}, to);
        QCOMPARE(nameOf(editor.object(editor.selected())), u"Ad"_s);
        QCOMPARE(rectOf(editor, u"Ad"_s).left(), left);
        QCOMPARE(designer.panel()->left()->value(), left);
        QCOMPARE(undoSteps(editor), 1);

        // A drag of its corner sizes it.
        const QPoint corner = canvas->toPixels(editor.paperRect(editor.selected()).bottomRight()).toPoint();
        QTest::mousePress(canvas, Qt::LeftButton, {}, corner);
        QTest::mouseMove(canvas, corner + QPoint(pixels, 0));
        QTest::mouseRelease(canvas, Qt::LeftButton, {}, corner + QPoint(pixels, 0));
        // Only the width grows, by the same pixel distance, and is then snapped.
        QCOMPARE(rectOf(editor, u"Ad"_s), QRectF(left, 0, snapToGrid(68 + pixels / canvas->pixelsPerMm()), 8));
        editor.undo();

        // Keys move it and, with Shift, size it; the sample follows.
        QTest::keyClick(canvas, Qt::Key_Down);
        QTest::keyClick(canvas, Qt::Key_Left, Qt::ControlModifier);
        QTest::keyClick(canvas, Qt::Key_Right, Qt::ShiftModifier);
        QCOMPARE(rectOf(editor, u"Ad"_s), QRectF(left - 0.1, 1, 69, 8));
        // On paper, the margin is added to x, and the margin plus the 5 mm title are added to y.
        QCOMPARE(sampleText(designer, u"Ad"_s)->rect.topLeft(), QPointF(3 + left - 0.1, 3 + 5 + 1));

        // The panel: a fixed text, then a field the product does not have, refused with its message.
        designer.metinEkleButton()->click();
        QCOMPARE(nameOf(editor.object(editor.selected())), u"Metin1"_s);
        QComboBox* expression = designer.panel()->expression();
        // Expressions in the list name the field in quotes.
        expression->setCurrentIndex(expression->findText(u"[frxDBDatasetURUNLER.\"SeriNumarasi\"]"_s));
        // Changing the index from code does not emit activated, so the test emits it as a user's
        // choice would.
        emit expression->activated(expression->currentIndex());
        QCOMPARE(sampleText(designer, u"Metin1"_s)->text, u"869000111"_s);
        expression->setEditText(u"[frxDBDatasetURUNLER.Yok]"_s);
        // Sets the edit text and signals the end of editing, as typing into the field would.
        emit expression->lineEdit()->editingFinished();
        QCOMPARE(dialogs.last(), u"Etiket raporunun veri kaynağı \"frxDBDatasetURUNLER\" içinde \"Yok\" alanı yok."_s);
        // After the refusal, both the object and the field keep the last accepted expression, and
        // the sample reports no error.
        QCOMPARE(objectExpression(editor.object(editor.selected())), u"[frxDBDatasetURUNLER.\"SeriNumarasi\"]"_s);
        QCOMPARE(expression->currentText(), u"[frxDBDatasetURUNLER.\"SeriNumarasi\"]"_s);
        QVERIFY(designer.sampleMessage()->text().isEmpty());

        // Margins that leave no room are refused and the field shows the stored one again.
        designer.panel()->margin(0)->setValue(80);
        QCOMPARE(dialogs.last(), u"Kenar boşlukları kağıttan büyük olamaz."_s);
        // The refused 80 mm margin is replaced in the field by the stored 3 mm.
        QCOMPARE(designer.panel()->margin(0)->value(), 3.0);
        designer.panel()->paperWidth()->setValue(100);
        // The sample page follows the accepted paper width; the height stays 38.
        QCOMPARE(designer.samplePage()->size, QSizeF(100, 38));

        // Back to the built-in label, and that too undoes.
        designer.varsayilanaDonButton()->click();
        QCOMPARE(designer.designed(), builtIn);
        canvas->setFocus();  // a text field keeps Ctrl+Z for its own text
        QTest::keySequence(canvas, QKeySequence::Undo);
        QTRY_COMPARE(designer.designed().page.size, QSizeF(100, 38));  // a shortcut clicks as the eye sees it
        // Undoing everything returns to the template the window opened with, not to the built-in
        // one.
        while (designer.geriAlButton()->isEnabled())
            designer.geriAlButton()->click();
        QCOMPARE(designer.designed(), changed);

        QSignalSpy accepted(&designer, &QDialog::accepted);
        designer.tamamButton()->click();
        QCOMPARE(accepted.size(), 1);
    }
};

QTEST_MAIN(TestDesigner)
#include "test_designer.moc"
