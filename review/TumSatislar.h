// The period window `TformTumSatislar` ("Stok Raporları"): all sales or those of a period, the
// lines of the selected one, and on request the list's number of sales, turnover, profit,
// discounts and the expenses of the same days. "Ürüne Göre Detay" asks for the product window.
#pragma once

#include "Dataset.h"
#include "WorkWindow.h"

class QDateEdit;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace dukkano {

class DataGrid;
class DatasetModel;
class Veritabani;
struct Donem;

class TformTumSatislar : public WorkWindow {
    Q_OBJECT
public:
    // The database must outlive the window.
    explicit TformTumSatislar(Veritabani& db, QWidget* parent = nullptr);

    Dataset tableSatislar;  // the listed sales

    QRadioButton* tumKayitlar;
    QRadioButton* zamanAraligi;
    QLabel* baslangicLabel;
    QDateEdit* tarih1;
    QLabel* bitisLabel;
    QDateEdit* tarih2;
    QPushButton* hesapla;
    QLabel* satislarLabel;
    DataGrid* satislarGrid;
    DatasetModel* dsSatislar;
    QLabel* satirlarLabel;
    DataGrid* satirlarGrid;  // the lines of the selected sale, on the shared sold lines
    DatasetModel* dsSatilanUrunler;
    QGroupBox* satisDetayi;
    QLabel* lSatisSayisi;
    QLabel* lToplamSatisTutari;
    QLabel* lToplamSatisKari;
    QLabel* indirim;
    QLabel* gider;
    QPushButton* urunDetayButton;
    QPushButton* Kapat;
    QLabel* resim;

    void tumKayitlarClick();
    void zamanAraligiClick();
    void tarihChange();
    void hesaplaClick();
    void urunDetayClick();
    void tableSatislarAfterScroll();
    void KapatClick();

signals:
    // "Ürüne Göre Detay": the main window closes this window and opens the product window.
    void urunlereGoreIstendi();

protected:
    void FormClose() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    enum SatisColumn { FisNo, CariNo, SatisTarihi, ToplamTutar, YapilanIndirim };
    enum SatirColumn { StokNo, StokAdi, Adet, StokSatisTutari };

    void buildControls();
    void buildGrids();
    void placeControls();
    void sonuclariSifirla();
    Donem listelenenDonem() const;

    Veritabani& m_db;
};

} // namespace dukkano
