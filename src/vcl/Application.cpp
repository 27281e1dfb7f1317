#include "Application.h"

#include "AccessibleFactory.h"

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QPixmapCache>

#include <stdexcept>

namespace vcl {

namespace {

TApplication* g_application = nullptr;

}  // namespace

void prepareQt()
{
#ifdef Q_OS_LINUX
    // The size locks wake the game a hundred times a second; Qt's own event
    // dispatcher handles those wake-ups at a fraction of the GLib loop's
    // cost, and nothing here needs GLib's.
    if (!qEnvironmentVariableIsSet("QT_NO_GLIB"))
        qputenv("QT_NO_GLIB", "1");
#endif
#ifdef Q_OS_WIN
    // Text is drawn by FreeType, as on Linux. Windows' own engine rounds
    // each glyph's advance to whole pixels, widens the terminal face's
    // stretch by a pixel a glyph, and adds two more for its made-up bold:
    // the 27 px messages came out an eighth wider than their panel allows.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "windows:fontengine=freetype");
#endif
}

void dispatch(const Handler& handler)
{
    try {
        handler();
    } catch (const std::exception& error) {
        Application()->HandleException(error);
    } catch (...) {
        //: An error box, for a fault that says nothing of itself.
        Application()->HandleException(
            std::runtime_error(QCoreApplication::translate("vcl", "Unbekannter Fehler").toStdString()));
    }
}

Handler eventHandler(const LayoutValue& value, HandlerResolver& handlers)
{
    return [handler = handlers.resolveHandler(value.toIdentifier())] { dispatch(handler); };
}

TApplication::TApplication()
{
    Q_ASSERT(!g_application);
    g_application = this;
    installAccessibility();
}

TApplication::~TApplication()
{
    // Later windows may refer to earlier ones while they go; release them in
    // reverse order of creation.
    while (!m_forms.empty())
        m_forms.pop_back();
    g_application = nullptr;
}

void TApplication::Initialize()
{
    QApplication::setQuitOnLastWindowClosed(false);
    // The style keeps each button face, list and box it draws as a picture
    // of its own, tens of kilobytes apiece: over 200 kB for the menu's
    // alone, before its first frame. Drawn afresh each time, a face costs a
    // fraction of a millisecond, and our windows repaint their buttons
    // seldom.
    QPixmapCache::setCacheLimit(0);
}

void TApplication::adopt(std::unique_ptr<TForm> form)
{
    // With the main window on the taskbar, the others are its own: they stay
    // above it and have no taskbar entry of their own (Qt's transient parent).
    // Qt passes an owner on to X11 only for a dialog; it keeps its frame.
    if (m_mainForm && m_mainFormOnTaskBar)
        form->setParent(m_mainForm, (form->windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
    if (!m_mainForm) {
        m_mainForm = form.get();
        m_mainForm->installEventFilter(this);
    }
    m_forms.push_back(std::move(form));
}

int TApplication::Run()
{
    if (m_mainForm)
        m_mainForm->show();
    return QApplication::exec();
}

void TApplication::HandleException(const std::exception& error)
{
    QMessageBox box(QMessageBox::Critical, QApplication::applicationName(), QString::fromUtf8(error.what()),
                    QMessageBox::Ok);
    box.exec();
}

bool TApplication::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_mainForm && event->type() == QEvent::Close)
        mainFormClosed();
    return QObject::eventFilter(watched, event);
}

void TApplication::mainFormClosed()
{
    QApplication::quit();
}

TApplication* Application()
{
    Q_ASSERT(g_application);
    return g_application;
}

}  // namespace vcl
