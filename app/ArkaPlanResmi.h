// The user's background picture: drawn over the whole picture area behind the work
// windows, scaled to fit and centred, following the area's size.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QWidget>

namespace dukkano {

class ArkaPlanResmi : public QWidget {
public:
    // Lies at the bottom of `alan` and lets every click through to it.
    explicit ArkaPlanResmi(QWidget* alan);

    // Shows the picture of a file; false, with the old picture kept, when the file gives none.
    bool yukle(const QString& dosya);
    const QImage& resim() const { return m_resim; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QImage m_resim;
    QPixmap m_olcekli;  // the picture at the widget's size, made again when the size changes
};

} // namespace dukkano
