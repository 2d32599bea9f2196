// The day summary `TformBugununSatislari`: today's sales, the lines of the selected one, and the
// day's turnover, number of sales, profit, discounts and expenses, computed once on opening.
#pragma once

#include "Dataset.h"
#include "WorkWindow.h"

class QGroupBox;
class QLabel;
class QPushButton;

namespace dukkano {

class DataGrid;
class DatasetModel;
class Veritabani;

class TformBugununSatislari : public WorkWindow {
    Q_OBJECT
public:
    // The database must outlive the window.
    explicit TformBugununSatislari(Veritabani& db, QWidget* parent = nullptr);

    Dataset tableSatislar;  // today's sales

    QLabel* baslikLabel;
    QLabel* satislarLabel;
    DataGrid* satislarGrid;
    DatasetModel* dsSatislar;
    QLabel* satirlarLabel;
    DataGrid* satirlarGrid;  // the lines of the selected sale, on the shared sold lines
    DatasetModel* dsSatilanUrunler;
    QGroupBox* gunlukDetay;
    QLabel* ciroLabel;
    QLabel* toplam;
    QLabel* satisSayisiLabel;
    QLabel* satisSayisi;
    QLabel* karLabel;
    QLabel* kar;
    QLabel* indirimLabel;
    QLabel* indirim;
    QLabel* masrafLabel;
    QLabel* masraf;
    QPushButton* Kapat;

    void tableSatislarAfterScroll();
    void KapatClick();

protected:
    void FormClose() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    enum SatisColumn { FisNo, CariNo, ToplamTutar, Indirim };
    enum SatirColumn { StokNo, StokAdi, Adet, SatisFiyati };

    void buildControls();
    void buildGrids();
    void placeControls();
    void ozetiHesapla();

    Veritabani& m_db;
};

} // namespace dukkano
