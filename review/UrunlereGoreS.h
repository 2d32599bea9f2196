// The sales-by-product window `TformUrunlereGoreS`: for one product chosen by key, the units
// sold on each day of all records or of a period, and their totals at the product's current
// prices. The product list is always open under its edit line.
#pragma once

#include "WorkWindow.h"

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QListView;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace dukkano {

class Veritabani;
struct UrunSatislari;

class TformUrunlereGoreS : public WorkWindow {
    Q_OBJECT
public:
    // The database must outlive the window.
    explicit TformUrunlereGoreS(Veritabani& db, QWidget* parent = nullptr);

    QLabel* urunAdiLabel;
    QComboBox* urunAdi;
    QListView* urunListesi;  // urunAdi's entries, always open
    QRadioButton* tumKayitlar;
    QRadioButton* zamanAraligi;
    QLabel* baslangicLabel;
    QDateEdit* tarih1;
    QLabel* bitisLabel;
    QDateEdit* tarih2;
    QPushButton* BtnGosterS;
    QTableWidget* sg;
    QGroupBox* satisDetayi;
    QLabel* karOraniLabel;
    QLabel* karOrani;
    QLabel* satisFiyatiLabel;
    QLabel* satisFiyati;
    QLabel* alisFiyatiLabel;
    QLabel* alisFiyati;
    QLabel* toplamAdetLabel;
    QLabel* toplamAdet;
    QLabel* ciroLabel;
    QLabel* ciro;
    QLabel* karLabel;
    QLabel* kar;
    QPushButton* Kapat;

    void urunAdiChange();
    void tumKayitlarClick();
    void zamanAraligiClick();
    void BtnGosterSClick();
    void KapatClick();

    enum GunColumn { Tarih, BirimAdedi };

protected:
    void FormClose() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildControls();
    void buildResults();
    void placeControls();
    void sonuclariSifirla();
    void sonuclariGoster(const UrunSatislari& satislar);
    void listeyiIzle();

    Veritabani& m_db;
};

} // namespace dukkano
