/*
 * Makes and dresses the small widgets, rows and pages that the issue windows share. row_of and
 * page_of return objects without a parent, so the caller must place them in a layout or window
 * that takes them over.
 */
#include "app/issuing/windows/page_widgets.h"
#include "app/core/windows/refusal_tip.h"

#include "app/issuing/windows/field_checks.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace zento {

QLabel* value_label(const char* name)
{
    auto* label = named<QLabel>(name);
    // Keeps Qt from reading a value that contains markup as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    label->setMargin(2);
    // Reserves room for a full time, so that shorter values do not make the field shrink; longer
    // ones can still widen it.
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance("00:00:00 AM") + 16);
    return label;
}

QLineEdit* number_box(const char* name, int most_characters)
{
    auto* box = named<QLineEdit>(name);
    box->setMaxLength(most_characters);
    explain_refusals(*box);
    box->setFixedWidth(box->fontMetrics().horizontalAdvance('0') * 15);
    select_on_entry(*box);
    return box;
}

QPushButton* value_button(const char* name)
{
    auto* button = named<QPushButton>(name);
    button->setIcon(QIcon(":/icons/edit.svg"));
    return button;
}

QHBoxLayout* row_of(std::initializer_list<QWidget*> widgets, bool spread)
{
    auto* row = new QHBoxLayout;
    for (QWidget* widget : widgets)
        row->addWidget(widget, spread ? 1 : 0);
    if (!spread)
        row->addStretch();
    return row;
}

QWidget* page_of(std::initializer_list<QWidget*> widgets)
{
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    for (QWidget* widget : widgets)
        column->addWidget(widget);
    column->addStretch();
    return page;
}

void tint_as_note(QWidget& dialog)
{
    QPalette colours = dialog.palette();
    colours.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0xC0));
    dialog.setPalette(colours);
}

void set_choices(QComboBox& list, const std::vector<Choice>& choices)
{
    // Clearing and refilling would signal changes of the current entry that no user made. Callers
    // must therefore refresh for themselves whatever depends on the selection.
    const QSignalBlocker quiet(list);
    list.clear();
    for (const Choice& choice : choices)
        list.addItem(choice.text, choice.value);
}

} // namespace zento
