// The picture is scaled once per size, not at every repaint.
#include "ArkaPlanResmi.h"

#include "Guarded.h"

#include <QEvent>
#include <QImageReader>
#include <QPainter>

using namespace Qt::Literals::StringLiterals;

namespace dukkano {

ArkaPlanResmi::ArkaPlanResmi(QWidget* alan) : QWidget(alan)
{
    setObjectName(u"arkaPlanResmi"_s);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(alan->rect());
    // Sent below its siblings so the work windows are drawn over it; the filter installed next
    // keeps its geometry equal to the area's.
    lower();
    alan->installEventFilter(this);
}

bool ArkaPlanResmi::yukle(const QString& dosya)
{
    QImageReader okuyucu(dosya);
    // Applies the file's orientation data, so a photo taken sideways shows upright.
    okuyucu.setAutoTransform(true);
    QImage yeni = okuyucu.read();
    if (yeni.isNull())
        return false;
    m_resim = std::move(yeni);
    // The emptied pixmap differs in size from any real target, so the next paint scales the
    // picture again.
    m_olcekli = QPixmap();
    update();
    return true;
}

void ArkaPlanResmi::paintEvent(QPaintEvent*)
{
    if (m_resim.isNull())
        return;
    // For a 1000×500 picture in an 800×600 widget the target is 800×400, and scaling runs again
    // only when that target size changes.
    if (m_olcekli.size() != m_resim.size().scaled(size(), Qt::KeepAspectRatio))
        m_olcekli = QPixmap::fromImage(m_resim.scaled(size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    QPainter painter(this);
    QRect yer(QPoint(), m_olcekli.size());
    yer.moveCenter(rect().center());
    painter.drawPixmap(yer, m_olcekli);
}

bool ArkaPlanResmi::eventFilter(QObject* watched, QEvent* event)
{
    runGuarded([&] {
        if (watched == parent() && event->type() == QEvent::Resize)
            setGeometry(parentWidget()->rect());
    });
    // Returning false lets the area still handle every event itself, resizes included.
    return false;
}

} // namespace dukkano
