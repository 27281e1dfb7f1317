#include "Form.h"

#include "Control.h"
#include "ControlTypes.h"
#include "os/Activation.h"

#include <QCloseEvent>
#include <QFile>
#include <QWindow>

#include <algorithm>

namespace vcl {

namespace {

[[noreturn]] void layoutFailure(const QString& where, int line, const QString& what)
{
    throw LayoutError(QStringLiteral("%1, line %2: %3").arg(where).arg(line).arg(what).toStdString());
}

}  // namespace

// --- TForm

TForm::TForm(QString className, QString layoutResource)
    : m_className(std::move(className)), m_layoutResource(std::move(layoutResource)), m_texts(m_className.toUtf8())
{
    setAttribute(Qt::WA_QuitOnClose, false);
    // Every window is held at one size, so there is nothing to maximize:
    // no maximize button where the frame honours it (X11, Windows; Qt 6.4's
    // own frame on Wayland still shows one).
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
}

TForm::~TForm() = default;

void TForm::create()
{
    QFile file(m_layoutResource);
    if (!file.open(QIODevice::ReadOnly))
        throw LayoutError("cannot read layout " + m_layoutResource.toStdString());
    build(parseLayout(QString::fromUtf8(file.readAll())));
    if (m_onCreate)
        m_onCreate();
    created();
}

void TForm::applyProperties(QObject* element, Persistent& target, const LayoutObject& object)
{
    for (const LayoutProperty& property : object.properties) {
        try {
            if (!target.setLayoutProperty(property.key, m_texts.applied(element, target, property), *this))
                layoutFailure(m_layoutResource, property.line,
                              QStringLiteral("%1 (%2) has no property %3")
                                  .arg(object.name, object.className, property.key));
        } catch (const LayoutError&) {
            throw;
        } catch (const std::exception& error) {
            layoutFailure(m_layoutResource, property.line,
                          QStringLiteral("%1.%2: %3").arg(object.name, property.key, QString::fromUtf8(error.what())));
        }
    }
}

void TForm::build(const LayoutObject& layout)
{
    const QString& where = m_layoutResource;
    if (layout.className != m_className)
        layoutFailure(where, layout.line,
                      QStringLiteral("the window is a %1, not a %2").arg(m_className, layout.className));
    setObjectName(layout.name);
    applyProperties(this, *this, layout);

    QHash<QString, QObject*> byName;
    for (const LayoutObject& child : layout.children) {
        QObject* object = createElement(child.className, this);
        if (!object)
            layoutFailure(where, child.line, QStringLiteral("unknown element class %1").arg(child.className));
        if (byName.contains(child.name))
            layoutFailure(where, child.line, QStringLiteral("%1 is declared twice").arg(child.name));
        if (!child.children.isEmpty())
            layoutFailure(where, child.line, QStringLiteral("%1 cannot hold elements").arg(child.name));
        object->setObjectName(child.name);
        applyProperties(object, *dynamic_cast<Persistent*>(object), child);
        byName.insert(child.name, object);
        m_elements << object;
    }

    // Bind every declared element, and insist that every element is declared,
    // so a renamed element cannot be silently left behind.
    for (const Field& field : m_fields) {
        QObject* object = byName.take(field.name);
        if (!object)
            layoutFailure(where, layout.line, QStringLiteral("the layout has no element %1").arg(field.name));
        if (!field.bind(object))
            layoutFailure(where, layout.line, QStringLiteral("%1 is of the wrong class").arg(field.name));
    }
    if (!byName.isEmpty())
        layoutFailure(where, layout.line,
                      QStringLiteral("element %1 has no field in %2").arg(byName.keys().first(), m_className));
    for (auto it = m_handlers.constBegin(); it != m_handlers.constEnd(); ++it)
        if (!m_boundHandlers.contains(it.key()))
            layoutFailure(where, layout.line, QStringLiteral("handler %1 is bound to no event").arg(it.key()));

    arrange();
}

void TForm::arrange()
{
    // Windowed controls lie above pictures, labels and gauges, and among
    // themselves stack in creation order.
    std::vector<std::pair<int, QWidget*>> tabOrder;
    for (QObject* object : std::as_const(m_elements)) {
        auto* widget = qobject_cast<QWidget*>(object);
        if (!widget)
            continue;
        const auto* persistent = dynamic_cast<const Persistent*>(object);
        if (persistent->isWindowed())
            widget->raise();
        // Qt's chain ignores links through widgets that take no focus.
        if (persistent->tabOrder() >= 0 && (widget->focusPolicy() & Qt::TabFocus))
            tabOrder.emplace_back(persistent->tabOrder(), widget);
    }
    std::stable_sort(tabOrder.begin(), tabOrder.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 1; i < tabOrder.size(); ++i)
        QWidget::setTabOrder(tabOrder[i - 1].second, tabOrder[i].second);
    // The window opens on its first tab stop, wherever the chain begins
    // among the elements created before it.
    if (!tabOrder.empty())
        tabOrder.front().second->setFocus();
}

bool TForm::setLayoutProperty(const QString& key, const LayoutValue& value, HandlerResolver& handlers)
{
    if (key == u"Caption") {
        setCaption(value.toString());
    } else if (key == u"Width" || key == u"ClientWidth") {
        m_layoutSize.setWidth(value.toInt() + (key == u"ClientWidth" ? FrameWidth : 0));
        setWidth(m_layoutSize.width());
    } else if (key == u"Height" || key == u"ClientHeight") {
        m_layoutSize.setHeight(value.toInt() + (key == u"ClientHeight" ? FrameHeight : 0));
        setHeight(m_layoutSize.height());
    } else if (key == u"Color") {
        QPalette p = palette();
        p.setColor(QPalette::Window, toQColor(colorFromName(value.toIdentifier())));
        setPalette(p);
        setAutoFillBackground(true);
    } else if (key == u"Font.Color") {
        QPalette p = palette();
        p.setColor(QPalette::WindowText, toQColor(colorFromName(value.toIdentifier())));
        setPalette(p);
    } else if (key == u"Font.Name" || key == u"Font.Height" || key == u"Font.Style" || key == u"Font.Charset") {
        ControlState state;
        state.applyCommon(this, key, value);
    } else if (key == u"DoubleBuffered") {
        setDoubleBuffered(value.toBool());
    } else if (key == u"AutoScroll" || key == u"PixelsPerInch" || key == u"BorderStyle" || key == u"BorderIcons") {
        // Our windows keep every element inside the client area and have the
        // standard sizeable frame with all its buttons.
    } else if (key == u"OnCreate") {
        m_onCreate = eventHandler(value, handlers);
    } else {
        return false;
    }
    return true;
}

Handler TForm::resolveHandler(const QString& name)
{
    const auto it = m_handlers.constFind(name);
    if (it == m_handlers.constEnd())
        throw LayoutError(QStringLiteral("%1 has no handler %2").arg(m_className, name).toStdString());
    if (!m_boundHandlers.contains(name))
        m_boundHandlers << name;
    return *it;
}

void TForm::show()
{
    // A window that comes on screen comes on top; one already there is
    // raised. A minimized one is restored first: the simulation window and
    // the console have no taskbar entry of their own to bring them back.
    const bool wasVisible = isVisible();
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    setVisible(true);
    if (wasVisible)
        raise();
    // Qt's own request names the button's release after a click, which
    // Mutter does not take as the user's wish.
    if (!Activation::byLastPress(windowHandle()))
        activateWindow();
}

void TForm::setWidth(int outer)
{
    m_heldSize.setWidth(std::max(outer - FrameWidth, 1));
    holdSize();
}

void TForm::setHeight(int outer)
{
    m_heldSize.setHeight(std::max(outer - FrameHeight, 1));
    holdSize();
}

static constexpr Qt::WindowStates sizedStates = Qt::WindowMaximized | Qt::WindowFullScreen;

void TForm::holdSize()
{
    // A window the window system has sized to the screen must be drawn at
    // that size until it agrees to leave the state: a Wayland compositor
    // drops a client that draws a maximized window at any other size.
    if (m_leaving || (windowState() & sizedStates))
        return;
    // Both limits in one go where both are known: the window system hears
    // of each change.
    const QSize held(m_heldSize.width() > 0 ? m_heldSize.width() : width(),
                     m_heldSize.height() > 0 ? m_heldSize.height() : height());
    const QSize lowest(m_heldSize.width() > 0 ? held.width() : 0, m_heldSize.height() > 0 ? held.height() : 0);
    const QSize highest(m_heldSize.width() > 0 ? held.width() : QWIDGETSIZE_MAX,
                        m_heldSize.height() > 0 ? held.height() : QWIDGETSIZE_MAX);
    if (minimumSize() != lowest || maximumSize() != highest) {
        setMinimumSize(lowest);
        setMaximumSize(highest);
    }
    if (size() != held)
        resize(held);
}

void TForm::showEvent(QShowEvent* event)
{
    QWindow* window = windowHandle();
    if (window && !m_watchedWindow) {
        m_watchedWindow = window;
        // A request to maximize (Qt's own frame on Wayland asks through the
        // window) is seen here before the window system answers it...
        connect(window, &QWindow::windowStateChanged, this, [this] { windowStateSeen(false); });
        // ...and the answer as a spontaneous state change of the window.
        window->installEventFilter(this);
    }
    QWidget::showEvent(event);
}

void TForm::hideEvent(QHideEvent* event)
{
    // A hidden window has nothing on screen to agree with.
    if (m_leaving && m_watchedWindow) {
        m_leaving = false;
        m_watchedWindow->setWindowStates(m_watchedWindow->windowStates() & ~sizedStates);
        holdSize();
    }
    QWidget::hideEvent(event);
}

bool TForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_watchedWindow && event->type() == QEvent::WindowStateChange && event->spontaneous())
        windowStateSeen(true);
    return QWidget::eventFilter(watched, event);
}

void TForm::windowStateSeen(bool confirmed)
{
    const Qt::WindowStates states = m_watchedWindow->windowStates();
    if (states & sizedStates) {
        if (!m_leaving) {
            // Lift the size limits before the window system's new size
            // arrives, so that Qt takes that size as it is.
            m_leaving = true;
            setMinimumSize(0, 0);
            setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        }
        // Leaving is asked only once the state has been entered: Qt does
        // not pass on a request to leave a state the window is not yet in.
        if (confirmed)
            QMetaObject::invokeMethod(
                this,
                [this] {
                    if (m_leaving)
                        m_watchedWindow->setWindowStates(m_watchedWindow->windowStates() & ~sizedStates);
                },
                Qt::QueuedConnection);
    } else if (confirmed && m_leaving) {
        m_leaving = false;
        QMetaObject::invokeMethod(
            this, [this] { holdSize(); }, Qt::QueuedConnection);
    }
}

void TForm::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_texts.retranslate(*this);
        dispatch([this] { languageChanged(); });
    }
    QWidget::changeEvent(event);
}

void TForm::closeEvent(QCloseEvent* event)
{
    // Closing a window only hides it; the application watches its main
    // window's closing, which ends the program.
    event->accept();
}

}  // namespace vcl
