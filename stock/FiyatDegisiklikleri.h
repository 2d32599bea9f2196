// The bulk price change `TformFiyatDegisiklikleri`: every sale price, or one group's, raised or
// lowered by a percentage, and the last change taken back.
#pragma once

#include "WorkWindow.h"

#include <optional>

class QComboBox;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace dukkano {

class Fraction;
class Veritabani;

class TformFiyatDegisiklikleri : public WorkWindow {
    Q_OBJECT
public:
    // The database must outlive the window.
    explicit TformFiyatDegisiklikleri(Veritabani& db, QWidget* parent = nullptr);

    QGroupBox* gruplarKutusu;
    QRadioButton* tumKategoriler;
    QRadioButton* sadeceBuKategori;
    QComboBox* ComboKategoriler;  // each item holds its group's KategoriNo
    QLabel* zamOraniLabel;
    QSpinBox* zamOrani;
    QPushButton* degistir;
    QPushButton* kapat;
    QLabel* geriAl;  // "Son Değişikliği Geri Al", clickable
    QProgressBar* pBar;

    void tumKategorilerClick();
    void sadeceBuKategoriClick();
    void degistirClick();
    void geriAlClick();
    void kapatClick();

protected:
    void FormClose() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void FormCreate();
    // The change itself: all prices or the group's multiplied, with the progress shown.
    void fiyatlariCarp(std::optional<qint64> kategoriNo, const Fraction& carpan);

    Veritabani& m_db;
};

} // namespace dukkano
