#pragma once

#include <QStringList>

namespace zento {

/// The countries that the return-request form offers, in its order.
QStringList return_form_countries();

} // namespace zento
