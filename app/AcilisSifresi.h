// The opening password as the settings keep it: a salted PBKDF2-SHA256 digest that carries its
// own iteration count, so the settings file never holds the password itself.
#pragma once

#include <QString>

namespace dukkano {

// About half a second here with Qt's PBKDF2; stored digests keep the count they were made with.
inline constexpr int sifreTurSayisi = 150000;

// What to store for a new password: "pbkdf2-sha256$<count>$<salt>$<digest>" (salt and digest
// in Base64). An empty password stays empty, meaning "no password".
QString sifreOzeti(const QString& sifre, int turSayisi = sifreTurSayisi);

// Whether a typed password is the stored one. The stored text is a digest or, from an older
// version of the program, the password itself; all comparisons are exact.
bool sifreUyuyor(const QString& kayitli, const QString& yazilan);

// A stored password still in plain text (not empty, not a digest).
bool duzMetinSifre(const QString& kayitli);

} // namespace dukkano
