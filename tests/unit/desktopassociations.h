// A desktop of the test's own for opening documents: the freedesktop.org
// directories point into a temporary one, where a test puts the
// applications it wants the desktop to know; the system's MIME database
// still tells the kinds of files.
#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtGlobal>

#include <utility>
#include <vector>

namespace testsupport {

class DesktopAssociations {
public:
    DesktopAssociations()
    {
        // The MIME database is read once a process: its place stays.
        static QTemporaryDir mime;
        static const bool linked =
            QFile::link(QStringLiteral("/usr/share/mime"), mime.filePath(QStringLiteral("mime")));
        Q_UNUSED(linked);
        // No desktop of the player's, no browser: only what a test adds.
        const std::pair<const char*, QString> places[] = {
            {"XDG_DATA_HOME", m_dir.filePath(QStringLiteral("home"))},
            {"XDG_DATA_DIRS", mime.path() + u':' + m_dir.filePath(QStringLiteral("system"))},
            {"XDG_CONFIG_HOME", m_dir.filePath(QStringLiteral("config"))},
            {"XDG_CONFIG_DIRS", m_dir.filePath(QStringLiteral("etc"))},
            {"XDG_CURRENT_DESKTOP", QString()},
            {"BROWSER", QString()},
            {"PATH", programs()},
        };
        for (const auto& [name, value] : places) {
            m_saved.push_back({name, qgetenv(name)});
            qputenv(name, value.toLocal8Bit());
        }
        QDir().mkpath(programs());
        QDir().mkpath(applications());
        QDir().mkpath(m_dir.filePath(QStringLiteral("config")));
    }
    ~DesktopAssociations()
    {
        for (const auto& [name, value] : m_saved)
            value.isNull() ? qunsetenv(name) : qputenv(name, value);
    }

    // Where the player's own applications' desktop entries go.
    QString applications() const { return m_dir.filePath(QStringLiteral("home/applications")); }
    QString configuration() const { return m_dir.filePath(QStringLiteral("config")); }
    // The only folder of programs.
    QString programs() const { return m_dir.filePath(QStringLiteral("bin")); }
    // A desktop of this name (GNOME, KDE), or none.
    void desktop(const QByteArray& name) const { qputenv("XDG_CURRENT_DESKTOP", name); }
    // A program of this name among the programs.
    void program(const QString& name) const
    {
        const QString path = programs() + u'/' + name;
        write(path, "#!/bin/sh\n");
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    }

    // A desktop entry under the applications, with the lines given.
    void write(const QString& path, const QByteArray& text) const
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(text);
    }
    void application(const QString& id, const QByteArray& lines) const
    {
        write(applications() + u'/' + id, "[Desktop Entry]\nType=Application\nName=Probe\nExec=true %f\n" + lines);
    }

private:
    QTemporaryDir m_dir;
    std::vector<std::pair<const char*, QByteArray>> m_saved;
};

}  // namespace testsupport
