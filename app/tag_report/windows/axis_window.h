#pragma once

#include "app/core/windows/form.h"
#include "platform/chart_scene.h"

class QLineEdit;

namespace zento {

/// Asks for the value range of the report's graph.
class frmYaxis_Change : public DialogForm {
public:
    frmYaxis_Change(ChartRange present, const QString& unit);

    /// The range that was accepted.
    ChartRange range() const { return range_; }

    QLineEdit* const txtMaximum;
    QLineEdit* const txtMinimum;

private:
    void take_range();

    ChartRange range_;
};

} // namespace zento
