#pragma once

#include "app/core/windows/form.h"

#include <functional>
#include <vector>

class QCheckBox;
class QFormLayout;
class QLineEdit;
class QPushButton;
class QTreeWidget;

// What the windows for comments and for horizontal lines have in common.

namespace zento {

/// A form of labelled fields above a row of buttons.
class EntryDialog : public DialogForm {
protected:
    explicit EntryDialog(const QString& name);

    QFormLayout& fields() const { return *fields_; }
    QLineEdit* add_edit(const QString& name, const QString& label, int maximum_length = 0);
    QCheckBox* add_check_box(const QString& name, const QString& caption);
    /// Ticks the box as the user last left it, and remembers each change under `section`.
    static void remember(QCheckBox& box, const QString& section);
    /// The default button: it runs `commit` once every check has passed.
    QPushButton* add_commit_button(const QString& name, const QString& caption, std::function<void()> commit);
    void add_close_button();

    /// `check` tells the user what is wrong and gives false. It runs when the box is left for another field.
    void add_check(QLineEdit* edit, std::function<bool()> check);

private:
    struct Check {
        QLineEdit* edit;
        std::function<bool()> passes;
    };

    bool run_check(const Check& check);

    QFormLayout* fields_;
    QLayout* buttons_;
    std::vector<Check> checks_;
};

/// A list whose ticked rows can be edited, one after the other, or deleted.
class TickListDialog : public DialogForm {
protected:
    /// The buttons take their captions from `section` of the language file.
    TickListDialog(const QString& name, const QString& section, const QStringList& headings);

    void on_load() override;

    /// The first cell of a row is its id.
    virtual QList<QStringList> rows() const = 0;
    /// Each gives false when the list can go no further, having said why and closed it.
    virtual bool edit(int id) = 0;
    virtual bool remove(int id) = 0;

private:
    void fill();
    void for_each_ticked(bool (TickListDialog::*action)(int));

    QTreeWidget* list_;
    QPushButton* edit_button_;
    QPushButton* delete_button_;
};

} // namespace zento
