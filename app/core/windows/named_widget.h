#pragma once

#include <QString>

namespace zento {

/// A new widget that can be found by its name, for a layout to adopt.
template <class Widget>
Widget* named(const QString& name)
{
    auto* widget = new Widget;
    widget->setObjectName(name);
    return widget;
}

} // namespace zento
