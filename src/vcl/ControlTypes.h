// The element classes a layout may name, each made by its class name.
#pragma once

#include <QString>

class QObject;
class QWidget;

namespace vcl {

// A new element of the layout class (TLabel, TButton, ...) on the parent;
// nullptr for a class no layout may name.
QObject* createElement(const QString& className, QWidget* parent);

}  // namespace vcl
