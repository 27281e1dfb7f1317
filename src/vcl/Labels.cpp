#include "Labels.h"

#include "Accessible.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QPainter>

namespace vcl {

QSize textExtent(const QFont& font, const QString& text)
{
    // Font metrics, not QLabel's size hint: the hint lays the text out as a
    // paragraph, several times the cost, and read-outs change every step.
    const QFontMetrics metrics(font);
    return {metrics.horizontalAdvance(text), metrics.height()};
}

// --- TCustomLabel

TCustomLabel::TCustomLabel(QWidget* parent) : Control<QLabel>(parent)
{
    setTextFormat(Qt::PlainText);
}

bool TCustomLabel::setLayoutProperty(const QString& key, const LayoutValue& value, HandlerResolver& handlers)
{
    if (key == u"Caption") {
        setCaption(value.toString());
    } else if (key == u"AutoSize") {
        m_autoSize = value.toBool();
        fitToText();
    } else if (key == u"Announce") {
        m_announce = value.toBool();
    } else {
        return Control::setLayoutProperty(key, value, handlers);
    }
    return true;
}

void TCustomLabel::setCaption(const QString& caption)
{
    m_context = nullptr;
    showCaption(caption);
}

void TCustomLabel::setTranslatedCaption(const char* context, const QString& source)
{
    m_context = context;
    m_source = source;
    showCaption(QCoreApplication::translate(context, source.toUtf8().constData()));
}

void TCustomLabel::showCaption(const QString& caption)
{
    if (caption == text())
        return;
    setText(caption);
    fitToText();
    if (m_announce)
        accessibleAnnounce(this);
}

void TCustomLabel::fitToText()
{
    if (!m_autoSize)
        return;
    m_fitPending = !isVisible();
    if (!m_fitPending)
        resize(textExtent(font(), text()));
    else
        // Sized as it is shown: Qt would otherwise lay the caption out as a
        // paragraph first for a size of its own, half a millisecond for the
        // menu's labels.
        setAttribute(Qt::WA_Resized);
}

void TCustomLabel::showEvent(QShowEvent* event)
{
    if (m_fitPending)
        fitToText();
    QLabel::showEvent(event);
}

void TCustomLabel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        fitToText();
    if (event->type() == QEvent::LanguageChange && m_context)
        showCaption(QCoreApplication::translate(m_context, m_source.toUtf8().constData()));
    QLabel::changeEvent(event);
}

// --- TLabel

TLabel::TLabel(QWidget* parent) : TCustomLabel(parent) {}

bool TLabel::setLayoutProperty(const QString& key, const LayoutValue& value, HandlerResolver& handlers)
{
    if (key == u"Transparent")
        return true;  // labels are always transparent here, as under the desktop's visual styles
    return TCustomLabel::setLayoutProperty(key, value, handlers);
}

void TLabel::paintEvent(QPaintEvent*)
{
    if (m_layout.text() != text()) {
        m_layout.setText(text());
        m_layout.setTextFormat(Qt::PlainText);
        m_layout.prepare(QTransform(), font());
    }
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawStaticText(0, 0, m_layout);
}

void TLabel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        m_layout = QStaticText();
    TCustomLabel::changeEvent(event);
}

// --- TStaticText

TStaticText::TStaticText(QWidget* parent) : TCustomLabel(parent)
{
    setAutoFillBackground(true);
}

void TStaticText::setColor(TColor color)
{
    Control::setColor(color);
    QPalette p = palette();
    p.setColor(QPalette::Window, toQColor(color));
    setPalette(p);
}

}  // namespace vcl
