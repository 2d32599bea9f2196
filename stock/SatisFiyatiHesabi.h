// The sale price calculator `TformSatisFiyatiHesabi`: a purchase price from a list price and
// discounts, a sale price from it with the group's VAT and a margin, or the margin back from a
// typed sale price; "Bu Fiyatları Uygula" hands both prices to the window that opened it.
#pragma once

#include "Money.h"

#include <QPointer>
#include <QWidget>
#include <array>
#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace dukkano {

class Fraction;
class Veritabani;

class TformSatisFiyatiHesabi : public QWidget {
    Q_OBJECT
public:
    // Opened from the stock entry window: the prices go into its two price fields as texts;
    // its "Kaydet" stores them.
    static TformSatisFiyatiHesabi* stokGirisiIcin(Veritabani& db, qint64 kategoriNo, QLineEdit* birimAlisFiyati,
                                                  QLineEdit* birimSatisFiyati, QWidget* opener);
    // Opened from the stock list: the prices are written to the product with key `urunNo`,
    // whichever row the list shows by then.
    static TformSatisFiyatiHesabi* stokListesiIcin(Veritabani& db, qint64 kategoriNo, qint64 urunNo, QWidget* opener);

    // The VAT rate of the product's group, read as the window was made; 0 for no group.
    const Money kdvOrani;

    QLabel* indirimsizAFLabel;
    QLineEdit* indirimsizAF;
    std::array<QLabel*, 5> indirimLabels;
    std::array<QLineEdit*, 5> indirimler;  // i1 ... i5
    QLabel* alisFiyatiLabel;
    QLineEdit* alisFiyati;
    QCheckBox* kdvDahil;
    QLabel* kdvsizAlisFiyatiLabel;  // shown while "Kdv Dahil" is ticked
    QLabel* kdvsizAlisFiyati;
    QLabel* KarOraniLabel;
    QLineEdit* KarOrani;
    QLabel* satisFiyatiLabel;
    QLineEdit* satisFiyati;
    QLabel* kdvDahilNotu;  // "(KDV Dahil)"
    QPushButton* fiyatiUygula;
    QPushButton* iptal;

    void indirimsizAFChange();
    void i1Change();
    void alisFiyatiChange();
    void KarOraniChange();
    void satisFiyatiChange();
    void kdvDahilClick();
    void fiyatiUygulaClick();
    void iptalClick();

signals:
    // The stock list's product got its new prices.
    void urunFiyatlariYazildi(qint64 urunNo);
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TformSatisFiyatiHesabi(Veritabani& db, qint64 kategoriNo, QWidget* opener);
    void buildControls();
    void showOver(QWidget* opener);

    void alisFiyatiniHesapla();
    void satisFiyatiniHesapla();
    void kdvsizFiyatiGoster();
    std::optional<Fraction> kdvliAlisFiyati() const;
    bool stokGirisineUygula();
    bool urunFiyatlariniUygula();

    Veritabani& m_db;
    // Where "Bu Fiyatları Uygula" puts the prices: the entry window's fields, or the product.
    QPointer<QLineEdit> m_birimAlisFiyati;
    QPointer<QLineEdit> m_birimSatisFiyati;
    qint64 m_urunNo = 0;
};

} // namespace dukkano
