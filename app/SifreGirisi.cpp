// " Şifre Girişi": the program goes on only with the user name and password read at start.
// While it asks, the main window's commands and the sale window take nothing.
#include "SifreGirisi.h"

#include "AcilisSifresi.h"
#include "Dialogs.h"
#include "Guarded.h"
#include "Mdiunit.h"
#include "ProgramState.h"
#include "SettingsKey.h"
#include "SifreDegisimi.h"
#include "UrunSatis.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolBar>
#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace dukkano {

TformSifreGirisi::TformSifreGirisi(TMdiForm& main) : QDialog(&main), m_main(main)
{
    setObjectName(u"formSifreGirisi"_s);

    sifreDegistirLinki = new QLabel(u"Şifre Değiştir"_s, this);
    sifreDegistirLinki->setCursor(Qt::PointingHandCursor);
    sifreDegistirLinki->setStyleSheet(u"color: black;"_s);
    sifreDegistirLinki->setAttribute(Qt::WA_Hover);
    sifreDegistirLinki->installEventFilter(this);

    tkAdi = new QLineEdit(this);
    tsifre = sifreAlani(this);
    const SifreDugmeleri dugmeler = sifrePenceresiDuzeni(*this, main.simgeler.value(36).pixmap(52, 52), sifreDegistirLinki,
                                                         {{u"Kullanıcı Adı :"_s, tkAdi}, {u"Şifre :"_s, tsifre}},
                                                         u"Giriş"_s);
    girisButton = dugmeler.tamam;
    iptalButton = dugmeler.iptal;

    connect(girisButton, &QPushButton::clicked, this, guarded(this, &TformSifreGirisi::girisClick));
    connect(iptalButton, &QPushButton::clicked, this, &TformSifreGirisi::programiSonlandir);
    sifrePenceresiHazirla(*this, u" Şifre Girişi"_s);

    kilitle();
    tkAdi->setText(kayitliKullaniciAdi);
    // With the user name given, the password is what is left to type.
    (kayitliKullaniciAdi.isEmpty() ? tkAdi : tsifre)->setFocus();
}

// Disabling a menu leaves the shortcuts of its items alive, so each item is disabled itself.
// The sale window is locked too: it stays on top and would take scans and sales meanwhile.
void TformSifreGirisi::kilitle()
{
    std::function<void(QAction*)> komut = [&](QAction* action) {
        m_kilitliKomutlar.append({action, action->isEnabled()});
        action->setEnabled(false);
        if (QMenu* menu = action->menu())
            for (QAction* item : menu->actions())
                komut(item);
    };
    for (QMenu* menu : {m_main.MenuYeni, m_main.MenuSatislar, m_main.MenuMusteriTakip, m_main.MenuDegisiklikler,
                        m_main.Raporlar1, m_main.MenuArkaPlanResmi})
        komut(menu->menuAction());
    for (QAction* item : {m_main.dukkanoyardim, m_main.BarkodTasarla1, m_main.menuUreticiBilgileriD,
                          m_main.menuAcilisSifresi})
        komut(item);

    QList<QWidget*> pencereler{m_main.aracCubugu};
    for (TFormUrunSatis* satis : m_main.findChildren<TFormUrunSatis*>(Qt::FindDirectChildrenOnly))
        pencereler << satis;
    for (QWidget* pencere : pencereler) {
        m_kilitliPencereler.append({pencere, pencere->isEnabled()});
        pencere->setEnabled(false);
    }
    m_borclarNoktasiGorunur = !m_main.borclarNoktasi->isHidden();
    m_main.borclarNoktasi->hide();
}

void TformSifreGirisi::kilidiAc()
{
    for (const auto& [action, enabled] : std::as_const(m_kilitliKomutlar))
        if (action)
            action->setEnabled(enabled);
    for (const auto& [pencere, enabled] : std::as_const(m_kilitliPencereler))
        if (pencere)
            pencere->setEnabled(enabled);
    m_main.borclarNoktasi->setVisible(m_borclarNoktasiGorunur);
    // The cashier scans into the sale window at once.
    for (TFormUrunSatis* satis : m_main.findChildren<TFormUrunSatis*>(Qt::FindDirectChildrenOnly)) {
        satis->raise();
        satis->activateWindow();
    }
}

bool TformSifreGirisi::degerlerDogru()
{
    const std::pair<QString, QString> girilen{tkAdi->text(), tsifre->text()};
    if (m_sinanan != girilen) {
        QApplication::setOverrideCursor(Qt::WaitCursor);  // the digest takes a moment
        m_sinananDogru = girilen.first == kayitliKullaniciAdi && sifreUyuyor(kayitliSifre, girilen.second);
        QApplication::restoreOverrideCursor();
        m_sinanan = girilen;
    }
    return m_sinananDogru;
}

void TformSifreGirisi::girisClick()
{
    if (!degerlerDogru()) {
        showMessage(u"Yanlış Kullanıcı Adı Veya Şifre ! "_s);
        tkAdi->setFocus();
        return;
    }
    close();
}

// A password an older version kept as typed is replaced by its digest once it has let the user
// in, unless a change made meanwhile already stored another.
void TformSifreGirisi::duzSifreyiOzetle()
{
    if (!duzMetinSifre(kayitliSifre))
        return;
    SettingsKey ayarlar(u"Software\\NUREV\\Dukkano1_5"_s);
    if (ayarlar.value(u"Sifre"_s) == kayitliSifre)
        ayarlar.setValue(u"Sifre"_s, sifreOzeti(tsifre->text()));
}

void TformSifreGirisi::sifreDegistirClick()
{
    TformSifreDegisimi::ac(&m_main, m_main.simgeler.value(36));
}

// Esc closes the window like its close box.
void TformSifreGirisi::reject()
{
    close();
}

// However the window closes, only the right values let the user in; anything else ends the
// program.
void TformSifreGirisi::closeEvent(QCloseEvent* event)
{
    event->accept();
    runGuarded([this] {
        if (!degerlerDogru()) {
            emit programiSonlandir();
            return;
        }
        duzSifreyiOzetle();
        kilidiAc();
    });
}

bool TformSifreGirisi::eventFilter(QObject* watched, QEvent* event)
{
    return runGuarded(false, [&]() -> bool {
        if (watched == sifreDegistirLinki) {
            if (event->type() == QEvent::Enter)
                sifreDegistirLinki->setStyleSheet(u"color: blue;"_s);
            else if (event->type() == QEvent::Leave)
                sifreDegistirLinki->setStyleSheet(u"color: black;"_s);
            else if (event->type() == QEvent::MouseButtonRelease
                     && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
                sifreDegistirClick();
        }
        return QDialog::eventFilter(watched, event);
    });
}

} // namespace dukkano
