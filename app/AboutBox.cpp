// The about and help windows: a raised panel with a framed group of lines, and "Tamam" under it.
#include "AboutBox.h"

#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace dukkano {
namespace {

// Pins the window at its size hint, so it cannot be resized, and centres it on the primary
// screen's free area: a 400×300 window on a 1920×1040 area gets its top-left at (760, 370).
void ortala(QWidget& window)
{
    window.setFixedSize(window.sizeHint());
    QRect frame(QPoint(), window.size());
    frame.moveCenter(QGuiApplication::primaryScreen()->availableGeometry().center());
    window.move(frame.topLeft());
}

} // namespace

TAboutBox::TAboutBox(const QIcon& programSimgesi, QWidget* parent) : QDialog(parent)
{
    setObjectName(u"AboutBox"_s);
    setWindowTitle(u"Dukkano"_s);
    // CustomizeWindowHint drops the default title-bar buttons, and only the title and the close
    // button are put back.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto* panel = new QFrame(this);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    auto* grup = new QGroupBox(panel);
    // Kept as a member so that TYardimKonulari can insert lines above the ones made here.
    grupDuzeni = new QVBoxLayout(grup);
    (new QVBoxLayout(panel))->addWidget(grup);

    programResmi = new QLabel(grup);
    programResmi->setPixmap(programSimgesi.pixmap(52, 52));
    sloganEtiketi = new QLabel(u"Küçük dükkânlar için satış, stok ve cari takip"_s, grup);
    programAdi = new QLabel(u"Dukkano"_s, grup);
    QFont buyuk = programAdi->font();
    buyuk.setPointSize(buyuk.pointSize() + 6);
    buyuk.setBold(true);
    programAdi->setFont(buyuk);
    auto* ust = new QHBoxLayout;
    ust->addWidget(programResmi);
    auto* yazilar = new QVBoxLayout;
    yazilar->addWidget(sloganEtiketi);
    yazilar->addWidget(programAdi);
    ust->addLayout(yazilar, 1);
    grupDuzeni->addLayout(ust);
    iletisimEtiketi = new QLabel(u"Sürüm 1.5 · Satış, Stok ve Cari Takip Programı"_s, grup);
    haklarEtiketi = new QLabel(u"Tüm hakları saklıdır."_s, grup);
    grupDuzeni->addWidget(iletisimEtiketi);
    grupDuzeni->addWidget(haklarEtiketi);

    tamamButton = new QPushButton(u"Tamam"_s, this);
    tamamButton->setDefault(true);
    // The dialog is hidden, not closed or deleted, so goster can show the same one again.
    connect(tamamButton, &QPushButton::clicked, this, &QWidget::hide);
    auto* duzen = new QVBoxLayout(this);
    duzen->addWidget(panel);
    duzen->addWidget(tamamButton, 0, Qt::AlignHCenter);
}

void TAboutBox::goster()
{
    // The window is sized and centred only when hidden; one already shown is just brought forward
    // where the user left it. Sizing here rather than in the constructor lets the hint count the
    // lines a subclass added.
    if (!isVisible())
        ortala(*this);
    show();
    raise();
    activateWindow();
}

TYardimKonulari::TYardimKonulari(const QIcon& yardimResmi, QWidget* parent) : TAboutBox(QIcon(), parent)
{
    setObjectName(u"AboutBox3"_s);
    setWindowTitle(u"Program Yardım Konuları"_s);
    sloganEtiketi->clear();
    programResmi->clear();
    programAdi->setText(u"Bizi tercih ettiğiniz için teşekkürler..."_s);
    QFont normal = programAdi->font();
    // Keeps the bold copied from programAdi but drops the six extra points, going back to the
    // window's own point size.
    normal.setPointSize(font().pointSize());
    programAdi->setFont(normal);

    kisaYollar = new QLabel(u"Kısa Yollar"_s, this);
    QFont kalin = kisaYollar->font();
    kalin.setBold(true);
    kisaYollar->setFont(kalin);
    // Each insert goes one place lower: the title lands at 0, the four shortcuts at 1 to 4 and the
    // picture at 5. All of them end up above the icon row and the two lines that TAboutBox built.
    int satir = 0;
    grupDuzeni->insertWidget(satir++, kisaYollar);
    for (const QString& yol : {u" Yeni Ürün Ekle = Ctrl + U"_s, u" Müşteri Ekle = Ctrl + M"_s,
                               u"Ürün Satış/POS = Ctrl + S"_s, u"İade/Satış İptali = Ctrl + X"_s})
        grupDuzeni->insertWidget(satir++, new QLabel(yol, this));
    auto* resim = new QLabel(this);
    resim->setPixmap(yardimResmi.pixmap(104, 104));
    resim->setAlignment(Qt::AlignCenter);
    grupDuzeni->insertWidget(satir++, resim);
}

} // namespace dukkano
