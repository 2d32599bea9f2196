// The expense book: the entry with its checks, the totals shown on opening, the filters behind
// a click on a total, and the period's check, filter and total.
#include "MasraflarGiderler.h"

#include "Clock.h"
#include "DataGrid.h"
#include "DatasetModel.h"
#include "Dialogs.h"
#include "Fonts.h"
#include "FormControls.h"
#include "Guarded.h"
#include "Masraflar.h"
#include "PeriodCheck.h"
#include "Veritabani.h"
#include "WideScreen.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace dukkano {
namespace {

// gridTop is where the grid and the entry group both start; designHeight is the window height
// placeControls lays out for; bottomMargin is the gap kept under the grid and the close button.
// With these the grid starts 620 - 56 - 20 = 544 pixels tall.
constexpr int gridTop = 56;
constexpr int designHeight = 620;
constexpr int bottomMargin = 20;

QString gun(QDate day)
{
    return filterLiteral(day.toString(u"dd.MM.yyyy"_s));
}

// The filter behind LabelGunluk: only rows dated today, the same day that FormCreate's daily total
// covers.
QString bugununFiltresi()
{
    return u"[Tarih]="_s + gun(Clock::today());
}

// From 30 days before today on, today included: 31 days.
QDate otuzGunOnce()
{
    // If today is 31 March this gives 1 March, and with the >= below, 1 to 31 March are listed.
    return Clock::today().addDays(-30);
}

// There is a lower bound only, so a row dated after today is listed too.
QString otuzGununFiltresi()
{
    return u"[Tarih]>="_s + gun(otuzGunOnce());
}

// Both ends are included, and each comparison sits in its own parentheses. A period from 1.03 to
// 31.03 gives ([Tarih]>=…01.03…) and ([Tarih]<=…31.03…).
QString donemFiltresi(QDate ilk, QDate son)
{
    return u"([Tarih]>="_s + gun(ilk) + u")"_s + u" and ([Tarih]<="_s + gun(son) + u")"_s;
}

} // namespace

// The dataset over MasrafGiderler is built in the initializer list and opened before any control
// exists. FormCreate runs last, because it writes dates and totals into widgets that buildControls
// made and placeControls placed.
TFormMasraflarGiderler::TFormMasraflarGiderler(Veritabani& db, QWidget* parent)
    : WorkWindow(parent), tableMasraflarGiderler(db.baglanti, u"MasrafGiderler"_s), m_db(db)
{
    setObjectName(u"FormMasraflarGiderler"_s);
    setWindowTitle(u"Masraflar & Giderler"_s);
    tableMasraflarGiderler.open();
    buildControls();
    placeControls();
    FormCreate();
}

// ---- building the window

