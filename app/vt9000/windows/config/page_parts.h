#pragma once

class QFormLayout;
class QLabel;
class QString;
class QWidget;

namespace zento::vt9000_config {

/// A label for a value that cannot be edited, framed like the fields around it.
QLabel* value_label(const QString& name);

/// Adds a line to a form, under the caption with that key.
void add_field(QFormLayout& form, const QString& caption_key, QWidget* field);

} // namespace zento::vt9000_config
