#include "app/core/windows/refusal_tip.h"

#include "app/core/texts.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QToolTip>

namespace zento {
namespace {

constexpr int tip_milliseconds = 4000;
constexpr auto settle_retry = std::chrono::milliseconds(50);

/// A tip goes at the next change of focus or click, so one that the user's leaving a box brought back is shown again
/// once the focus has moved on and the mouse button is up; unless another tip has taken its place meanwhile.
void show_again_once_settled(const QPointer<QWidget>& field, const QString& reason, QPoint at)
{
    const auto again = [field, reason, at] {
        if (!field || !field->isVisible())
            return;
        if (QGuiApplication::mouseButtons() != Qt::NoButton)
            return show_again_once_settled(field, reason, at);
        if (!QToolTip::isVisible())
            QToolTip::showText(field->mapToGlobal(at), reason, field, {}, tip_milliseconds);
    };
    QTimer::singleShot(QGuiApplication::mouseButtons() != Qt::NoButton ? settle_retry : std::chrono::milliseconds(0),
                       field, again);
}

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
    show_again_once_settled(&field, reason, at);
}

} // namespace zento
