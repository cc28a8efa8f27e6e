#pragma once

#include <QString>

#include <QPoint>

class QLineEdit;
class QWidget;

namespace zento {

/// Says, just below the box, why it did not take what was typed or pasted: it is full, or `characters_reason`. Nothing
/// takes the focus, so the typing goes on where it was.
void explain_refusals(QLineEdit& box, const QString& characters_reason = {});

/// Shows `reason` just below `field` for a few seconds, taking neither the focus nor a key.
void show_reason(QWidget& field, const QString& reason, QPoint below = {});

/// What explain_refusals() shows for a box that is full.
QString holds_at_most_text(int characters);

/// Why a box refuses a character that a logger cannot store.
QString logger_cannot_store_text();

} // namespace zento