void TFormMasraflarGiderler::buildControls()
{
    // Every label is parented to its group or to the window, so Qt deletes it with that parent.
    const auto label = [](const QString& text, QWidget* parent) { return new QLabel(text, parent); };
    baslikLabel = label(u"Masraflar ve Giderler"_s, this);
    setBoldFont(baslikLabel, 16);
    buildGrid();

    // A doubled ampersand shows as a single "&" in a group box or button title; a single one would
    // mark a keyboard shortcut.
    ekleGrubu = new QGroupBox(u"Masraf && Gider Ekle"_s, this);
    giderLabel = label(u"Gider *"_s, ekleGrubu);
    EdtGiderAdi = newLineEdit(ekleGrubu, u"EdtGiderAdi"_s);
    notLabel = label(u"Not "_s, ekleGrubu);
    EdtGiderAciklamasi = newLineEdit(ekleGrubu, u"EdtGiderAciklamasi"_s);
    miktarLabel = label(u"Miktar *"_s, ekleGrubu);
    EdtGiderMiktari = newLineEdit(ekleGrubu, u"EdtGiderMiktari"_s);
    kaydetButton = new QPushButton(u"Masraf && Gideri Kaydet"_s, ekleGrubu);
    kaydetButton->setObjectName(u"kaydetButton"_s);

    analizGrubu = new QGroupBox(u"Analiz && Detay"_s, this);
    gunlukGiderLabel = label(u"Günlük Gider"_s, analizGrubu);
    // A placeholder that FormCreate replaces with the real total.
    LabelGunluk = label(u"0, 00"_s, analizGrubu);
    aylikGiderLabel = label(u"Aylık Gider"_s, analizGrubu);
    LabelAylik = label(u"0, 00"_s, analizGrubu);
    ipucuLabel = label(u"*Giderleri Filtrelemek  için Gider Kutucuklarda ki Sayılara Tıklayın."_s, this);
    ipucuLabel->setWordWrap(true);

    baslangicLabel = label(u"Başlangıç"_s, this);
    bitisLabel = label(u"Bitiş"_s, this);
    tarih1 = new QDateEdit(this);
    tarih2 = new QDateEdit(this);
    tarih1->setObjectName(u"tarih1"_s);
    tarih2->setObjectName(u"tarih2"_s);
    // Both pickers use the dd.MM.yyyy form of the filter dates.
    for (QDateEdit* picker : {tarih1, tarih2}) {
        picker->setCalendarPopup(true);
        picker->setDisplayFormat(u"dd.MM.yyyy"_s);
    }
    BtnZamanagore = new QPushButton(u"Zamana Göre Bak"_s, this);
    BtnZamanagore->setObjectName(u"BtnZamanagore"_s);
    zamanAraligiLabel = label(u"Zaman Aralığındaki"_s, this);
    toplamGiderLabel = label(u"Toplam Gideriniz"_s, this);
    LabelZamanAraligi = label(u"0, 00"_s, this);
    kapatButton = new QPushButton(u"Kapat"_s, this);
    kapatButton->setObjectName(u"kapatButton"_s);

    // The three totals get a larger bold font and a hand cursor, and this window as their event
    // filter. Without installEventFilter, eventFilter would never see a click on a number, and the
    // list could not be filtered from it.
    QFont total = LabelGunluk->font();
    total.setPointSize(14);
    total.setBold(true);
    for (QLabel* clickable : {LabelGunluk, LabelAylik, LabelZamanAraligi}) {
        clickable->setFont(total);
        clickable->setCursor(Qt::PointingHandCursor);
        clickable->installEventFilter(this);
    }
    // The period's labels stay hidden until BtnZamanagoreClick shows them along with the first
    // period total.
    for (QWidget* hidden : std::initializer_list<QWidget*>{zamanAraligiLabel, toplamGiderLabel, LabelZamanAraligi})
        hidden->hide();

    connect(kaydetButton, &QPushButton::clicked, this, guarded(this, &TFormMasraflarGiderler::kaydetClick));
    connect(BtnZamanagore, &QPushButton::clicked, this, guarded(this, &TFormMasraflarGiderler::BtnZamanagoreClick));
    connect(kapatButton, &QPushButton::clicked, this, guarded(this, &TFormMasraflarGiderler::kapatClick));
}

void TFormMasraflarGiderler::buildGrid()
{
    // The columns must stay in the order of MasrafColumn (No, GiderAdi, GiderAciklamasi, Miktar,
    // Tarih), because setColumnWidth below addresses them by those values. Kimlik, the key, is
    // shown under the header "No".
    GridColumn miktar(u"Miktar"_s, u"Miktar"_s, Qt::AlignCenter);
    miktar.moneyDisplay = true;
    dsMasraflarGiderler = new DatasetModel(tableMasraflarGiderler,
                                           {GridColumn(u"Kimlik"_s, u"No"_s, Qt::AlignCenter),
                                            GridColumn(u"GiderAdi"_s, u"Gider Adı & Masrafın Ne Olduğu"_s, Qt::AlignCenter),
                                            GridColumn(u"GiderAciklamasi"_s, u"Gider Açıklaması & Not"_s), miktar,
                                            GridColumn(u"Tarih"_s, u"Tarih"_s, Qt::AlignCenter)},
                                           this);
    masraflarGrid = readOnlyGrid(dsMasraflarGiderler, u"masraflarGrid"_s, this);
    masraflarGrid->setColumnWidth(No, 60);
    masraflarGrid->setColumnWidth(GiderAdi, 210);
    masraflarGrid->setColumnWidth(GiderAciklamasi, 190);
    masraflarGrid->setColumnWidth(Miktar, 120);
    masraflarGrid->horizontalHeader()->setStretchLastSection(true);
    // A delete request from the grid removes the grid's current row.
    connect(masraflarGrid, &DataGrid::deleteRequested, this, guarded([this] { masraflarGrid->removeCurrentRow(); }));
}

