/*
 * Checks typed characters before a line edit gets them and drops those that its rule refuses. A
 * KeyFilter on the box catches key presses and passes the character code to a rule function, which
 * returns the code to let it through or 0 to drop it. The numeric rule looks at the text as it
 * would stand after the key, and may clear the box on the way.
 */
#include "app/core/windows/key_filters.h"

#include "app/core/machine.h"
#include "app/core/settings.h"
#include "platform/numbers.h"

#include <QKeyEvent>
#include <QLineEdit>

#include <functional>

namespace zento {
namespace {

constexpr int backspace = 8;
constexpr int dropped = 0;

bool is_digit(int key)
{
    return key >= '0' && key <= '9';
}

QString text_after_typing(const QLineEdit& box, int key)
{
    // The key replaces a selection: 1234 with 23 selected and a 5 typed gives 154.
    const int position = box.hasSelectedText() ? box.selectionStart() : box.cursorPosition();
    return box.text().replace(position, box.selectionLength(), QChar(key));
}

/// A number may begin with its sign and its decimal mark: dropping them would turn -.5 into 5.
bool is_number_so_far(const QString& text)
{
    return parse_number(text) || parse_number(text + '0');
}

bool takes_minus(QLineEdit& box)
{
    // A minus typed over a full selection replaces it all, so the old text, perhaps with its own
    // minus, must not count.
    if (box.selectionLength() == box.text().size())
        box.clear();
    return box.cursorPosition() == 0 && !box.text().contains('-');
}

/// Drops the characters that a rule refuses. Editing keys and shortcuts always pass.
class KeyFilter : public QObject {
public:
    KeyFilter(QLineEdit& box, std::function<int(int)> rule) : rule_(std::move(rule))
    {
        setObjectName("key_filter");
        // Removes the box's earlier filter, so that the newest rule alone applies. setParent() has
        // to follow, or the search could find this very object.
        delete box.findChild<QObject*>(objectName(), Qt::FindDirectChildrenOnly);
        setParent(&box);
        box.installEventFilter(this);
    }

private:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const QString typed = static_cast<QKeyEvent*>(event)->text();
        return !typed.isEmpty() && typed.front().isPrint() && rule_(typed.front().unicode()) == dropped;
    }

    std::function<int(int)> rule_;
};

} // namespace

int Filter_Numeric_Key(int key, QLineEdit& box, double lowest, double highest, bool decimals_allowed)
{
    if (!is_number_so_far(box.text()))
        box.clear();

    bool passes = key == backspace;
    if (is_digit(key)) {
        const std::optional<double> value = parse_number(text_after_typing(box, key));
        // The first digit skips the range, as more may follow: with 10 to 50, 1 passes and a 5
        // then makes 15, but 6 and then 0 makes 60 and is refused.
        passes = box.text().isEmpty() || (value && *value >= lowest && *value <= highest);
    } else if (key == Machine_Info.decimal_char) {
        passes = decimals_allowed && text_after_typing(box, key).count(QChar(key)) == 1;
    } else if (key == '-') {
        passes = takes_minus(box);
    }
    return passes ? key : dropped;
}

int Filter_Alphanumeric_Key(int key)
{
    const bool letter = (key >= 'A' && key <= 'Z') || (key >= 'a' && key <= 'z');
    // The letter é (233) is dropped, while ж (1078) lies above 255 and passes.
    const bool beyond_code_page = key < 0 || key > 255;
    return key == backspace || key == ' ' || is_digit(key) || letter || beyond_code_page ? key : dropped;
}

void filter_numeric_keys(QLineEdit& box, double lowest, double highest, bool decimals_allowed)
{
    // The box owns the filter as its parent, so the captured reference stays valid for as long as
    // the filter lives.
    new KeyFilter(box, [=, &box](int key) { return Filter_Numeric_Key(key, box, lowest, highest, decimals_allowed); });
}

void filter_alphanumeric_keys(QLineEdit& box)
{
    new KeyFilter(box, Filter_Alphanumeric_Key);
}

} // namespace zento
