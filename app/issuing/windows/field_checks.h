#pragma once

#include "app/issuing/family.h"

#include <QList>
#include <QObject>

#include <functional>
#include <vector>

class QLineEdit;
class QWidget;

namespace zento {

/// Checks the fields that the user was in when the window's work is asked for, and brings the focus back to the first
/// that fails, with what the user typed left in it.
class FieldChecks : public QObject {
public:
    explicit FieldChecks(QWidget& window);

    /// `check` tells the user what is wrong and returns false to keep them in the field. It leaves the text alone.
    void add(QWidget& field, std::function<bool()> check);

    /// A click on this button checks nothing: it discards the entry, or calls settle() itself.
    void exempt(QWidget& button);

    /// Has a field checked although the user has not been in it.
    void mark(const QWidget* widget);

    /// Checks the fields that were entered since they last passed, the one with the focus among them.
    bool settle();

private:
    struct Field {
        QWidget* widget;
        std::function<bool()> check;
        bool unchecked = false;
    };

    void focus_moved(QWidget* to);
    bool check_all_but(const QWidget* spared);

    QWidget& window_;
    std::vector<Field> fields_;
    QList<const QWidget*> exempt_;
    bool checking_ = false;
};

/// Shows the tabs that `widget` lies on, and gives it the focus with its text selected.
void reveal(QWidget& widget);

/// Whether `box` holds a number; if not, says so.
bool check_is_number(const QLineEdit& box);

/// Whether `box` holds a number within `range`; if not, says so.
bool check_in_range(const QLineEdit& box, Range range, const QString& unit);

/// Lets only those characters be typed or pasted that a logger can store.
void accept_storable_text(QLineEdit& box);

/// Has the first click in `box` select its text, as the Tab key does. Further clicks place the cursor.
void select_on_entry(QLineEdit& box);

} // namespace zento
