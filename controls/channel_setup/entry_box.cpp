#include "controls/channel_setup/entry_box.h"

#include "platform/numbers.h"

#include <QKeyEvent>
#include <QLocale>
#include <QRegularExpression>
#include <QTimer>
#include <QValidator>

#include <algorithm>

#include <cmath>
#include <limits>

namespace zento::channel_setup {
namespace {

std::optional<float> as_single(std::optional<double> value)
{
    if (!value || std::abs(*value) > std::numeric_limits<float>::max())
        return std::nullopt;
    return static_cast<float>(*value);
}

/// Blanks do not end the number, and it may be hexadecimal or octal.
double number_at_start(QString text)
{
    static const QRegularExpression blanks(R"(\s)");
    static const QRegularExpression radix("^&(?:H([0-9A-F]+)|O([0-7]+))", QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = radix.match(text.remove(blanks));
    if (!match.hasMatch())
        return leading_number(text);
    return match.hasCaptured(1) ? match.captured(1).toUInt(nullptr, 16) : match.captured(2).toUInt(nullptr, 8);
}

bool is_name_character(QChar character)
{
    return character >= u' ' && character <= u'_';
}

/// What is pasted into a name goes in as the logger will hold it, in capitals; a character that it cannot hold
/// stops the paste, which the box's owner can explain.
class NameValidator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& text, int&) const override
    {
        text = text.toUpper();
        return std::ranges::all_of(text, is_name_character) ? Acceptable : Invalid;
    }
};

bool is_passing_visit(const QFocusEvent& event)
{
    return event.reason() == Qt::PopupFocusReason || event.reason() == Qt::ActiveWindowFocusReason;
}

} // namespace

EntryBox::EntryBox(Keys keys, QWidget* parent) : QLineEdit(parent), keys_(keys), length_limit_(maxLength())
{
    if (keys == Keys::Name)
        setValidator(new NameValidator(this));
}

void EntryBox::limit_length(int characters)
{
    length_limit_ = characters;
    set_text(text());
}

void EntryBox::set_text(const QString& text)
{
    setMaxLength(std::max(length_limit_, static_cast<int>(text.size())));
    setText(text);
    setCursorPosition(0);
}

void EntryBox::set_number(float value)
{
    // A small offset reads better as 0.00008, and an exponent cannot be typed.
    const QString text = single_text(value);
    const QString in_full = QString::number(parse_number(text).value_or(0), 'f', QLocale::FloatingPointShortest);
    set_text(text.contains("E-0") ? QString(in_full).replace('.', locale_decimal_mark()) : text);
}

std::optional<float> EntryBox::number() const
{
    return as_single(parse_number(text()));
}

std::optional<float> EntryBox::lenient_number() const
{
    return number() ? number() : as_single(number_at_start(text()));
}

void EntryBox::keyPressEvent(QKeyEvent* event)
{
    const QString typed = event->text();
    if (keys_ == Keys::All || typed.isEmpty() || !typed.front().isPrint()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const QChar key = typed.front().toUpper();
    if (!accepts(key)) {
        emit inputRejected();
        return;
    }
    QKeyEvent accepted(event->type(), event->key(), event->modifiers(), key);
    QLineEdit::keyPressEvent(&accepted);
}

bool EntryBox::accepts(QChar key) const
{
    return keys_ == Keys::Name ? is_name_character(key) : Filter_Number_Key(key);
}

bool EntryBox::Filter_Number_Key(QChar key) const
{
    if (is_digits(key))
        return true;
    const bool mark = (key == u',' || key == u'.') && keys_ != Keys::Digits;
    const bool sign = key == u'-' && keys_ == Keys::Number;
    // The selection is about to be replaced: typing -30 over a selected -20 must not give 30.
    return (mark || sign) && text().count(key) == selectedText().count(key);
}

void EntryBox::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    if (event->reason() == Qt::MouseFocusReason)
        QTimer::singleShot(0, this, &QLineEdit::selectAll); // The click itself would clear a selection made now.
    else if (!is_passing_visit(*event))
        selectAll();
}

void EntryBox::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    if (!is_passing_visit(*event))
        emit left();
}

} // namespace zento::channel_setup
