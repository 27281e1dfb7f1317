/*
 * Applies the layout properties that all controls share to a Qt widget, one key per call.
 * Control::setLayoutProperty comes here once its colour keys did not match, and the result false
 * tells it that the key is unknown here too.
 */
#include "Control.h"

namespace vcl {

bool ControlState::applyCommon(QWidget* widget, const QString& key, const LayoutValue& value)
{
    if (key == u"Left") {
        widget->move(value.toInt(), widget->y());
    } else if (key == u"Top") {
        widget->move(widget->x(), value.toInt());
    } else if (key == u"Width") {
        widget->resize(value.toInt(), widget->height());
    } else if (key == u"Height") {
        widget->resize(widget->width(), value.toInt());
    } else if (key == u"Visible") {
        widget->setVisible(value.toBool());
    } else if (key == u"Enabled") {
        widget->setEnabled(value.toBool());
    } else if (key == u"TabOrder") {
        // Only noted here; the widget's place in the tab chain does not change by this.
        tabOrder = value.toInt();
    } else if (key == u"TabStop") {
        widget->setFocusPolicy(value.toBool() ? Qt::StrongFocus : Qt::NoFocus);
    } else if (key == u"AccessibleName") {
        widget->setAccessibleName(value.toString());
    } else if (key == u"DoubleBuffered") {
        // Qt always paints controls through a back buffer.
    } else if (key == u"Font.Name") {
        QFont font = widget->font();
        font.setFamily(fontFamily(value.toString()));
        // Runs after each change of family, height or weight, on the finished font and before the
        // widget gets it.
        fitFace(font);
        widget->setFont(font);
    } else if (key == u"Font.Height") {
        QFont font = widget->font();
        font.setPixelSize(value.toInt());
        fitFace(font);
        widget->setFont(font);
    } else if (key == u"Font.Style") {
        QFont font = widget->font();
        // Only bold is read from the set of styles; a set without it turns bold off.
        font.setBold(value.items.contains(QStringLiteral("fsBold")));
        fitFace(font);
        widget->setFont(font);
    } else if (key == u"Font.Charset" || key == u"Anchors" || key == u"ParentFont") {
        // The character set is Windows-only; anchors matter only for windows
        // that can change size, and ours are held at a fixed size.
    } else {
        // Keys that are deliberately ignored return true above, so false is left for the unknown
        // ones.
        return false;
    }
    return true;
}

}  // namespace vcl
