// The login window `TformSifreGirisi`: asks for the stored user name and password at start, with
// the main window's commands and the counter locked until they are given.
#pragma once

#include <QDialog>
#include <QList>
#include <QPointer>
#include <optional>
#include <utility>

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;

namespace dukkano {

class TMdiForm;

class TformSifreGirisi : public QDialog {
    Q_OBJECT
public:
    explicit TformSifreGirisi(TMdiForm& main);

    QLabel* sifreDegistirLinki;
    QLineEdit* tkAdi;
    QLineEdit* tsifre;
    QPushButton* girisButton;
    QPushButton* iptalButton;

signals:
    // The program is to end: "İptal", or the window closed without the right values.
    void programiSonlandir();

public slots:
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void girisClick();
    void sifreDegistirClick();
    bool degerlerDogru();
    void duzSifreyiOzetle();
    void kilitle();
    void kilidiAc();

    TMdiForm& m_main;
    // What the window locked, each with the state to give back.
    QList<std::pair<QPointer<QAction>, bool>> m_kilitliKomutlar;
    QList<std::pair<QPointer<QWidget>, bool>> m_kilitliPencereler;
    bool m_borclarNoktasiGorunur = false;
    // The values last checked and the answer: closing after "Giriş" does not derive the digest again.
    std::optional<std::pair<QString, QString>> m_sinanan;
    bool m_sinananDogru = false;
};

} // namespace dukkano
