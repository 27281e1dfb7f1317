// Whether the desktop says that a screen reader is running: AT-SPI's
// ScreenReaderEnabled (org.a11y.Status) on Linux, SPI_GETSCREENREADER on
// Windows. Not QAccessible::isActive(), which any accessibility client turns
// on, a test harness included.
#pragma once

#include <QObject>
#include <QStringList>
#include <QVariantMap>

namespace vcl {

class ScreenReader : public QObject {
    Q_OBJECT

public:
    // Created on first use. On Linux the answer arrives from the session bus
    // after the event loop has run; until then, and with no bus, it is false.
    static ScreenReader* instance();

    bool running() const { return m_running; }
    // Where the desktop's answer lands; tests set it directly.
    void setRunning(bool running);

signals:
    void runningChanged(bool running);

private slots:
    void statusChanged(const QString& changedInterface, const QVariantMap& changed, const QStringList& invalidated);

private:
    ScreenReader();
    bool m_running = false;
};

}  // namespace vcl
