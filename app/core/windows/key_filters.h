#pragma once

class QLineEdit;

namespace zento {

/// The key to use for a character typed into a numeric box, 0 to drop it. May empty the box.
int Filter_Numeric_Key(int key, QLineEdit& box, double lowest, double highest, bool decimals_allowed);

/// The key to use for a character typed into a box for letters, digits and spaces, 0 to drop it.
int Filter_Alphanumeric_Key(int key);

/// Passes what is typed into `box` through the filter from now on, in place of any earlier filter.
void filter_numeric_keys(QLineEdit& box, double lowest, double highest, bool decimals_allowed);
void filter_alphanumeric_keys(QLineEdit& box);

} // namespace zento
