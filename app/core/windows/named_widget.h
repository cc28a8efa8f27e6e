#pragma once

#include <QString>

#include <utility>

namespace zento {

/// A new widget that can be found by its name, for a layout to adopt.
template <class Widget, class... Arguments>
Widget* named(const QString& name, Arguments&&... arguments)
{
    auto* widget = new Widget(std::forward<Arguments>(arguments)...);
    widget->setObjectName(name);
    return widget;
}

} // namespace zento
