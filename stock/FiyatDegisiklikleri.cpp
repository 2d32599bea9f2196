// The bulk price change window: the question, the change of all or one group's sale prices in one
// transaction, and the one-step undo record kept in the settings key "Software\System".
#include "FiyatDegisiklikleri.h"

#include "Dialogs.h"
#include "FiyatDegisikligi.h"
#include "FormControls.h"
#include "Guarded.h"
#include "SettingsKey.h"
#include "Veritabani.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace dukkano {
namespace {

const QString baslik = u"Fiyat Değişiklikleri"_s;
const QString tumKategorilerAdi = u"Tüm Kategoriler"_s;

// The undo record of the last change: the group's name as it was shown ("Tüm Kategoriler" for
// every product), the percentage as typed, and the group's key, by which the undo finds the
// group again. Empty when there is nothing to undo.
struct GeriAlmaKaydi {
    QString grup;
    QString oran;
    QString kategoriNo;

    static SettingsKey anahtar() { return SettingsKey(u"Software\\System"_s); }

    static GeriAlmaKaydi oku()
    {
        const SettingsKey key = anahtar();
        return {key.value(u"SystemStartOptions2"_s), key.value(u"SystemStartOptions3"_s),
                key.value(u"SonDegisiklikKategoriNo"_s)};
    }

    // All three values in one write; false when the file could not be written.
    bool yaz() const
    {
        return anahtar().setValues({{u"SystemStartOptions2"_s, grup},
                                    {u"SystemStartOptions3"_s, oran},
                                    {u"SonDegisiklikKategoriNo"_s, kategoriNo}});
    }

    bool bos() const { return grup.isEmpty(); }
};

QString soru(const QString& grup, const QString& oran)
{
    return u"Kategori : "_s + grup + u",   Zam Oranı : %"_s + oran;
}

const QString kayitYazilamadi = u"Geri alma kaydı ayarlara yazılamadı, bu yüzden hiçbir fiyat değiştirilmedi."_s;

} // namespace

TformFiyatDegisiklikleri::TformFiyatDegisiklikleri(Veritabani& db, QWidget* parent) : WorkWindow(parent), m_db(db)
{
    setObjectName(u"formFiyatDegisiklikleri"_s);
    setWindowTitle(baslik);
    buildControls();
    FormCreate();
    setFocusProxy(zamOrani);
}

