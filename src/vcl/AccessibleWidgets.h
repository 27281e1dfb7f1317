// What assistive technology learns of the controls we make or paint
// ourselves: their roles, names, values and actions.
#pragma once

class QAccessibleInterface;
class QObject;

namespace vcl {

// The accessible interface of one of our controls, or nullptr for any other
// object.
QAccessibleInterface* accessibleWidget(QObject* object);

}  // namespace vcl
