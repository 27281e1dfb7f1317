/*
 * Keeps one flag for whether a screen reader runs and signals its changes. On Windows the
 * constructor reads the flag once; with D-Bus it comes from an asynchronous property query and
 * from later change signals, both of which end in setRunning. With neither, only a direct
 * setRunning call changes it.
 */
#include "ScreenReader.h"

#include <QCoreApplication>

#ifdef Q_OS_WIN
#include <windows.h>
#elif defined(KRATERFAHRT_HAVE_DBUS)
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#endif

namespace vcl {

namespace {
#if defined(KRATERFAHRT_HAVE_DBUS) && !defined(Q_OS_WIN)
const QString a11yService = QStringLiteral("org.a11y.Bus");
const QString a11yPath = QStringLiteral("/org/a11y/bus");
const QString propertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");
const QString statusInterface = QStringLiteral("org.a11y.Status");
const QString enabledProperty = QStringLiteral("ScreenReaderEnabled");
#endif
}  // namespace

ScreenReader* ScreenReader::instance()
{
    // The application object is its parent and deletes it, so the first call must come after that
    // object exists and none may follow its destruction.
    static ScreenReader* reader = new ScreenReader;
    return reader;
}

ScreenReader::ScreenReader() : QObject(QCoreApplication::instance())
{
#ifdef Q_OS_WIN
    BOOL on = FALSE;
    if (SystemParametersInfoW(SPI_GETSCREENREADER, 0, &on, 0))
        m_running = on;
#elif defined(KRATERFAHRT_HAVE_DBUS)
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    // Asked without waiting: the answer must never hold up the first window.
    QDBusMessage get =
        QDBusMessage::createMethodCall(a11yService, a11yPath, propertiesInterface, QStringLiteral("Get"));
    get << statusInterface << enabledProperty;
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(get), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* call) {
        QDBusPendingReply<QDBusVariant> reply = *call;
        // An error reply, as when nobody owns the service, leaves the flag as it was.
        if (!reply.isError())
            setRunning(reply.value().variant().toBool());
        call->deleteLater();
    });
    // A screen reader started or stopped later is followed too.
    bus.connect(a11yService, a11yPath, propertiesInterface, QStringLiteral("PropertiesChanged"), this,
                SLOT(statusChanged(QString, QVariantMap, QStringList)));
#endif
}

void ScreenReader::setRunning(bool running)
{
    // The query's answer and a change signal can carry the same value; listeners hear of it once.
    if (running == m_running)
        return;
    m_running = running;
    emit runningChanged(running);
}

void ScreenReader::statusChanged(const QString& changedInterface, const QVariantMap& changed, const QStringList&)
{
#if defined(KRATERFAHRT_HAVE_DBUS) && !defined(Q_OS_WIN)
    // The signal names the interface whose properties changed, so others are filtered out; a
    // property listed only as invalidated carries no value and is ignored.
    if (changedInterface == statusInterface && changed.contains(enabledProperty))
        setRunning(changed.value(enabledProperty).toBool());
#else
    Q_UNUSED(changedInterface);
    Q_UNUSED(changed);
#endif
}

}  // namespace vcl
