// The main window: start-up and close, the one-work-window rule behind every command, and exit.
#include "Mdiunit.h"

#include "AzalanStok.h"
#include "Dialogs.h"
#include "Fonts.h"
#include "Guarded.h"
#include "ImageList.h"
#include "MenuShortcuts.h"
#include "Money.h"
#include "ProgramState.h"
#include "Raporlar.h"
#include "ReportPreview.h"
#include "SettingsKey.h"
#include "Veritabani.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace dukkano {

void showMaximizedOnScreen(QWidget* window)
{
    // The geometry is taken from the screen the window is on at this moment, and it is set before
    // showing, so the window already spans that work area when nothing maximises it.
    window->setGeometry(window->screen()->availableGeometry());
    window->showMaximized();
}

TMdiForm::TMdiForm(Veritabani& db, QWidget* parent)
    : QMainWindow(parent), frxReportbarkod(report::ReportTemplate::builtIn(u"frxReportbarkod"_s)), m_db(db)
{
    setObjectName(u"MdiForm"_s);
    setWindowTitle(u"Dukkano"_s);
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowState(Qt::WindowMaximized);

    // The icons are made before the menu and tool bar are built. Index 2 gives an empty icon if
    // the list is shorter, since QList::value returns a default value when out of range.
    simgeler = makeSimgeler();
    // The sale picture stands for the program, in the frames of the work windows too.
    QApplication::setWindowIcon(simgeler.value(2));
    // Order matters: bindCommands connects the actions that buildMenu creates. FormCreate, further
    // down, needs the picture area, the hot spot and the banner that buildClientArea creates.
    buildMenu();
    buildToolBar();
    buildClientArea();
    bindCommands();
    new MenuShortcutPriority(this);

    // A timer fires only once the event loop runs, so the password check waits until the
    // constructor has returned and the main window can be shown; the password window then opens
    // above it.
    acilisZamanlayici = new QTimer(this);
    acilisZamanlayici->setSingleShot(true);
    acilisZamanlayici->setInterval(10);
    connect(acilisZamanlayici, &QTimer::timeout, this, guarded(this, &TMdiForm::acilisZamanlayiciTimer));
    acilisZamanlayici->start();

    FormCreate();
}

void TMdiForm::buildClientArea()
{
    // The banner sits above the picture area in a column with no margins. While it is hidden it
    // takes no room and the area fills the whole height.
    auto* client = new QWidget(this);
    auto* layout = new QVBoxLayout(client);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    buildLowStockBanner(client);
    layout->addWidget(tukenenStokBandi);

    m_mdiArea = new QMdiArea(client);
    m_mdiArea->setObjectName(u"pictureArea"_s);
    m_mdiArea->setBackground(QColor(0x5B, 0x7F, 0xA6));
    layout->addWidget(m_mdiArea);
    setCentralWidget(client);

    // Under the work windows, so only the bare picture area shows it.
    borclarNoktasi = new QLabel(u"    "_s, m_mdiArea->viewport());
    borclarNoktasi->setObjectName(u"borclarNoktasi"_s);
    borclarNoktasi->setCursor(Qt::PointingHandCursor);
    // The spot's size comes from its four spaces of text, and it is placed at the viewport's
    // top-left corner. Its clicks arrive through eventFilter.
    borclarNoktasi->adjustSize();
    borclarNoktasi->move(0, 0);
    borclarNoktasi->lower();
    borclarNoktasi->installEventFilter(this);

    statusPanel = new QLabel(u"Dukkano - Satış, Stok ve Cari Takip Programı"_s);
    statusPanel->setAlignment(Qt::AlignCenter);
    statusBar()->setObjectName(u"StatusBar1"_s);
    // With stretch factor 1 the panel spans the whole bar, so the centred text sits in the middle
    // of the window.
    statusBar()->addWidget(statusPanel, 1);
}

