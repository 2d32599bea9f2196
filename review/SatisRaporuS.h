// The options window of the sales report `TformSatisRaporuS`: a period and a customer, then the
// report of that customer's sales in that period.
#pragma once

#include "WorkWindow.h"

#include <QPointer>
#include <optional>

class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;

namespace dukkano {

class Veritabani;

class TformSatisRaporuS : public WorkWindow {
    Q_OBJECT
public:
    // The database must outlive the window; the report's preview opens as a window of
    // previewOwner's, since this one closes as the report shows.
    TformSatisRaporuS(Veritabani& db, QWidget* previewOwner, QWidget* parent = nullptr);

    QLabel* tarihLabel;
    QLabel* baslangicLabel;
    QDateEdit* tarih1;
    QLabel* bitisLabel;
    QDateEdit* tarih2;
    QLabel* musteriAdiLabel;
    QComboBox* comboMusteriAdi;
    QPushButton* tamamButton;
    QPushButton* iptalButton;

    void tamamClick();
    void iptalClick();

protected:
    void FormClose() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildControls();
    void FormCreate();

    Veritabani& m_db;
    QPointer<QWidget> m_previewOwner;
};

} // namespace dukkano
