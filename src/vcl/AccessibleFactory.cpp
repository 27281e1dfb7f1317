#include "AccessibleFactory.h"

#include "AccessibleWidgets.h"
#include "Form.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace vcl {

namespace {

QAccessibleInterface* factory(const QString&, QObject* object)
{
    // Asked once for each class up an object's line, ours first; the answer
    // depends only on the object.
    if (auto* form = dynamic_cast<TForm*>(object))
        return new QAccessibleWidget(form, QAccessible::Window);
    return accessibleWidget(object);
}

}  // namespace

void installAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    Q_UNUSED(installed);
}

}  // namespace vcl