void TMdiForm::buildLowStockBanner(QWidget* client)
{
    tukenenStokBandi = new QLabel(u"DİKKAT!  Tükenmekte olan ürünleriniz bulunmakta."_s, client);
    tukenenStokBandi->setObjectName(u"tukenenStokBandi"_s);
    tukenenStokBandi->setToolTip(u"Göz atmak için tıklayın!"_s);
    tukenenStokBandi->setFixedHeight(24);
    tukenenStokBandi->setAlignment(Qt::AlignCenter);
    tukenenStokBandi->setCursor(Qt::PointingHandCursor);
    setBoldFont(tukenenStokBandi);
    // The background must be filled for the blink to show. The timer swaps Window and WindowText,
    // and without auto fill only the text colour would change.
    tukenenStokBandi->setAutoFillBackground(true);
    QPalette colours = tukenenStokBandi->palette();
    colours.setColor(QPalette::WindowText, QColor(81, 168, 255));
    tukenenStokBandi->setPalette(colours);
    tukenenStokBandi->installEventFilter(this);
    tukenenStokBandi->hide();

    // The close cross is two 9-pixel diagonals in a transparent 29×24 square, the same height as
    // the banner.
    QPixmap cross(29, 24);
    cross.fill(Qt::transparent);
    QPainter painter(&cross);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(200, 40, 40), 2.5, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(10, 7, 19, 16);
    painter.drawLine(19, 7, 10, 16);
    painter.end();
    bandiKapatResmi = new QLabel(tukenenStokBandi);
    bandiKapatResmi->setObjectName(u"bandiKapatResmi"_s);
    bandiKapatResmi->setPixmap(cross);
    bandiKapatResmi->setFixedSize(29, 24);
    bandiKapatResmi->installEventFilter(this);
    // The stretch pushes the cross to the banner's right end; the banner's own text is still drawn
    // centred behind it.
    auto* row = new QHBoxLayout(tukenenStokBandi);
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch();
    row->addWidget(bandiKapatResmi);

    tukenenStokZamanlayici = new QTimer(this);
    tukenenStokZamanlayici->setInterval(1000);
    connect(tukenenStokZamanlayici, &QTimer::timeout, this, guarded(this, &TMdiForm::tukenenStokZamanlayiciTimer));
    tukenenStokZamanlayici->start();
}

void TMdiForm::bindCommands()
{
    // Commands that open a window go through bind and the guard rules. Exit, backup, picture, help
    // and about are plain connections that ignore the one-window rule and are not made checkable
    // here. Masraflar1 and MenuFrmBarkod stay unchecked because their openers pass no item to
    // openChild.
    bind(MenuYeniUrun, Guard::ExclusiveMarked, &TMdiForm::openUrunKayit);
    bind(MenuYeniUretici, Guard::ExclusiveMarked, &TMdiForm::openUreticiKayit);
    bind(MenuYeniMusteri, Guard::ExclusiveMarked, &TMdiForm::openMusteriKayit);
    connect(MenuCikis, &QAction::triggered, this, guarded(this, &TMdiForm::MenuCikisClick));
    bind(MenuUrunSatis, Guard::ExclusiveMarked, &TMdiForm::openUrunSatis);
    bind(MenuUrunSatisIptali, Guard::ExclusiveMarked, &TMdiForm::openUrunSatisIptali);
    bind(MenuBugununSatislari, Guard::ExclusiveMarked, &TMdiForm::openBugununSatislari);
    bind(menuUrunBilgileriD, Guard::ExclusiveMarked, &TMdiForm::openUrunBilgileriD);
    bind(MenuTumSatislar, Guard::ExclusiveMarked, &TMdiForm::openTumSatislar);
    bind(MenuAylikOdemeler, Guard::ExclusiveMarked, &TMdiForm::openAylikOdemeler);
    bind(menuMusteriBilgileriD, Guard::ExclusiveMarked, &TMdiForm::openMusteriBilgileriD);
    bind(MenuSatisAyrintilari, Guard::ExclusiveMarked, &TMdiForm::openSatisAyrintilari);
    bind(MenuYeniKategori, Guard::ExclusiveMarked, &TMdiForm::openKategoriKayit);
    bind(menuKategoriBilgileriD, Guard::ExclusiveMarked, &TMdiForm::openKategoriBilgileriD);
    bind(menuFiyatDegisiklikleri, Guard::ExclusiveMarked, &TMdiForm::openFiyatDegisiklikleri);
    bind(Masraflar1, Guard::Exclusive, &TMdiForm::openMasraflarGiderler);
    bind(MenuFrmBarkod, Guard::Exclusive, &TMdiForm::openBarkodum);
    bind(menuMBorclari, Guard::ExclusiveUnlessMarked, &TMdiForm::previewMusteriler);
    bind(menuSatisRaporlari, Guard::ExclusiveMarked, &TMdiForm::openSatisRaporuS);
    bind(mrnlerRaporu1, Guard::None, &TMdiForm::previewUrunler);
    bind(BarkodTasarla1, Guard::None, &TMdiForm::designBarkod);
    bind(menuUreticiBilgileriD, Guard::ExclusiveMarked, &TMdiForm::openUreticiBilgileriD);
    connect(VeritabannYedekle1, &QAction::triggered, this, guarded(this, &TMdiForm::VeritabannYedekle1Click));
    connect(menuResimSec, &QAction::triggered, this, guarded(this, &TMdiForm::menuResimSecClick));
    connect(menuResimGosterme, &QAction::triggered, this, guarded(this, &TMdiForm::menuResimGostermeClick));
    bind(menuAcilisSifresi, Guard::None, &TMdiForm::openSifreDegisimi);
    connect(dukkanoyardim, &QAction::triggered, this, guarded(this, &TMdiForm::dukkanoyardimClick));
    connect(programHakknda1, &QAction::triggered, this, guarded(this, &TMdiForm::programHakknda1Click));
}

