#pragma once

#include "app/core/windows/form.h"
#include "controls/vt9000/electrical_range.h"

class QLabel;
class QLineEdit;

namespace zento {

/// Finds an input's engineering scale from two points on it, by extending the line through them to both ends of the
/// electrical range.
class frmEngCalc : public DialogForm {
    Q_OBJECT

public:
    frmEngCalc(vt9000::All_Input_Types input_type, vt9000::ValueRange current_scale);

    /// Nothing while the entries describe no line.
    std::optional<vt9000::ValueRange> scale() const { return scale_; }

protected:
    bool can_unload() override;

private:
    void lay_out(const QString& unit_suffix);
    void Show_Calc_Inputs(vt9000::ValueRange current_scale);
    void Calculate_Eng_Out();
    std::optional<vt9000::ValueRange> extended_line() const;

    vt9000::ValueRange range_;
    std::optional<vt9000::ValueRange> scale_;
    QLineEdit* txtElectHi;
    QLineEdit* txtElectLo;
    QLineEdit* txtEngHi;
    QLineEdit* txtEngLo;
    QLabel* lblRangeHi;
    QLabel* lblRangeLo;
    QLabel* lblEngOutHi;
    QLabel* lblEngOutLo;
};

} // namespace zento