// Fixed places for a screen 1152 pixels wide, as the wide-screen shift expects; the grid's height
// and the close button follow the window's height.
void TFormMasraflarGiderler::placeControls()
{
    baslikLabel->setGeometry(20, 10, 500, 36);
    // The grid's height is 620 - 56 - 20 = 544; resizeEvent recomputes it from the real window
    // height.
    masraflarGrid->setGeometry(20, gridTop, 700, designHeight - gridTop - bottomMargin);

    ekleGrubu->setGeometry(740, gridTop, 390, 186);
    giderLabel->setGeometry(12, 30, 72, 26);
    EdtGiderAdi->setGeometry(90, 30, 285, 26);
    notLabel->setGeometry(12, 62, 72, 26);
    EdtGiderAciklamasi->setGeometry(90, 62, 285, 26);
    miktarLabel->setGeometry(12, 94, 72, 26);
    EdtGiderMiktari->setGeometry(90, 94, 140, 26);
    kaydetButton->setGeometry(90, 134, 210, 36);

    analizGrubu->setGeometry(740, 252, 390, 106);
    gunlukGiderLabel->setGeometry(12, 28, 120, 28);
    LabelGunluk->setGeometry(140, 28, 235, 28);
    aylikGiderLabel->setGeometry(12, 64, 120, 28);
    LabelAylik->setGeometry(140, 64, 235, 28);
    ipucuLabel->setGeometry(740, 362, 390, 36);

    baslangicLabel->setGeometry(740, 410, 76, 26);
    tarih1->setGeometry(820, 410, 130, 26);
    bitisLabel->setGeometry(740, 444, 76, 26);
    tarih2->setGeometry(820, 444, 130, 26);
    BtnZamanagore->setGeometry(962, 410, 168, 60);
    zamanAraligiLabel->setGeometry(740, 486, 150, 22);
    toplamGiderLabel->setGeometry(740, 508, 150, 22);
    LabelZamanAraligi->setGeometry(896, 490, 234, 36);
    // This puts the close button's top at 620 - 20 - 36 = 564, so its bottom lines up with the
    // grid's bottom at 600.
    kapatButton->setGeometry(1040, designHeight - bottomMargin - 36, 90, 36);
    resize(1150, designHeight);
}

void TFormMasraflarGiderler::resizeEvent(QResizeEvent* event)
{
    WorkWindow::resizeEvent(event);
    // The grid keeps its top and width and never shrinks below 150 pixels. The close button
    // follows the grid's bottom but stays at least 130 pixels below the top of BtnZamanagore. With
    // a height of 800 and the grid at y 56, the grid becomes 724 tall and the button's y is
    // max(540, 744) = 744.
    const int gridHeight = std::max(150, height() - masraflarGrid->y() - bottomMargin);
    masraflarGrid->resize(masraflarGrid->width(), gridHeight);
    kapatButton->move(kapatButton->x(), std::max(BtnZamanagore->y() + 130, masraflarGrid->y() + gridHeight - 36));
}

// ---- creation

void TFormMasraflarGiderler::FormCreate()
{
    // The pickers start on the same 31 days as the 30-day total, so a first click on BtnZamanagore
    // shows the same rows as a click on LabelAylik.
    tarih1->setDate(otuzGunOnce());
    tarih2->setDate(Clock::today());
    // The daily total passes today as both ends; the 30-day total passes only its start.
    LabelGunluk->setText(masrafToplami(m_db.baglanti, Clock::today(), Clock::today()).toCurrency());
    LabelAylik->setText(masrafToplami(m_db.baglanti, otuzGunOnce()).toCurrency());
    // Only the window's direct children are listed; the fields and labels inside the two groups
    // move with their group.
    shiftForWideScreen({masraflarGrid, ekleGrubu, analizGrubu, kapatButton, BtnZamanagore, tarih1,
                        tarih2, baslikLabel, ipucuLabel, baslangicLabel, bitisLabel, zamanAraligiLabel,
                        toplamGiderLabel, LabelZamanAraligi},
                       false);
}

// ---- the entry