void TformFiyatDegisiklikleri::buildControls()
{
    gruplarKutusu = new QGroupBox(u" Değişiklik Yapılacak Gruplar"_s, this);
    tumKategoriler = new QRadioButton(u"Tüm Gruplar "_s, gruplarKutusu);
    tumKategoriler->setObjectName(u"tumKategoriler"_s);
    sadeceBuKategori = new QRadioButton(u"Sadece Bu Grup "_s, gruplarKutusu);
    sadeceBuKategori->setObjectName(u"sadeceBuKategori"_s);
    ComboKategoriler = new QComboBox(gruplarKutusu);
    ComboKategoriler->setObjectName(u"ComboKategoriler"_s);
    ComboKategoriler->setMinimumWidth(220);
    auto* gruplar = new QGridLayout(gruplarKutusu);
    gruplar->addWidget(tumKategoriler, 0, 0);
    gruplar->addWidget(sadeceBuKategori, 1, 0);
    gruplar->addWidget(ComboKategoriler, 1, 1);

    zamOraniLabel = new QLabel(u"Zam Oranı : "_s, this);
    zamOrani = new QSpinBox(this);
    zamOrani->setObjectName(u"zamOrani"_s);
    zamOrani->setRange(-99, 1000);
    zamOrani->setValue(10);
    degistir = newButton(this, u"Fiyatları Değiştir"_s, u"degistir"_s);
    kapat = newButton(this, u"Kapat"_s, u"kapat"_s);
    geriAl = new QLabel(u"Son Değişikliği Geri Al"_s, this);
    geriAl->setObjectName(u"geriAl"_s);
    geriAl->setCursor(Qt::PointingHandCursor);
    geriAl->installEventFilter(this);
    pBar = new QProgressBar(this);
    pBar->setObjectName(u"pBar"_s);
    pBar->hide();
    // The bar has its row of its own, so that showing it moves or hides nothing.
    pBar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    QSizePolicy keepsRow = pBar->sizePolicy();
    keepsRow.setRetainSizeWhenHidden(true);
    pBar->setSizePolicy(keepsRow);

    auto* oran = new QHBoxLayout;
    oran->addWidget(zamOraniLabel);
    oran->addWidget(zamOrani);
    oran->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(geriAl);
    buttons->addStretch(1);
    buttons->addWidget(degistir);
    buttons->addWidget(kapat);

    auto* form = new QVBoxLayout;
    form->addWidget(gruplarKutusu);
    form->addLayout(oran);
    form->addSpacing(8);
    form->addLayout(buttons);
    form->addWidget(pBar);
    auto* whole = new QGridLayout(this);
    whole->setContentsMargins(40, 30, 40, 30);
    whole->addLayout(form, 0, 0);
    whole->setRowStretch(1, 1);
    whole->setColumnStretch(1, 1);

    connect(tumKategoriler, &QRadioButton::clicked, this, guarded(this, &TformFiyatDegisiklikleri::tumKategorilerClick));
    connect(sadeceBuKategori, &QRadioButton::clicked, this, guarded(this, &TformFiyatDegisiklikleri::sadeceBuKategoriClick));
    connect(degistir, &QPushButton::clicked, this, guarded(this, &TformFiyatDegisiklikleri::degistirClick));
    connect(kapat, &QPushButton::clicked, this, guarded(this, &TformFiyatDegisiklikleri::kapatClick));
}

// Groups in the table's own order; each item carries its key, which is what a change goes by.
void TformFiyatDegisiklikleri::FormCreate()
{
    Dataset& kategoriler = m_db.tableKategoriler;
    kategoriler.setFiltered(false);
    for (kategoriler.first(); !kategoriler.eof(); kategoriler.next())
        ComboKategoriler->addItem(kategoriler.text(u"KategoriAdi"_s), kategoriler.currentKey());
    ComboKategoriler->setCurrentIndex(0);
    tumKategoriler->setChecked(true);
    tumKategorilerClick();
    geriAl->setEnabled(!GeriAlmaKaydi::oku().bos());
}

void TformFiyatDegisiklikleri::tumKategorilerClick()
{
    ComboKategoriler->setEnabled(false);
}

void TformFiyatDegisiklikleri::sadeceBuKategoriClick()
{
    ComboKategoriler->setEnabled(true);
}

void TformFiyatDegisiklikleri::degistirClick()
{
    const bool tumu = tumKategoriler->isChecked();
    if (!tumu && ComboKategoriler->currentIndex() < 0) {
        showMessage(u"Lütfen Bir Grup Seçiniz."_s);
        return;
    }
    const QString oran = zamOrani->cleanText();
    const GeriAlmaKaydi yeni{tumu ? tumKategorilerAdi : ComboKategoriler->currentText(), oran,
                             tumu ? QString() : ComboKategoriler->currentData().toString()};
    if (!dialogs().question(soru(yeni.grup, oran), baslik, QuestionButtons::OkCancel))
        return;
    // The old record goes before the prices change and comes back if they do not: an
    // interruption in between leaves nothing to undo rather than an undo of the wrong change.
    const GeriAlmaKaydi eski = GeriAlmaKaydi::oku();
    if (!GeriAlmaKaydi{}.yaz())
        return showMessage(kayitYazilamadi);
    std::optional<qint64> kategoriNo;
    if (!tumu)
        kategoriNo = ComboKategoriler->currentData().toLongLong();
    try {
        fiyatlariCarp(kategoriNo, zamCarpani(*Fraction::parse(oran)));
    } catch (...) {
        eski.yaz();
        throw;
    }
    if (!yeni.yaz())
        showMessage(u"Fiyatlar değiştirildi, ancak geri alma kaydı ayarlara yazılamadı: bu değişiklik geri alınamaz."_s);
    geriAl->setEnabled(!GeriAlmaKaydi::oku().bos());
    showMessage(u"Fiyatlar Değiştirildi."_s);
}

