// Which application the desktop would open a file with, as the
// freedesktop.org specifications have it (the shared MIME database, desktop
// entries and mimeapps.list) and as xdg-open, the opener Qt hands files to,
// looks for one: read here, so that a file nothing can open is told to the
// player instead of nothing happening.
#include "Shell.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMimeDatabase>
#include <QStandardPaths>
#include <QTextStream>

namespace vcl {

namespace {

using Gruppen = QHash<QString, QHash<QString, QString>>;

// A desktop entry or a mimeapps.list: its groups, each key to its value.
Gruppen lesen(const QString& datei)
{
    Gruppen gruppen;
    QFile file(datei);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return gruppen;
    QTextStream in(&file);
    QString gruppe;
    while (!in.atEnd()) {
        const QString zeile = in.readLine().trimmed();
        if (zeile.startsWith(u'[') && zeile.endsWith(u']')) {
            gruppe = zeile.mid(1, zeile.size() - 2);
        } else if (const qsizetype gleich = zeile.indexOf(u'='); gleich > 0 && !zeile.startsWith(u'#')) {
            gruppen[gruppe].insert(zeile.left(gleich).trimmed(), zeile.mid(gleich + 1).trimmed());
        }
    }
    return gruppen;
}

QStringList liste(const QString& wert)
{
    return wert.split(u';', Qt::SkipEmptyParts);
}

// An application the desktop would start: not hidden, and its program there.
bool startbar(const QString& eintrag)
{
    const auto felder = lesen(eintrag).value(QStringLiteral("Desktop Entry"));
    if (felder.value(QStringLiteral("Type"), QStringLiteral("Application")) != u"Application"
        || felder.value(QStringLiteral("Hidden")) == u"true")
        return false;
    const QString versuch = felder.value(QStringLiteral("TryExec"));
    return versuch.isEmpty() || !QStandardPaths::findExecutable(versuch).isEmpty() || QFileInfo(versuch).isExecutable();
}

// The desktop entry of an application id ("org.gnome.Evince.desktop"); a
// '-' in the id may stand for a subdirectory.
QString eintragZu(const QString& id, const QStringList& ordner)
{
    for (const QString& dir : ordner) {
        const QString direkt = dir + u'/' + id;
        if (QFileInfo::exists(direkt))
            return direkt;
        const QString unter = dir + u'/' + QString(id).replace(u'-', u'/');
        if (QFileInfo::exists(unter))
            return unter;
    }
    return {};
}

// Outside a desktop xdg-open takes a file no application is associated
// with to a web browser, the first of these it finds.
bool browserDa()
{
    if (!qEnvironmentVariableIsEmpty("BROWSER"))
        return true;
    static const char* const browser[] = {"x-www-browser",    "firefox",       "iceweasel",   "seamonkey",
                                          "mozilla",          "epiphany",      "konqueror",   "chromium",
                                          "chromium-browser", "google-chrome", "www-browser", "links2",
                                          "elinks",           "links",         "lynx",        "w3m"};
    for (const char* name : browser)
        if (!QStandardPaths::findExecutable(QLatin1String(name)).isEmpty())
            return true;
    return false;
}

}  // namespace

bool hasAssociatedApplication(const QString& path)
{
    // A desktop's own opener (GNOME's, KDE's) knows a kind by any of its
    // names; xdg-open on its own only by the one the file is known under.
    const bool desktop = !qEnvironmentVariableIsEmpty("XDG_CURRENT_DESKTOP");
    const QMimeType art = QMimeDatabase().mimeTypeForFile(path);
    QStringList arten{art.name()};
    if (desktop)
        arten += art.aliases();
    // Every file is a stream of bytes: an application for those opens
    // anything, and is no association with this kind.
    for (const QString& ahne : art.allAncestors())
        if (ahne != u"application/octet-stream")
            arten << ahne;
    const QStringList ordner = QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation);

    QStringList listen;
    for (const QString& dir : QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation))
        listen << dir + QStringLiteral("/mimeapps.list");
    for (const QString& dir : ordner)
        listen << dir + QStringLiteral("/mimeapps.list");
    for (const QString& datei : listen) {
        const Gruppen gruppen = lesen(datei);
        for (const char* gruppe : {"Default Applications", "Added Associations"})
            for (const QString& a : arten)
                for (const QString& id : liste(gruppen.value(QLatin1String(gruppe)).value(a)))
                    if (const QString eintrag = eintragZu(id, ordner); !eintrag.isEmpty() && startbar(eintrag))
                        return true;
    }

    for (const QString& dir : ordner) {
        QDirIterator it(dir, {QStringLiteral("*.desktop")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString eintrag = it.next();
            const QStringList kann =
                liste(lesen(eintrag).value(QStringLiteral("Desktop Entry")).value(QStringLiteral("MimeType")));
            for (const QString& a : arten)
                if (kann.contains(a) && startbar(eintrag))
                    return true;
        }
    }
    return !desktop && browserDa();
}

}  // namespace vcl