void TMdiForm::bind(QAction* item, Guard guard, Opener open)
{
    if (guard == Guard::ExclusiveMarked)
        item->setCheckable(true);
    // Worked example: an unchecked item is clicked, so the toolkit checks it and sends true. It is
    // set back to false, openUnderRule sees it unchecked, opens, and checks it again only if a
    // window came back. A checked item sends false, is set back to true, and openUnderRule
    // returns.
    connect(item, &QAction::triggered, this, guarded([this, item, guard, open](bool checkedNow) {
        // The toolkit flips a checkable item before running it; the guard decides the mark.
        if (item->isCheckable())
            item->setChecked(!checkedNow);
        openUnderRule(item, guard, open);
    }));
}

void TMdiForm::openUnderRule(QAction* item, Guard guard, Opener open)
{
    // Order of checks: a marked item whose window is open returns silently, before the open-window
    // message is reached. Guard::None skips both checks and always opens.
    const bool marksItsWindow = guard == Guard::ExclusiveMarked || guard == Guard::ExclusiveUnlessMarked;
    if (marksItsWindow && item->isChecked())
        return;
    if (guard != Guard::None && acikFormVar) {
        showMessage(acikFormMesaji);
        return;
    }
    QWidget* window = (this->*open)();
    if (guard == Guard::ExclusiveMarked && window)
        item->setChecked(true);
}

void TMdiForm::FormCreate()
{
    setCurrencyText(u"TL "_s);
    acikFormVar = false;
    applyPictureSettings();
    checkLowStock();
}

void TMdiForm::FormClose()
{
    storePictureSettings();
    m_db.tableUrunler.setFiltered(false);
}

void TMdiForm::closeEvent(QCloseEvent* event)
{
    // This runs guarded, so a failure while saving settings still lets the close be accepted and
    // the program quit.
    runGuarded([this] { FormClose(); });
    event->accept();
    // Closing the main window ends the program, even with the sale window still on screen.
    QCoreApplication::quit();
}

void TMdiForm::acilisZamanlayiciTimer()
{
    SettingsKey key(u"Software\\NUREV\\Dukkano1_5"_s);
    kayitliKullaniciAdi = key.value(u"KullaniciAdi"_s);
    kayitliSifre = key.value(u"Sifre"_s);
    // The settings hold a user name and a password value. When both are empty, no password has
    // been set and the program opens without asking.
    if (!kayitliKullaniciAdi.isEmpty() || !kayitliSifre.isEmpty())
        openSifreGirisi();
    // The timer is single-shot, so it is removed after its one firing. The QPointer turns null
    // once the timer is gone, hence the check.
    if (acilisZamanlayici)
        acilisZamanlayici->deleteLater();
}

void TMdiForm::MenuCikisClick()
{
    // Only a Yes answer closes, and close() runs closeEvent, which ends the program.
    if (dialogs().question(u"Çıkış Yapmak İstediğinizden Emin misiniz ?"_s,
                           u"ÇIKIŞ"_s, QuestionButtons::YesNo))
        close();
}

// Decided once, at start: sales and stock changes later neither show nor hide the banner.
void TMdiForm::checkLowStock()
{
    tukenenStokBandi->setVisible(azalanStokVar(m_db.baglanti));
}

void TMdiForm::tukenenStokZamanlayiciTimer()
{
    // The background and text colours swap on each tick. Example: light blue text on the default
    // window colour becomes default-coloured text on light blue, and swaps back one second later.
    // It keeps swapping while hidden, so the banner may appear in either state.
    QPalette colours = tukenenStokBandi->palette();
    const QColor background = colours.color(QPalette::Window);
    colours.setColor(QPalette::Window, colours.color(QPalette::WindowText));
    colours.setColor(QPalette::WindowText, background);
    tukenenStokBandi->setPalette(colours);
}

// The low-stock list through a query object of its own: no filter stays on the shared products.
void TMdiForm::tukenenStokBandiClick()
{
    report::showPreview(azalanStokRaporu(m_db), this);
}

void TMdiForm::bandiKapatResmiClick()
{
    tukenenStokBandi->hide();
}

void TMdiForm::borclarNoktasiClick()
{
    // Unlike the menu commands, a click while a work window is open does nothing and shows no
    // message. No item is checked, since its opener passes none.
    if (!acikFormVar)
        openMusteriBorclari();
}

bool TMdiForm::eventFilter(QObject* watched, QEvent* event)
{
    return runGuarded(false, [&]() -> bool {
        // Only a left-button release acts, so a click counts when the button is let go. Every
        // other event goes on unchanged.
        if (event->type() != QEvent::MouseButtonRelease || static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
            return QMainWindow::eventFilter(watched, event);
        if (watched == borclarNoktasi)
            borclarNoktasiClick();
        if (watched == tukenenStokBandi)
            tukenenStokBandiClick();
        if (watched == bandiKapatResmi) {
            bandiKapatResmiClick();
            return true;  // the banner under it is not clicked too
        }
        return QMainWindow::eventFilter(watched, event);
    });
}

} // namespace dukkano
