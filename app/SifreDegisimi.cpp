// " Şifreleme ve Değiştirme": whoever knows the current password sets a new user name and
// password; the settings keep a digest of the password, never the password.
#include "SifreDegisimi.h"

#include "AcilisSifresi.h"
#include "Dialogs.h"
#include "Guarded.h"
#include "SettingsKey.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

using namespace Qt::Literals::StringLiterals;

namespace dukkano {

void sifrePenceresiHazirla(QDialog& window, const QString& caption)
{
    window.setWindowTitle(caption);
    // The window has a title and close button only, with no minimise or maximise, and stays above
    // other windows such as the sale window.
    window.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    window.setAttribute(Qt::WA_DeleteOnClose);
    // This must run after the layout is built, as the constructor does last: the fixed size is the
    // layout's size hint, so the window cannot be resized.
    window.setFixedSize(window.sizeHint());
    QRect frame(QPoint(), window.size());
    // The window is centred on the primary screen's work area. A rectangle of the window's size is
    // moved so its centre is that area's centre, and its top-left corner becomes the window
    // position.
    frame.moveCenter(QGuiApplication::primaryScreen()->availableGeometry().center());
    window.move(frame.topLeft());
}

QLineEdit* sifreAlani(QWidget* parent)
{
    auto* field = new QLineEdit(parent);
    field->setEchoMode(QLineEdit::Password);
    field->setStyleSheet(u"lineedit-password-character: 42;"_s);  // "*" for each character
    return field;
}

SifreDugmeleri sifrePenceresiDuzeni(QDialog& window, const QPixmap& kilit, QWidget* kose,
                                    std::initializer_list<std::pair<QString, QLineEdit*>> alanlar,
                                    const QString& tamamYazisi)
{
    auto* kilitResmi = new QLabel(&window);
    kilitResmi->setPixmap(kilit);
    // Fields are added in the order given, each with its caption on the left.
    auto* alanDuzeni = new QFormLayout;
    for (const auto& [yazi, alan] : alanlar)
        alanDuzeni->addRow(yazi, alan);

    QStyle* style = window.style();
    auto* tamam = new QPushButton(style->standardIcon(QStyle::SP_DialogOkButton), tamamYazisi, &window);
    // It is the default button, so Enter in any field presses it.
    tamam->setDefault(true);
    auto* iptal = new QPushButton(style->standardIcon(QStyle::SP_DialogCancelButton), u"İptal"_s, &window);
    auto* dugmeler = new QHBoxLayout;
    dugmeler->addStretch();
    dugmeler->addWidget(tamam);
    dugmeler->addWidget(iptal);

    // In the grid, the lock picture spans rows 0 and 1 on the left and the corner widget sits top
    // right, with the fields below it. The two buttons run across both columns in row 2, and
    // column 1 is at least 240 pixels wide.
    auto* ust = new QGridLayout(&window);
    ust->addWidget(kilitResmi, 0, 0, 2, 1, Qt::AlignTop);
    ust->addWidget(kose, 0, 1, Qt::AlignRight);
    ust->addLayout(alanDuzeni, 1, 1);
    ust->addLayout(dugmeler, 2, 0, 1, 2);
    ust->setColumnMinimumWidth(1, 240);
    return {tamam, iptal};
}

TformSifreDegisimi* TformSifreDegisimi::ac(QWidget* parent, const QIcon& resim)
{
    // The window is shown modeless and deletes itself when closed, so the returned pointer is only
    // good while it is open.
    auto* window = new TformSifreDegisimi(parent, resim);
    window->show();
    window->activateWindow();
    return window;
}

TformSifreDegisimi::TformSifreDegisimi(QWidget* parent, const QIcon& resim) : QDialog(parent)
{
    setObjectName(u"formSifreDegisimi"_s);
    // The stored password value is read once, when the window opens.
    m_kayitliSifre = SettingsKey(u"Software\\NUREV\\Dukkano1_5"_s).value(u"Sifre"_s);

    yardimResmi = new QLabel(this);
    yardimResmi->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(24, 24));
    yardimResmi->setCursor(Qt::PointingHandCursor);
    yardimResmi->setToolTip(u"Yardım için Tıklayın!"_s);
    yardimResmi->installEventFilter(this);

