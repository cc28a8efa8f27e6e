#pragma once

#include "app/core/windows/named_widget.h"
#include "app/issuing/family.h"

#include <initializer_list>

class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

/// Small pieces from which the pages of the issue windows are built.
namespace zento {

/// A sunken field that shows a value.
QLabel* value_label(const char* name);

/// A short box for a number.
QLineEdit* number_box(const char* name, int most_characters);

/// Shows a value that a click changes.
QPushButton* value_button(const char* name);

/// The widgets side by side; `spread` shares the width among them, which otherwise stays free at the right.
QHBoxLayout* row_of(std::initializer_list<QWidget*> widgets, bool spread = false);

/// A page that holds the widgets one below the other.
QWidget* page_of(std::initializer_list<QWidget*> widgets);

/// Gives a small dialog its pale yellow background.
void tint_as_note(QWidget& dialog);

/// Replaces the entries of a list. Each one's item data is its value.
void set_choices(QComboBox& list, const std::vector<Choice>& choices);

} // namespace zento
