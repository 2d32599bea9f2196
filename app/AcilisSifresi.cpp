// PBKDF2-SHA256 through QtNetwork's QPasswordDigestor, already part of Qt's base packages.
#include "AcilisSifresi.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QStringList>
#include <array>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace dukkano {
namespace {

const QString etiket = u"pbkdf2-sha256"_s;
constexpr int tuzBoyu = 16;
constexpr int ozetBoyu = 32;
// A count beyond this is no digest of ours: it would only hang the login.
constexpr int enFazlaTur = 10'000'000;

struct Ozet {
    int tur = 0;
    QByteArray tuz;
    QByteArray deger;
};

QByteArray turet(const QString& sifre, const QByteArray& tuz, int tur)
{
    // The typed text is hashed as UTF-8 bytes, and the key is always ozetBoyu (32) bytes long, the
    // size that ozetiOku demands of a stored digest.
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, sifre.toUtf8(), tuz, tur, ozetBoyu);
}

std::optional<Ozet> ozetiOku(const QString& kayitli)
{
    // Base64 never contains '$', so a well-formed digest splits into exactly four parts: label,
    // count, salt and digest.
    const QStringList parcalar = kayitli.split(u'$');
    if (parcalar.size() != 4 || parcalar[0] != etiket)
        return std::nullopt;
    bool sayi = false;
    Ozet ozet;
    ozet.tur = parcalar[1].toInt(&sayi);
    const auto tuz = QByteArray::fromBase64Encoding(parcalar[2].toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    const auto deger = QByteArray::fromBase64Encoding(parcalar[3].toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    // Any of these makes the text no digest: a count that is not a number, is under 1 or is over
    // enFazlaTur; bad Base64; an empty salt; or a digest other than 32 bytes.
    if (!sayi || ozet.tur < 1 || ozet.tur > enFazlaTur || !tuz || !deger || tuz.decoded.isEmpty()
        || deger.decoded.size() != ozetBoyu)
        return std::nullopt;
    ozet.tuz = tuz.decoded;
    ozet.deger = deger.decoded;
    return ozet;
}

// Takes as long whatever the first differing byte, so timing tells nothing of the digest.
bool esit(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size())
        return false;
    unsigned char fark = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        fark |= static_cast<unsigned char>(a[i] ^ b[i]);
    return fark == 0;
}

} // namespace

QString sifreOzeti(const QString& sifre, int turSayisi)
{
    if (sifre.isEmpty())
        return QString();
    std::array<quint32, tuzBoyu / 4> rastgele;
    // Four 32-bit words from the system generator fill the 16-byte salt.
    QRandomGenerator::system()->fillRange(rastgele.data(), rastgele.size());
    const QByteArray tuz(reinterpret_cast<const char*>(rastgele.data()), tuzBoyu);
    // With the default count the result reads "pbkdf2-sha256$150000$<salt>$<digest>".
    return u"%1$%2$%3$%4"_s.arg(etiket)
        .arg(turSayisi)
        .arg(QString::fromLatin1(tuz.toBase64()), QString::fromLatin1(turet(sifre, tuz, turSayisi).toBase64()));
}

bool sifreUyuyor(const QString& kayitli, const QString& yazilan)
{
    if (const std::optional<Ozet> ozet = ozetiOku(kayitli))
        return esit(turet(yazilan, ozet->tuz, ozet->tur), ozet->deger);
    // Text that is not a well-formed digest, an empty one included, is compared directly as the
    // password itself.
    return yazilan == kayitli;
}

bool duzMetinSifre(const QString& kayitli)
{
    // An empty value means no password, so it is never reported as plain text.
    return !kayitli.isEmpty() && !ozetiOku(kayitli);
}

} // namespace dukkano