void TFormMasraflarGiderler::uyar(const QString& message, QLineEdit* field)
{
    // Focusing the field and selecting its text lets the user type over the wrong value at once.
    showMessage(message);
    field->setFocus();
    field->selectAll();
}

void TFormMasraflarGiderler::kaydetClick()
{
    if (!requiredFieldsFilled({{EdtGiderMiktari, u"Lütfen Miktarı Boş Bırakmayınız."_s},
                               {EdtGiderAdi, u"Lütfen Giderin Ne Olduğunu Yazınız."_s}}))
        return;
    // parse gives an empty optional for text that is not an amount. Nothing is written in that
    // case, and the fields keep their text.
    const auto miktar = Money::parse(EdtGiderMiktari->text());
    if (!miktar)
        return uyar(u"Miktar bir tutar olmalıdır (örneğin 12,50); gider kaydedilmedi."_s, EdtGiderMiktari);

    Dataset& masraflar = tableMasraflarGiderler;
    RowGuard row(masraflar);
    masraflar.append();
    masraflar.setValue(u"GiderAdi"_s, EdtGiderAdi->text());
    masraflar.setValue(u"GiderAciklamasi"_s, EdtGiderAciklamasi->text());
    masraflar.setValue(u"Miktar"_s, *miktar);
    // An expense entered here is always dated today; no field lets the user choose another day.
    masraflar.setValue(u"Tarih"_s, Clock::today());
    row.post();
    // Listed only when it matches the filter in force, like every other expense.
    const qint64 kimlik = masraflar.currentKey();
    masraflar.reopen();
    masraflar.locate(u"Kimlik"_s, kimlik);

    showMessage(u"Yeni Masraf & Gider Kaydedildi."_s);
    // The fields are cleared only after a successful save.
    for (QLineEdit* field : {EdtGiderAdi, EdtGiderAciklamasi, EdtGiderMiktari})
        field->clear();
}

// ---- totals and filters

void TFormMasraflarGiderler::filtrele(const QString& filter)
{
    // When the dataset is not yet filtered, setFilter only stores the text, and setFiltered(true)
    // parses it and shows the rows. Once filtered, setFilter parses and reshows at once, and
    // setFiltered returns early. Either way the list shows the new filter's rows with the first
    // one current. The same text twice refreshes nothing.
    tableMasraflarGiderler.setFilter(filter);
    tableMasraflarGiderler.setFiltered(true);
}

void TFormMasraflarGiderler::LabelGunlukClick()
{
    filtrele(bugununFiltresi());
}

void TFormMasraflarGiderler::LabelAylikClick()
{
    filtrele(otuzGununFiltresi());
}

void TFormMasraflarGiderler::BtnZamanagoreClick()
{
    const QDate ilk = tarih1->date(), son = tarih2->date();
    // A refused period changes neither the filter nor the labels; focus goes to the picker the
    // refusal names.
    if (const auto refusal = checkPeriod(ilk, son)) {
        showMessage(refusal->message);
        (refusal->focus == PeriodField::Start ? tarih1 : tarih2)->setFocus();
        return;
    }
    // The filter and the total use the same two dates, so the list and LabelZamanAraligi describe
    // the same days.
    filtrele(donemFiltresi(ilk, son));
    for (QLabel* shown : {zamanAraligiLabel, toplamGiderLabel, LabelZamanAraligi})
        shown->show();
    LabelZamanAraligi->setText(masrafToplami(m_db.baglanti, ilk, son).toCurrency());
}

void TFormMasraflarGiderler::kapatClick()
{
    close();
}

// The period's total lists the last 30 days, as the 30-day total does.
bool TFormMasraflarGiderler::eventFilter(QObject* watched, QEvent* event)
{
    // Only a left-button release counts as a click; every other event goes to the base class. The
    // lambda returns false, so the release is not marked as handled.
    if (event->type() != QEvent::MouseButtonRelease || static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
        return WorkWindow::eventFilter(watched, event);
    return runGuarded(false, [&]() -> bool {
        if (watched == LabelGunluk)
            LabelGunlukClick();
        else if (watched == LabelAylik || watched == LabelZamanAraligi)
            LabelAylikClick();
        return false;
    });
}

} // namespace dukkano
