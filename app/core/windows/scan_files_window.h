#pragma once

#include "app/core/windows/form.h"

class QLabel;

namespace zento {

/// Shown while a folder of tag files is searched.
class frmScan_Files : public ChildForm {
    Q_OBJECT

public:
    frmScan_Files();

    void set_count_text(const QString& text);
    void set_file_name(const QString& name);

private:
    QLabel* lblFiles;
    QLabel* lblFileName;
};

} // namespace zento
