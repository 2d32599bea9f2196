// The receipt question `TFormDialog`: the sale's summary, the receipt printer, and whether to
// print a receipt before the sale is written. It only asks: the answers go out as signals, and
// the sale window prints and writes.
#pragma once

#include <QWidget>

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;

namespace dukkano {

class TFormDialog : public QWidget {
    Q_OBJECT
public:
    // A window of its own, above `owner` (the sale window) and destroyed with it.
    explicit TFormDialog(QWidget* owner);

    QFrame* panel;
    QLabel* odemeTuruLabel;
    QLabel* toplamTutarLabel;
    QLabel* indirimLabel;
    QLabel* yaziciLabel;
    QComboBox* yazicilar;
    QLabel* soruLabel;
    QPushButton* evetButton;  // "EVET"
    QPushButton* hayirButton;  // "HAYIR"
    QPushButton* kapatButton;  // "KAPAT"

    void yazicilarDropDown();
    void evetClick();
    void hayirClick();
    void kapatClick();

    // The receipt came out of `yazici`: it is the one offered next time.
    void yaziciyiHatirla(const QString& yazici);
    // Hides the question; the counter takes the keys again.
    void soruyuKapat();

signals:
    // "EVET": print the receipt on `yazici` (empty: the default printer), then write the sale.
    void fisliSatisIstendi(const QString& yazici);
    // "HAYIR": write the sale without a receipt.
    void fissizSatisIstendi();
    void kapandi();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    QPushButton* newButton(const QString& caption, const QString& colour);
    void FormCreate();
    void yaziciListesiniDoldur();
};

} // namespace dukkano