    tkAdi = new QLineEdit(this);
    tsifre = sifreAlani(this);
    ysifre = sifreAlani(this);
    ysifred = sifreAlani(this);
    const SifreDugmeleri dugmeler = sifrePenceresiDuzeni(*this, resim.pixmap(52, 52), yardimResmi,
                                                         {{u"Kullanıcı Adı :"_s, tkAdi},
                                                          {u"Şifre :"_s, tsifre},
                                                          {u"Yeni Şifre :"_s, ysifre},
                                                          {u"Şifre Doğrula :"_s, ysifred}},
                                                         u"Tamam"_s);
    tamamButton = dugmeler.tamam;
    iptalButton = dugmeler.iptal;

    connect(tamamButton, &QPushButton::clicked, this, guarded(this, &TformSifreDegisimi::tamamClick));
    // Cancel closes the window, which deletes it without writing anything.
    connect(iptalButton, &QPushButton::clicked, this, &QWidget::close);
    sifrePenceresiHazirla(*this, u" Şifreleme ve Değiştirme"_s);
}

// Esc closes the window like its close box; nothing is written.
void TformSifreDegisimi::reject()
{
    // close() is used rather than QDialog::reject(), so closeEvent runs and the window is deleted.
    close();
}

// QDialog would only hide the window here; closing destroys it.
void TformSifreDegisimi::closeEvent(QCloseEvent* event)
{
    event->accept();
}

void TformSifreDegisimi::tamamClick()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);  // the digest takes a moment
    // The new digest is computed only when the old password matches and the two new entries agree.
    // Otherwise it stays empty, and each failing case returns below before anything is written.
    const bool eskiDogru = sifreUyuyor(m_kayitliSifre, tsifre->text());
    const QString yeniOzet = eskiDogru && ysifre->text() == ysifred->text() ? sifreOzeti(ysifre->text()) : QString();
    QApplication::restoreOverrideCursor();
    // The old password is checked before the new pair, so a wrong old password is reported even
    // when the new entries also differ.
    if (!eskiDogru) {
        showMessage(u"Eski Sifrenizi Yanlış Girdiniz. Lütfen Kontrol Edin !"_s);
        tsifre->setFocus();
        return;
    }
    if (ysifre->text() != ysifred->text()) {
        showMessage(u"Girdiğiniz Şifreler Farklı. Lütfen Kontrol Edin !"_s);
        ysifred->setFocus();
        return;
    }
    SettingsKey ayarlar(u"Software\\NUREV\\Dukkano1_5"_s);
    // The user name and digest are written together. On failure the window stays open with what
    // was typed, so the user can try again.
    if (!ayarlar.setValues({{u"Sifre"_s, yeniOzet}, {u"KullaniciAdi"_s, tkAdi->text()}})) {
        showMessage(u"Şifre kaydedilemedi: ayarlar dosyasına yazılamıyor."_s);
        return;
    }
    close();
}

void TformSifreDegisimi::yardimResmiClick()
{
    showMessage(u"İlk Şifreleme Kısmında Şifre kısmını boş bırakınız."_s, u" Zazovarara Satış Fişi"_s);
}

bool TformSifreDegisimi::eventFilter(QObject* watched, QEvent* event)
{
    return runGuarded(false, [&]() -> bool {
        if (watched == yardimResmi && event->type() == QEvent::MouseButtonRelease
            && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            yardimResmiClick();
        // The event always goes on to QDialog::eventFilter, so the label still receives the click.
        return QDialog::eventFilter(watched, event);
    });
}

} // namespace dukkano
