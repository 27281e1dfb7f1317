// Text on a window: labels that size themselves to their caption.
#pragma once

#include "Control.h"

#include <QLabel>
#include <QStaticText>

namespace vcl {

// The size of a single line of text in a font; labels size themselves to it.
QSize textExtent(const QFont& font, const QString& text);

// Text that sizes itself to its caption. The sizing waits until the text is
// on screen: it loads the font, and the read-outs of a window nobody has
// opened yet may change many times before anyone sees them.
class TCustomLabel : public Control<QLabel> {
public:
    explicit TCustomLabel(QWidget* parent);
    bool setLayoutProperty(const QString& key, const LayoutValue& value, HandlerResolver& handlers) override;

    QString caption() const { return text(); }
    void setCaption(const QString& caption);
    // Shows a text of the program's own: `source` untranslated, as tr() in
    // the class `context` finds it (a string that lives as long as the
    // program). It is shown anew in every new language, until another
    // caption replaces it.
    void setTranslatedCaption(const char* context, const QString& source);
    // A label whose every new text is presented to assistive technology as
    // a notification (layout: Announce).
    bool announces() const { return m_announce; }

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void showCaption(const QString& caption);
    void fitToText();
    const char* m_context = nullptr;
    QString m_source;
    bool m_autoSize = true;
    bool m_announce = false;
    bool m_fitPending = false;
};

// A label: transparent over what lies beneath.
class TLabel : public TCustomLabel {
public:
    explicit TLabel(QWidget* parent);
    bool setLayoutProperty(const QString& key, const LayoutValue& value, HandlerResolver& handlers) override;
    bool isWindowed() const override { return false; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Laid out once per caption or font: labels over the cockpit are
    // repainted whenever a neighbouring read-out changes.
    QStaticText m_layout;
};

// Text on an opaque background of its own colour.
class TStaticText : public TCustomLabel {
public:
    explicit TStaticText(QWidget* parent);
    void setColor(TColor color) override;
};

}  // namespace vcl
