#include "app/issuing/windows/field_checks.h"
#include "app/core/windows/refusal_tip.h"

#include "app/core/messages.h"
#include "app/core/texts.h"
#include "platform/encodings.h"
#include "platform/numbers.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <QValidator>

#include <utility>

namespace zento {
namespace {

class StorableText : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& text, int&) const override
    {
        return from_windows_1252(to_windows_1252(text)) == text ? Acceptable : Invalid;
    }
};

class FirstClickSelects : public QObject {
public:
    using QObject::QObject;

private:
    bool eventFilter(QObject* box, QEvent* event) override
    {
        // A change of tab also brings the focus, so the click need not be the one that brings it.
        if (event->type() == QEvent::FocusIn)
            clicked_ = false;
        // Later, because the click goes on to place the cursor.
        else if (event->type() == QEvent::MouseButtonPress && !std::exchange(clicked_, true))
            QMetaObject::invokeMethod(static_cast<QLineEdit*>(box), &QLineEdit::selectAll, Qt::QueuedConnection);
        return false;
    }

    bool clicked_ = false;
};

QString refusal(const char* key)
{
    return language_text("ISSUE_BUTTONS", key);
}

} // namespace

FieldChecks::FieldChecks(QWidget& window) : window_(window)
{
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* to) { focus_moved(to); });
}

void FieldChecks::add(QWidget& field, std::function<bool()> check)
{
    fields_.push_back({&field, std::move(check)});
    const auto edited = [this, &field] { mark(&field); };
    if (auto* box = qobject_cast<QLineEdit*>(&field))
        connect(box, &QLineEdit::textEdited, this, edited);
    else if (auto* list = qobject_cast<QComboBox*>(&field))
        connect(list, &QComboBox::activated, this, edited);
}

void FieldChecks::exempt(QWidget& button)
{
    exempt_.append(&button);
}

bool FieldChecks::settle()
{
    return check_all_but(nullptr);
}

void FieldChecks::focus_moved(QWidget* to)
{
    if (checking_ || !window_.isAncestorOf(to))
        return;
    if (exempt_.contains(to) && QApplication::mouseButtons() != Qt::NoButton)
        return;
    // Nothing is said here: a box that opened now would take the keys meant for the field the user went on to.
    mark(to);
}

void FieldChecks::mark(const QWidget* widget)
{
    for (Field& field : fields_)
        field.unchecked = field.unchecked || field.widget == widget;
}

bool FieldChecks::check_all_but(const QWidget* spared)
{
    if (checking_)
        return false;
    const QScopedValueRollback checking(checking_, true);

    for (Field& field : fields_) {
        if (!field.unchecked || field.widget == spared)
            continue;
        if (field.widget->isEnabled() && !field.check()) {
            // The user never came to rest in the field that they were heading for.
            for (Field& other : fields_)
                other.unchecked = other.unchecked && other.widget != spared;
            reveal(*field.widget);
            return false;
        }
        field.unchecked = false;
    }
    return true;
}

void reveal(QWidget& widget)
{
    for (QWidget* page = &widget; page; page = page->parentWidget()) {
        // A tab's page lies in a stack, whose parent is the tab widget.
        QWidget* stack = page->parentWidget();
        if (auto* tabs = qobject_cast<QTabWidget*>(stack ? stack->parentWidget() : nullptr))
            tabs->setCurrentWidget(page);
    }
    widget.setFocus();
    if (auto* box = qobject_cast<QLineEdit*>(&widget))
        box->selectAll();
}

bool check_is_number(const QLineEdit& box)
{
    const bool numeric = parse_number(box.text()).has_value();
    if (!numeric)
        show_warning(refusal("NUMERIC"));
    return numeric;
}

bool check_in_range(const QLineEdit& box, Range range, const QString& unit)
{
    const std::optional<double> value = parse_number(box.text());
    if (value && range.contains(float(*value)))
        return true;
    show_warning(refusal("OUT_OF_RANGE") + "\n\n" + refusal("RANGE") + ": " + single_text(range.low) + " ~ " +
                 single_text(range.high) + unit);
    return false;
}

void accept_storable_text(QLineEdit& box)
{
    box.setValidator(new StorableText(&box));
    explain_refusals(box, logger_cannot_store_text());
}

void select_on_entry(QLineEdit& box)
{
    box.installEventFilter(new FirstClickSelects(&box));
}

} // namespace zento
