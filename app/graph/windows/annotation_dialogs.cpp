/*
 * Gives two kinds of dialog their common behaviour: a form of fields that is checked when it is
 * committed, and a list whose ticked rows are handed one by one to a derived class. Both are laid
 * out with their content above a row of buttons. In the form, the commit button runs the checks in
 * the order they were added and calls the commit function if all pass. In the list, the rows come
 * from the derived class and are fetched again after the ticked ones have been dealt with.
 */
#include "app/graph/windows/annotation_dialogs.h"
#include "app/core/windows/refusal_tip.h"

#include "app/core/messages.h"
#include "app/core/texts.h"
#include "platform/user_settings.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace zento {
namespace {

constexpr int edit_width = 260;
constexpr QSize list_size(760, 260);
constexpr int column_padding = 16;
constexpr int widest_column = 240;

QPushButton* add_button(QLayout& row, const QString& name, const QString& caption, const QString& icon)
{
    auto* button = new QPushButton(QIcon(":/icons/" + icon + ".svg"), caption);
    button->setObjectName(name);
    // Qt makes the buttons of a dialog auto-default, so that one with the focus would answer
    // Enter. Switched off, this leaves Enter to the button that is made the default.
    button->setAutoDefault(false);
    row.addWidget(button);
    return button;
}

/// Fills a fixed-size window with `content` above a row for buttons, and returns that row.
QLayout* lay_out(QWidget& window, QLayout* content)
{
    auto* buttons = new QHBoxLayout;
    // The stretch comes first and pushes the buttons added later to the right.
    buttons->addStretch();
    auto* layout = new QVBoxLayout(&window);
    // The window keeps to the size its content asks for, and so grows with fields that are added
    // after this.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setSpacing(10);
    layout->addLayout(content);
    layout->addLayout(buttons);
    return buttons;
}

} // namespace

// `fields_` has to be declared before `buttons_` in the class, as it must exist when lay_out takes
// it.
EntryDialog::EntryDialog(const QString& name)
    : DialogForm(name), fields_(new QFormLayout), buttons_(lay_out(*this, fields_))
{
    // The fields are checked when the entry is committed, not when a field is left: a message then would take the
    // keys meant for the next field.
    fields_->setSpacing(8);
}

QLineEdit* EntryDialog::add_edit(const QString& name, const QString& label, int maximum_length)
{
    auto* edit = new QLineEdit;
    edit->setObjectName(name);
    edit->setMinimumWidth(edit_width);
    // A length of 0 leaves Qt's own limit in place.
    if (maximum_length > 0) {
        edit->setMaxLength(maximum_length);
        explain_refusals(*edit);
    }
    fields_->addRow(label, edit);
    return edit;
}

QCheckBox* EntryDialog::add_check_box(const QString& name, const QString& caption)
{
    auto* box = new QCheckBox(caption);
    box->setObjectName(name);
    // The empty label puts the box in line with the fields.
    fields_->addRow(QString(), box);
    return box;
}

void EntryDialog::remember(QCheckBox& box, const QString& section)
{
    // Ticked before the signal is connected, so that restoring the state does not write it back.
    // With nothing stored yet the box starts ticked.
    box.setChecked(user_setting(section, "POSITION_MARK", "1") == "1");
    connect(&box, &QCheckBox::toggled,
            [section](bool on) { set_user_setting(section, "POSITION_MARK", on ? "1" : "0"); });
}

QPushButton* EntryDialog::add_commit_button(const QString& name, const QString& caption, std::function<void()> commit)
{
    QPushButton* button = add_button(*buttons_, name, caption, "ok");
    button->setDefault(true);
    connect(button, &QPushButton::clicked, this, [this, commit = std::move(commit)] {
        // The checks are looked up at the click, so those added after the button count too. The
        // first failure ends the run, and the user gets one message at a time.
        if (std::ranges::all_of(checks_, [this](const Check& check) { return run_check(check); }))
            commit();
    });
    return button;
}

void EntryDialog::add_close_button()
{
    // Closing rejects the dialog without running the checks.
    connect(add_button(*buttons_, "cmdClose", language_text("GRAPH_COMMENTS", "CLOSE"), "cancel"),
            &QPushButton::clicked, this, &QDialog::reject);
}

void EntryDialog::add_check(QLineEdit* edit, std::function<bool()> check)
{
    checks_.push_back({edit, std::move(check)});
}

bool EntryDialog::run_check(const Check& check)
{
    // Until the form is loaded, a check counts as passed without being run.
    if (!is_loaded() || check.passes())
        return true;
    // Going back must not set off the check of the box that is left for it.
    if (QWidget* focused = focusWidget())
        focused->clearFocus();
    check.edit->setFocus();
    // With the text selected, typing replaces the refused entry.
    check.edit->selectAll();
    return false;
}

TickListDialog::TickListDialog(const QString& name, const QString& section, const QStringList& headings)
    : DialogForm(name), list_(new QTreeWidget)
{
    list_->setObjectName("ListView1");
    list_->setHeaderLabels(headings);
    list_->setRootIsDecorated(false);
    list_->setAlternatingRowColors(true);
    list_->setFixedSize(list_size);

    auto* content = new QVBoxLayout;
    content->addWidget(list_);
    QLayout& buttons = *lay_out(*this, content);
    edit_button_ = add_button(buttons, "cmdEditSelected", language_text(section, "EDIT_SELECTED"), "edit");
    delete_button_ = add_button(buttons, "cmdDeleteSelected", language_text(section, "DELETED_SELECTED"), "delete");
    QPushButton* close = add_button(buttons, "cmdCancel", language_text(section, "CLOSE"), "cancel");

    // The pointers name virtual methods, so the derived class's own version is called.
    connect(edit_button_, &QPushButton::clicked, this, [this] { for_each_ticked(&TickListDialog::edit); });
    connect(delete_button_, &QPushButton::clicked, this, [this] { for_each_ticked(&TickListDialog::remove); });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
}

void TickListDialog::on_load()
{
    // Filled here and not in the constructor, where the derived class's rows() cannot be reached
    // yet.
    fill();
}

void TickListDialog::fill()
{
    list_->clear();
    // Setting a state is what gives the row its tick box. Earlier ticks are gone with the old
    // rows.
    for (const QStringList& cells : rows())
        (new QTreeWidgetItem(list_, cells))->setCheckState(0, Qt::Unchecked);
    for (int column = 0; column < list_->columnCount(); ++column) {
        list_->resizeColumnToContents(column);
        // A column of 100 pixels becomes 116, and one of 300 is held to 240.
        list_->setColumnWidth(column, std::min(list_->columnWidth(column) + column_padding, widest_column));
    }
    edit_button_->setEnabled(list_->topLevelItemCount() > 0);
    delete_button_->setEnabled(list_->topLevelItemCount() > 0);
}

void TickListDialog::for_each_ticked(bool (TickListDialog::*action)(int))
{
    bool any = false;
    // The iterator walks the live list, so an action must leave the rows alone; they are fetched
    // anew after the loop.
    for (QTreeWidgetItemIterator row(list_, QTreeWidgetItemIterator::Checked); *row; ++row) {
        // The list is closed by then, so it is neither refilled nor are further rows tried.
        if (!(this->*action)((*row)->text(0).toInt()))
            return;
        any = true;
    }
    if (any)
        fill();
    else
        show_warning(language_text("GRAPH_COMMENTS", "NO_COMMENT_SELECTED"));
}

} // namespace zento
