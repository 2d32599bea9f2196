// The label window: the product list's entries carry their keys, so the label printed is the
// product chosen, whatever its name holds and however many share it; nothing shared is filtered.
#include "Barkodum.h"

#include "BarkodEtiketleri.h"
#include "Dialogs.h"
#include "Fonts.h"
#include "Guarded.h"
#include "KeyedChoices.h"
#include "SecimListeleri.h"
#include "TurkishText.h"
#include "Veritabani.h"

#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

namespace dukkano {
namespace {

// Rows the list shows at once; FormCreate sets its height to 20 row heights plus both frames, for
// example 18 × 20 + 2 = 362 with a 1-pixel frame.
constexpr int gorunenSatir = 20;

} // namespace

// Only references are kept, so the database and the template must outlive the window.
TformBarkodum::TformBarkodum(Veritabani& db, const report::ReportTemplate& etiket, QWidget* parent)
    : WorkWindow(parent), m_db(db), m_etiket(etiket)
{
    setObjectName(u"formBarkodum"_s);
    setWindowTitle(u"BARKOD BAS"_s);
    buildControls();
    FormCreate();
}

void TformBarkodum::buildControls()
{
    urunAdiLabel = new QLabel(u"URUN ADI"_s, this);
    comboUrunAdiBarkod = new QComboBox(this);
    comboUrunAdiBarkod->setObjectName(u"comboUrunAdiBarkod"_s);
    comboUrunAdiBarkod->setEditable(true);
    comboUrunAdiBarkod->setInsertPolicy(QComboBox::NoInsert);
    comboUrunAdiBarkod->setCompleter(nullptr);  // the open list below shows where the typing is
    urunListesi = new QListView(this);
    urunListesi->setObjectName(u"urunListesi"_s);
    urunListesi->setUniformItemSizes(true);
    urunListesi->setEditTriggers(QAbstractItemView::NoEditTriggers);
    barkodLabel = new QLabel(u"BARKOD"_s, this);
    BarkodGetir = new QLineEdit(this);
    BarkodGetir->setObjectName(u"BarkodGetir"_s);
    barkodBas = new QPushButton(u"BARKOD"_s, this);
    barkodBas->setObjectName(u"barkodBas"_s);
    // Default button of the window; keyPressEvent also sends Enter here.
    barkodBas->setDefault(true);
    for (QWidget* w : std::initializer_list<QWidget*>{urunAdiLabel, barkodLabel, barkodBas})
        setBoldFont(w, 10);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(30, 24, 30, 24);
    grid->addWidget(urunAdiLabel, 0, 0);
    grid->addWidget(comboUrunAdiBarkod, 1, 0);
    grid->addWidget(urunListesi, 2, 0);
    grid->addWidget(barkodLabel, 0, 1);
    grid->addWidget(BarkodGetir, 1, 1);
    grid->addWidget(barkodBas, 2, 1, Qt::AlignTop);
    grid->setColumnMinimumWidth(0, 420);
    grid->setColumnMinimumWidth(1, 200);
    // The empty column 2 and row 3 take the spare space, so the controls stay at the top left.
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(3, 1);

    connect(barkodBas, &QPushButton::clicked, this, guarded(this, &TformBarkodum::barkodBasClick));
    // textEdited fires only for user typing, so setCurrentIndex from listedenSecildi does not
    // scroll the list.
    connect(comboUrunAdiBarkod->lineEdit(), &QLineEdit::textEdited, this, guarded(this, &TformBarkodum::urunAdiYazildi));
}

void TformBarkodum::FormCreate()
{
    // Row 0 is the empty entry; later rows carry a product key each.
    fillKeyedChoices(comboUrunAdiBarkod, urunSecimListesi(m_db.baglanti));
    urunListesi->setModel(comboUrunAdiBarkod->model());
    urunListesi->setRowHidden(0, true);  // the empty entry
    urunListesi->setFixedHeight(urunListesi->sizeHintForRow(0) * gorunenSatir + 2 * urunListesi->frameWidth());
    // Connected after setModel, because setModel gives the view a new selection model.
    connect(urunListesi->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            guarded([this](const QModelIndex& current, const QModelIndex&) { listedenSecildi(current.row()); }));
    // Same row numbers as the combo; built once, so it holds only if the combo is not refilled.
    for (int row = 0; row < comboUrunAdiBarkod->count(); ++row)
        m_kucukHarfli << turkishLower(comboUrunAdiBarkod->itemText(row));
    // Preselects the first product when any exists.
    if (comboUrunAdiBarkod->count() > 1)
        listedenSecildi(1);
    // The barcode field gets focus, so typed or scanned input lands there first.
    BarkodGetir->setFocus();
}

void TformBarkodum::listedenSecildi(int row)
{
    // Skips the empty entry and -1; returning when the row is already current ends the loop, since
    // setting the list's current index calls back here.
    if (row <= 0 || row == comboUrunAdiBarkod->currentIndex())
        return;
    comboUrunAdiBarkod->setCurrentIndex(row);
    urunListesi->setCurrentIndex(urunListesi->model()->index(row, 0));
}

// The list goes to the first entry that begins with what is typed; the text stays as typed.
void TformBarkodum::urunAdiYazildi(const QString& text)
{
    if (text.isEmpty())
        return;
    const QString aranan = turkishLower(text);
    // Starts at row 1 to skip the empty entry and scrolls to the first match only, selecting
    // nothing.
    for (int row = 1; row < m_kucukHarfli.size(); ++row)
        if (m_kucukHarfli[row].startsWith(aranan)) {
            urunListesi->scrollTo(urunListesi->model()->index(row, 0), QAbstractItemView::PositionAtTop);
            return;
        }
}

void TformBarkodum::secimiGoster(qint64 urunNo)
{
    const int row = comboUrunAdiBarkod->findData(urunNo, ChoiceKeyRole);
    // A key not among the entries leaves the selection unchanged.
    if (row > 0)
        listedenSecildi(row);
}

std::optional<qint64> TformBarkodum::barkodluUrun(const QString& barkod)
{
    // The product is found by its SeriNumarasi field, and only UrunNo is read.
    const auto urun = m_db.tableUrunler.lookup(u"SeriNumarasi"_s, barkod, {u"UrunNo"_s});
    if (!urun)
        return std::nullopt;
    return urun->value(u"UrunNo"_s).toLongLong();
}

// A typed barcode goes before the list; an unregistered one prints nothing.
void TformBarkodum::barkodBasClick()
{
    const QString barkod = BarkodGetir->text();
    // Cleared before the lookup, so the next barcode starts in an empty field even when this one
    // is unregistered.
    BarkodGetir->clear();
    std::optional<qint64> urunNo;
    if (!barkod.isEmpty()) {
        urunNo = barkodluUrun(barkod);
        BarkodGetir->setFocus();
        if (!urunNo) {
            showMessage(u"Bu Ürün Kayıtlı Değil."_s);
            return;
        }
        // The list then shows the product the barcode found.
        secimiGoster(*urunNo);
    } else {
        urunNo = chosenKey(comboUrunAdiBarkod);
        if (!urunNo) {
            showMessage(u"Lütfen etiketi basılacak ürünü listeden seçiniz."_s);
            comboUrunAdiBarkod->setFocus();
            return;
        }
    }
    // A null preview means the product's row was gone by the time the labels were built.
    if (!barkodEtiketleriniGoster(m_db, m_etiket, {*urunNo}, this))
        showMessage(u"Bu Ürün Kayıtlı Değil."_s);
}

// Enter anywhere in the window is "BARKOD", as a dialog's default button would take it.
void TformBarkodum::keyPressEvent(QKeyEvent* event)
{
    // Return and Enter print; every other key goes to the base class.
    runGuarded([&] {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            barkodBasClick();
        else
            WorkWindow::keyPressEvent(event);
    });
}

} // namespace dukkano
