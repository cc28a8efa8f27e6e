#pragma once

#include <QWidget>

class QComboBox;
class QLabel;

namespace zento {

struct SOFTWARE_SETTINGS;

/// One page of the configuration window. It shows the settings in force when it is made.
class ConfigPage : public QWidget {
public:
    /// Writes every text in the language in force.
    virtual void load_captions() = 0;

    /// Whether OK may go on. When not, the page has told the user why.
    virtual bool validate() { return true; }

    /// Puts what the page shows into `settings`.
    virtual void store(SOFTWARE_SETTINGS& settings) const = 0;
};

/// Selects the entry whose data is `value`, or else the last one.
void select_value_or_last(QComboBox& list, int value);

/// A label for a paragraph of explanation.
QLabel* new_paragraph();

} // namespace zento
