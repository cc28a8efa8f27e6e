#include "app/core/windows/refusal_tip.h"

#include "app/core/texts.h"

#include <QLineEdit>
#include <QToolTip>

namespace zento {
namespace {

constexpr int tip_milliseconds = 4000;

} // namespace

QString holds_at_most_text(int characters)
{
    return language_text("GENERIC_ERRORS", "HOLDS_AT_MOST").arg(characters);
}

QString logger_cannot_store_text()
{
    return language_text("GENERIC_ERRORS", "LOGGER_CANNOT_STORE");
}

void explain_refusals(QLineEdit& box, const QString& characters_reason)
{
    QObject::connect(&box, &QLineEdit::inputRejected, &box, [&box, characters_reason] {
        const bool full = box.text().size() >= box.maxLength() && !box.hasSelectedText();
        const QString reason = full ? holds_at_most_text(box.maxLength()) : characters_reason;
        if (!reason.isEmpty())
            show_reason(box, reason);
    });
}

void show_reason(QWidget& field, const QString& reason, QPoint below)
{
    const QPoint at = below.isNull() ? QPoint(0, field.height()) : below;
    QToolTip::showText(field.mapToGlobal(at), reason, &field, {}, tip_milliseconds);
}

} // namespace zento
