// "Barkod Tasarım ve Dizayn": the designer opened from the main window on this run's label, its
// change printed on every label afterwards, "İptal" keeping the label, and a new main window
// starting from the built-in label again.
#include "Mdiunit.h"

#include "BarkodEtiketleri.h"
#include "DesignCanvas.h"
#include "DesignPanel.h"
#include "ReportDesigner.h"
#include "TestSupport.h"
#include "Veritabani.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace Qt::Literals::StringLiterals;

using namespace dukkano;
using namespace dukkano::report;
using dukkano::test::lira;
using dukkano::test::ScriptedDialogs;
using dukkano::test::TempShop;

namespace {

const QString adi = u"frxDBDatasetURUNLERUrunAdi"_s;
const QString fiyati = u"frxDBDatasetURUNLERBirimSatisFiyati"_s;

ReportDesigner* openDesigner(TMdiForm& form)
{
    form.BarkodTasarla1->trigger();
    for (auto* designer : form.findChildren<ReportDesigner*>())
        if (designer->isVisible())  // a closed one waits to be deleted
            return designer;
    return nullptr;
}

void select(ReportDesigner& designer, const QString& name)
{
    for (ObjectRef ref : designer.editor().objects())
        if (nameOf(designer.editor().object(ref)) == name)
            designer.editor().select(ref);
    designer.panel()->refresh();
}

// The products' labels, printed with that main window's label.
PreparedReport labels(TempShop& shop, const TMdiForm& form, const QVector<qint64>& urunler)
{
    return barkodEtiketleri(shop.db(), form.frxReportbarkod, urunler);
}

} // namespace

class TestBarkodTasarim : public QObject {
    Q_OBJECT
private slots:
    void aDesignLastsForTheRunOnly()
    {
        TempShop shop;
        ScriptedDialogs dialogs;
        const QVector<qint64> urunler{shop.addProduct(u"Çikolata"_s, u"869000111"_s, lira("12,5")),
                                      shop.addProduct(u"Gofret"_s, u"12345678"_s, lira("1234,5"))};
        shop.db().tableUrunler.reopen();
        shop.db().tableUrunler.last();
        {
            TMdiForm form(shop.db());
            form.show();
            ReportDesigner* designer = openDesigner(form);
            QVERIFY(designer);
            QVERIFY(designer->isModal());
            QCOMPARE(designer->windowTitle(), u"Barkod Tasarım ve Dizayn"_s);
            // The sample is the product the shared object stands on.
            QCOMPARE(designer->samplePage()->textsOf(adi).front()->text, u"Gofret"_s);

            select(*designer, fiyati);
            designer->panel()->fontSize()->setValue(14);
            designer->metinEkleButton()->click();
            designer->panel()->expression()->setEditText(u"İndirimde"_s);
            emit designer->panel()->expression()->lineEdit()->editingFinished();
            designer->tamamButton()->click();

            const PreparedReport printed = labels(shop, form, urunler);
            QCOMPARE(printed.pages.size(), size_t(2));
            for (const PreparedPage& page : printed.pages) {
                QCOMPARE(page.textsOf(u"Metin1"_s).front()->text, u"İndirimde"_s);
                QCOMPARE(page.textsOf(fiyati).front()->font.size, 14.0);
            }
            QCOMPARE(printed.pages[1].textsOf(fiyati).front()->text, u"1.234,50"_s);

            // Cancelled changes are dropped; the designer opens on this run's label.
            designer = openDesigner(form);
            QVERIFY(designer);
            QCOMPARE(designer->designed(), form.frxReportbarkod);
            designer->varsayilanaDonButton()->click();
            designer->iptalButton()->click();
            QCOMPARE(labels(shop, form, urunler).pages[0].textsOf(u"Metin1"_s).size(), size_t(1));
        }
        shop.db().tableUrunler.close();
        TMdiForm fresh(shop.db());
        QCOMPARE(fresh.frxReportbarkod, yerlesikBarkodEtiketi());
        ReportDesigner* designer = openDesigner(fresh);
        QVERIFY(designer);
        // With no current product, the first one stored is the sample.
        QCOMPARE(designer->samplePage()->textsOf(adi).front()->text, u"Çikolata"_s);
        QVERIFY(dialogs.shown.isEmpty());
    }

    void anEmptyShopShowsTheBoxesAlone()
    {
        TempShop shop;
        ScriptedDialogs dialogs;
        TMdiForm form(shop.db());
        form.show();
        ReportDesigner* designer = openDesigner(form);
        QVERIFY(designer);
        QVERIFY(designer->sampleMessage()->text().isEmpty());
        QVERIFY(!designer->samplePage() || designer->samplePage()->texts.empty());
        designer->canvas()->grab();  // paints without a product
        QVERIFY(dialogs.shown.isEmpty());
    }
};

QTEST_MAIN(TestBarkodTasarim)
#include "test_barkodtasarim.moc"
