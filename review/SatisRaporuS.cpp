// The sales report's options: the shared period check, the customer taken by the key of the
// chosen entry (namesakes stay apart), and the report shown before the window closes.
#include "SatisRaporuS.h"

#include "Clock.h"
#include "Dialogs.h"
#include "Guarded.h"
#include "IncelemeAraclari.h"
#include "KeyedChoices.h"
#include "Raporlar.h"
#include "ReportPreview.h"
#include "SecimListeleri.h"
#include "Veritabani.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace dukkano {

TformSatisRaporuS::TformSatisRaporuS(Veritabani& db, QWidget* previewOwner, QWidget* parent)
    : WorkWindow(parent), m_db(db), m_previewOwner(previewOwner)
{
    setObjectName(u"formSatisRaporuS"_s);
    setWindowTitle(u"Satış Raporu Seçenekleri"_s);
    // Controls are built first, because FormCreate then sets the pickers' dates and fills the
    // customer list on them.
    buildControls();
    FormCreate();
}

void TformSatisRaporuS::buildControls()
{
    // A copy of the window's font, set to 11 points and bold, is shared by the four labels that
    // the lambda below makes.
    QFont bold = font();
    bold.setPointSize(11);
    bold.setBold(true);
    const auto label = [&](const QString& text, const QString& name) {
        auto* l = new QLabel(text, this);
        l->setObjectName(name);
        l->setFont(bold);
        return l;
    };
    tarihLabel = label(u"Tarih : "_s, u"tarihLabel"_s);
    baslangicLabel = label(u"Başlangıç "_s, u"baslangicLabel"_s);
    bitisLabel = label(u"Bitiş"_s, u"bitisLabel"_s);
    musteriAdiLabel = label(u"Müşteri Adı :"_s, u"musteriAdiLabel"_s);
    tarih1 = new QDateEdit(this);
    tarih1->setObjectName(u"tarih1"_s);
    tarih2 = new QDateEdit(this);
    tarih2->setObjectName(u"tarih2"_s);
    for (QDateEdit* picker : {tarih1, tarih2}) {
        picker->setCalendarPopup(true);
        picker->setDisplayFormat(u"dd.MM.yyyy"_s);
        picker->setMinimumWidth(130);
    }
    comboMusteriAdi = new QComboBox(this);
    comboMusteriAdi->setObjectName(u"comboMusteriAdi"_s);
    comboMusteriAdi->setMaxVisibleItems(20);
    comboMusteriAdi->setMinimumWidth(340);
    tamamButton = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), u"Tamam"_s, this);
    tamamButton->setObjectName(u"tamamButton"_s);
    tamamButton->setDefault(true);
    tamamButton->setAutoDefault(true);
    iptalButton = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), u"iptal"_s, this);
    iptalButton->setObjectName(u"iptalButton"_s);

    // Five columns in three rows: the period on row 0; on row 1 the customer label over columns
    // 0–1 and the list over columns 2–4; the buttons across all five columns on row 2.
    auto* form = new QGridLayout;
    form->setHorizontalSpacing(12);
    form->setVerticalSpacing(14);
    form->addWidget(tarihLabel, 0, 0);
    form->addWidget(baslangicLabel, 0, 1);
    form->addWidget(tarih1, 0, 2);
    form->addWidget(bitisLabel, 0, 3);
    form->addWidget(tarih2, 0, 4);
    form->addWidget(musteriAdiLabel, 1, 0, 1, 2);
    form->addWidget(comboMusteriAdi, 1, 2, 1, 3);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(tamamButton);
    buttons->addWidget(iptalButton);
    form->addLayout(buttons, 2, 0, 1, 5);
    // Stretches of 1 above and 2 below, and 1 on each side, keep the form centred across the
    // window and a little above its middle.
    auto* outer = new QVBoxLayout(this);
    outer->addStretch(1);
    auto* centred = new QHBoxLayout;
    centred->addStretch(1);
    centred->addLayout(form);
    centred->addStretch(1);
    outer->addLayout(centred);
    outer->addStretch(2);

    connect(tamamButton, &QPushButton::clicked, this, guarded(this, &TformSatisRaporuS::tamamClick));
    connect(iptalButton, &QPushButton::clicked, this, guarded(this, &TformSatisRaporuS::iptalClick));
}

void TformSatisRaporuS::FormCreate()
{
    // The default period is the 30 days up to today. tamamClick still checks it with
    // donemKabulEdildi before it is used.
    tarih1->setDate(Clock::today().addDays(-30));
    tarih2->setDate(Clock::today());
    // Filled from the customer choice list on the database connection; each entry keeps its
    // customer's key, which chosenKey reads in tamamClick.
    fillKeyedChoices(comboMusteriAdi, musteriSecimListesi(m_db.baglanti));
    // A list to choose from, not to type in: the first customer stands chosen.
    comboMusteriAdi->setCurrentIndex(comboMusteriAdi->count() > 1 ? 1 : -1);
}

void TformSatisRaporuS::tamamClick()
{
    // The period is checked first. If it is refused, nothing else happens and the window stays
    // open.
    if (!donemKabulEdildi(tarih1, tarih2))
        return;
    // The dates are read only after the check, so the report gets the accepted period.
    const QDate ilk = tarih1->date(), son = tarih2->date();
    const std::optional<qint64> musteriNo = chosenKey(comboMusteriAdi);
    // Without a key, no report is made and the window stays open. FormCreate leaves the index at
    // -1 when the list has one entry or none.
    if (!musteriNo) {
        showMessage(u"Kayıtlı müşteri bulunmuyor. Satış raporu için önce bir müşteri ekleyiniz."_s);
        return;
    }
    // The preview is shown before close() and is owned by previewOwner, not by this window.
    // m_previewOwner is a QPointer, so it reads as null if that owner has been destroyed.
    report::showPreview(satisRaporu(m_db, *musteriNo, ilk, son), m_previewOwner);
    close();
}

void TformSatisRaporuS::iptalClick()
{
    // Cancel closes the window without making a report.
    close();
}

// Enter anywhere in the window is "Tamam", as a dialog's default button would take it.
void TformSatisRaporuS::keyPressEvent(QKeyEvent* event)
{
    // runGuarded wraps the whole handling, so the Enter path into tamamClick is wrapped just as
    // the button's click is by guarded.
    runGuarded([&] {
        // Return and the keypad's Enter both run tamamClick; every other key goes on to
        // WorkWindow's handler.
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            tamamClick();
        else
            WorkWindow::keyPressEvent(event);
    });
}

void TformSatisRaporuS::FormClose()
{
    // The database's closing steps run here with no list of shared objects, unlike the
    // cancellation window, which names the objects that its returns wrote.
    m_db.kapanisAdimlari();
}

} // namespace dukkano
