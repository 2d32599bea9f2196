// The about window `TAboutBox` and the help topics `TYardimKonulari` built on it: made once,
// shown without waiting, hidden again by "Tamam".
#pragma once

#include <QDialog>
#include <QIcon>

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace dukkano {

class TAboutBox : public QDialog {
    Q_OBJECT
public:
    TAboutBox(const QIcon& programSimgesi, QWidget* parent);

    // Shows the window, or brings it forward when it is already shown.
    void goster();

    QLabel* programResmi;
    QLabel* sloganEtiketi;
    QLabel* programAdi;
    QLabel* iletisimEtiketi;
    QLabel* haklarEtiketi;
    QPushButton* tamamButton;

protected:
    QVBoxLayout* grupDuzeni;  // the framed group's lines, top to bottom
};

class TYardimKonulari : public TAboutBox {
    Q_OBJECT
public:
    TYardimKonulari(const QIcon& yardimResmi, QWidget* parent);

    QLabel* kisaYollar;
};

} // namespace dukkano
