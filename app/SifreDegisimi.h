// The password change window `TformSifreDegisimi`, and what it shares with the login window:
// a small fixed window above the counter, and password fields that show "*".
#pragma once

#include <QDialog>
#include <QIcon>

#include <initializer_list>
#include <utility>

class QLabel;
class QLineEdit;
class QPushButton;

namespace dukkano {

// A fixed window with only a close box, centred on the screen and above the sale window, which
// stays on top of everything else. Esc and the close box both close it through closeEvent.
void sifrePenceresiHazirla(QDialog& window, const QString& caption);
QLineEdit* sifreAlani(QWidget* parent);

struct SifreDugmeleri {
    QPushButton* tamam;  // the default button
    QPushButton* iptal;
};

// A password window's layout: the lock picture at the left, `kose` at the top right, the
// fields with their captions, and below them the buttons `tamamYazisi` and "İptal".
SifreDugmeleri sifrePenceresiDuzeni(QDialog& window, const QPixmap& kilit, QWidget* kose,
                                    std::initializer_list<std::pair<QString, QLineEdit*>> alanlar,
                                    const QString& tamamYazisi);

class TformSifreDegisimi : public QDialog {
    Q_OBJECT
public:
    // A new change window, shown; any number may be open. `resim` decorates it.
    static TformSifreDegisimi* ac(QWidget* parent, const QIcon& resim);

    TformSifreDegisimi(QWidget* parent, const QIcon& resim);

    QLabel* yardimResmi;
    QLineEdit* tkAdi;
    QLineEdit* tsifre;
    QLineEdit* ysifre;
    QLineEdit* ysifred;
    QPushButton* tamamButton;
    QPushButton* iptalButton;

public slots:
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void tamamClick();
    void yardimResmiClick();

    QString m_kayitliSifre;  // the stored password as the settings held it when the window opened
};

} // namespace dukkano
