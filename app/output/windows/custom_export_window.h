#pragma once

#include "app/core/windows/form.h"
#include "app/output/picture_file.h"

class QComboBox;
class QSpinBox;

namespace zento {

/// Asks for the format and the size of an exported picture.
class frmCustom_Export : public DialogForm {
public:
    explicit frmCustom_Export(QSize proposed);

    PictureFormat format() const;
    QSize pixels() const;

    QComboBox* const cmbFormat;
    QSpinBox* const spnWidth;
    QSpinBox* const spnHeight;
};

} // namespace zento
