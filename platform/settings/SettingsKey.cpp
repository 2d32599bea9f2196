// Settings keys as INI files: "Software\NUREV\Dukkano1_5" is <folder>/Software/NUREV/Dukkano1_5.ini.
#include "SettingsKey.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

using namespace Qt::Literals::StringLiterals;

namespace dukkano {
namespace {

// Every key opened after setFolder uses this folder; a key already open keeps its file, because
// the constructor resolves the file name only once.
QString chosenFolder;  // empty: the user's configuration folder

// Only plain names become folders: a key path never climbs out of the settings folder.
QString relativeFileOf(const QString& path)
{
    // Backslashes become slashes before splitting, so both separators name the same file, and
    // empty parts from doubled, leading or trailing separators are skipped. Example: "..\a\.\b"
    // becomes "a/b.ini".
    QStringList parts;
    for (const QString& part : QString(path).replace(QLatin1Char('\\'), QLatin1Char('/'))
                                   .split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (part != QLatin1String(".") && part != QLatin1String(".."))
            parts << part;
    }
    return parts.join(QLatin1Char('/')) + u".ini"_s;
}

void createIfMissing(const QString& fileName)
{
    // mkpath creates every missing parent folder, so a key nested several levels deep can be
    // opened on a fresh profile.
    QDir().mkpath(QFileInfo(fileName).absolutePath());
    QFile file(fileName);
    // An existing file is left untouched; a missing one is created empty when opened for writing
    // and is closed when the QFile goes out of scope.
    if (!file.exists())
        file.open(QIODevice::WriteOnly);
}

} // namespace

SettingsKey::SettingsKey(const QString& path)
{
    const QString fileName = QDir(folder()).filePath(relativeFileOf(path));
    createIfMissing(fileName);
    m_settings = std::make_unique<QSettings>(fileName, QSettings::IniFormat);
}

SettingsKey::~SettingsKey() = default;

QString SettingsKey::value(const QString& name) const
{
    return m_settings->value(name).toString();
}

bool SettingsKey::setValue(const QString& name, const QString& text)
{
    return setValues({{name, text}});
}

bool SettingsKey::setValues(const QList<std::pair<QString, QString>>& values)
{
    for (const auto& [name, text] : values)
        m_settings->setValue(name, text);
    // The values set in the loop are written to the file together here, and the status read
    // afterwards reports whether that write failed.
    m_settings->sync();
    return m_settings->status() == QSettings::NoError;
}

QString SettingsKey::fileName() const
{
    return m_settings->fileName();
}

QString SettingsKey::folder()
{
    // A folder set by setFolder wins; the empty string means the default.
    if (!chosenFolder.isEmpty())
        return chosenFolder;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + u"/Dukkano"_s;
}

void SettingsKey::setFolder(const QString& folder)
{
    chosenFolder = folder;
}

} // namespace dukkano
