// A window with a declarative layout: its elements and handlers declared
// by name, its size held where the layout puts it.
#pragma once

#include "Layout.h"
#include "Translation.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QWindow>
#include <QWidget>

#include <functional>
#include <vector>

namespace vcl {

class TForm : public QWidget, public Persistent, public HandlerResolver {
public:
    // Width and height in a layout, and in setWidth/setHeight, are outer sizes
    // that include the frame of a classic desktop window: these are the
    // frame's extra pixels, so that the client area a layout implies is the
    // same on every desktop.
    static constexpr int FrameWidth = 16;
    static constexpr int FrameHeight = 38;

    ~TForm() override;

    // Loads the layout, binds elements and handlers, then runs OnCreate.
    // Throws LayoutError when anything in the layout does not resolve.
    void create();

    // Makes the window visible, restores it when minimized, brings it to the
    // front and activates it, also when it is already visible. Hides
    // QWidget::show() for every caller.
    void show();

    QString caption() const { return windowTitle(); }
    void setCaption(const QString& caption) { setWindowTitle(caption); }
    int outerWidth() const { return width() + FrameWidth; }
    int outerHeight() const { return height() + FrameHeight; }
    // Holds the window at this outer size: the window system is told that it
    // is both the smallest and the largest size. A maximized or full-screen
    // window is first taken out of that state; the size follows once the
    // window system has done so.
    void setWidth(int outerWidth);
    void setHeight(int outerHeight);
    // The outer size the layout gives the window, for the handlers that
    // hold it there; 0 where the layout gives none.
    int layoutWidth() const { return m_layoutSize.width(); }
    int layoutHeight() const { return m_layoutSize.height(); }
    // Only stored: Qt draws every window into its backing store first and
    // puts it on screen whole, so each window is double-buffered already.
    // A window's creation handler still switches it on, as it always has.
    void setDoubleBuffered(bool on) { m_doubleBuffered = on; }
    bool doubleBuffered() const { return m_doubleBuffered; }

    bool setLayoutProperty(const QString& key, const LayoutValue& value, HandlerResolver& handlers) override;
    Handler resolveHandler(const QString& name) override;

    // The elements the layout created, in creation order.
    const QList<QObject*>& elements() const { return m_elements; }

protected:
    TForm(QString className, QString layoutResource);

    // Declares an element the layout must create under this name and type.
    template <class T>
    void field(const QString& name, T*& slot)
    {
        m_fields.push_back({name, [&slot](QObject* object) {
                                slot = dynamic_cast<T*>(object);
                                return slot != nullptr;
                            }});
    }

    // Declares a handler the layout may bind by name; every one must be bound.
    template <class Form>
    void handler(const QString& name, void (Form::*method)())
    {
        m_handlers.insert(name, [this, method] { (static_cast<Form*>(this)->*method)(); });
    }

    // Runs once the layout is loaded and OnCreate has run: where a window
    // adds what lies beyond its layout (keys, read-outs for a screen reader).
    virtual void created() {}
    // Runs when the application's language has changed, once the layout's
    // texts have taken it: where a window gives the texts of its own anew.
    virtual void languageChanged() {}

    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Field {
        QString name;
        std::function<bool(QObject*)> bind;
    };

    void build(const LayoutObject& layout);
    void applyProperties(QObject* element, Persistent& target, const LayoutObject& object);
    void arrange();
    void holdSize();
    void windowStateSeen(bool confirmed);

    QString m_className;
    QString m_layoutResource;
    std::vector<Field> m_fields;
    QHash<QString, Handler> m_handlers;
    QList<QString> m_boundHandlers;
    QList<QObject*> m_elements;
    LayoutTexts m_texts;
    Handler m_onCreate;
    bool m_doubleBuffered = false;
    QSize m_layoutSize{0, 0};  // outer
    QSize m_heldSize{-1, -1};  // client size; -1 where none is held
    bool m_leaving = false;    // maximized or full screen, until the window system says it is no more
    QPointer<QWindow> m_watchedWindow;
};

}  // namespace vcl
