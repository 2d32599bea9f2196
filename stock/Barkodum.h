// The label window `TformBarkodum` ("BARKOD BAS"): a product chosen from the always-open list or
// by its barcode, and its shelf label previewed.
#pragma once

#include "WorkWindow.h"

#include <QStringList>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;

namespace dukkano {

class Veritabani;

namespace report {
struct ReportTemplate;
}

class TformBarkodum : public WorkWindow {
    Q_OBJECT
public:
    // The database and the label template must outlive the window.
    TformBarkodum(Veritabani& db, const report::ReportTemplate& etiket, QWidget* parent = nullptr);

    QLabel* urunAdiLabel;
    QComboBox* comboUrunAdiBarkod;
    QListView* urunListesi;  // the combo's list, always open under it
    QLabel* barkodLabel;
    QLineEdit* BarkodGetir;
    QPushButton* barkodBas;

    void barkodBasClick();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildControls();
    void FormCreate();
    void listedenSecildi(int row);
    void urunAdiYazildi(const QString& text);
    void secimiGoster(qint64 urunNo);
    std::optional<qint64> barkodluUrun(const QString& barkod);

    Veritabani& m_db;
    const report::ReportTemplate& m_etiket;
    QStringList m_kucukHarfli;  // the entries in Turkish lower case, for finding a typed start
};

} // namespace dukkano