void TformFiyatDegisiklikleri::geriAlClick()
{
    const GeriAlmaKaydi kayit = GeriAlmaKaydi::oku();
    if (kayit.bos())
        return;
    const auto oran = Fraction::parse(kayit.oran);
    const Fraction carpan = oran ? zamCarpani(*oran) : Fraction();
    if (carpan.isZero() || carpan.isNegative())
        return showMessage(u"Son değişikliğin oranı (%1) okunamıyor; değişiklik geri alınamaz."_s.arg(kayit.oran));
    std::optional<qint64> kategoriNo;
    if (!kayit.kategoriNo.isEmpty() || kayit.grup != tumKategorilerAdi) {
        // By the key alone: a group deleted or renamed since would send the undo to another.
        const auto grup = m_db.tableKategoriler.lookup(u"KategoriNo"_s, kayit.kategoriNo.toLongLong(), {u"KategoriAdi"_s});
        if (kayit.kategoriNo.isEmpty() || !grup || grup->value(u"KategoriAdi"_s).toString() != kayit.grup)
            return showMessage(u"Son değişiklik \"%1\" grubuna yapılmıştı; bu grup o zamandan beri silinmiş ya da adı "
                               u"değiştirilmiş. Başka bir grubun fiyatları değişmesin diye değişiklik geri alınmadı."_s
                                   .arg(kayit.grup));
        kategoriNo = kayit.kategoriNo.toLongLong();
        ComboKategoriler->setCurrentIndex(ComboKategoriler->findData(*kategoriNo));
    }
    if (!dialogs().question(soru(kayit.grup, kayit.oran), baslik, QuestionButtons::OkCancel))
        return;
    if (!GeriAlmaKaydi{}.yaz())
        return showMessage(kayitYazilamadi);
    try {
        fiyatlariCarp(kategoriNo, Fraction(1) / carpan);
    } catch (...) {
        kayit.yaz();
        throw;
    }
    geriAl->setEnabled(false);
    showMessage(u"Değişiklik Geri Alındı."_s);
}

void TformFiyatDegisiklikleri::fiyatlariCarp(std::optional<qint64> kategoriNo, const Fraction& carpan)
{
    pBar->setValue(0);
    pBar->show();
    const auto hideBar = qScopeGuard([this] { pBar->hide(); });
    satisFiyatlariniCarp(m_db.baglanti, kategoriNo, carpan, [this](int yapilan, int toplam) {
        pBar->setMaximum(std::max(toplam, 1));
        pBar->setValue(yapilan);
    });
    // The shared products object shows the new prices to the windows that come next.
    m_db.tableUrunler.reopen();
}

void TformFiyatDegisiklikleri::kapatClick()
{
    close();
}

void TformFiyatDegisiklikleri::FormClose()
{
    m_db.kapanisAdimlari({&m_db.tableUrunler});
}

// The undo label is a link: blue under the mouse, clicked with the left button.
bool TformFiyatDegisiklikleri::eventFilter(QObject* watched, QEvent* event)
{
    return runGuarded(false, [&]() -> bool {
        if (watched != geriAl)
            return false;
        switch (event->type()) {
        case QEvent::Enter:
            geriAl->setStyleSheet(u"color: blue"_s);
            return false;
        case QEvent::Leave:
            geriAl->setStyleSheet(QString());
            return false;
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && geriAl->isEnabled())
                geriAlClick();
            return true;
        default:
            return false;
        }
    });
}

} // namespace dukkano
