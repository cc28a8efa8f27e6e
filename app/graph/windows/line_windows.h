#pragma once

#include "app/graph/level_lines.h"
#include "app/graph/windows/annotation_dialogs.h"

class QComboBox;

namespace zento::colour_picker {
class Tintra;
}

namespace zento {

/// The fields of a horizontal line.
class LineDialog : public EntryDialog {
protected:
    using EntryDialog::EntryDialog;

    /// A value that is no number is refused, and stays to be put right.
    void add_line_fields(const QString& show_value_key);
    LineEntry entry() const;

    QLineEdit* txtValue = nullptr;
    QLineEdit* txtComment = nullptr;
    colour_picker::Tintra* Tintra1 = nullptr;
    QCheckBox* chkValue = nullptr;
};

/// Adds a line to an axis that has fewer than two.
class frmGraphHorzLine : public LineDialog {
public:
    explicit frmGraphHorzLine(const GraphData& data);

private:
    void on_load() override;
    void offer_fields(bool axis_chosen);
    void add_line();

    const GraphData& data_;
    QComboBox* cboSelectAxis;
};

/// Lists the lines, to edit or delete them.
class frmEditHorzLine : public TickListDialog {
public:
    explicit frmEditHorzLine(const GraphData& data);

private:
    QList<QStringList> rows() const override;
    bool edit(int id) override;
    bool remove(int id) override;
    /// The axis of a listed line can only have gone when the graph changed under the list.
    bool has_axis(int id);

    const GraphData& data_;
};

/// Edits one line.
class frmEditHorzLine2 : public LineDialog {
public:
    explicit frmEditHorzLine2(HorizontalLine line);
};

} // namespace zento
