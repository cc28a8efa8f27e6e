#pragma once

#include "app/graph/level_lines.h"
#include "app/graph/windows/annotation_dialogs.h"

#include <functional>
#include <optional>

class QComboBox;

namespace zento::colour_picker {
class Tintra;
}

namespace zento {

/// The fields of a horizontal line.
class LineDialog : public EntryDialog {
protected:
    using EntryDialog::EntryDialog;

    /// The axis that the line goes on, when one is chosen.
    struct ChosenAxis {
        std::optional<ChartRange> fixed_range; ///< Beyond it, a line is never seen.
    };
    using AxisChoice = std::function<std::optional<ChosenAxis>()>;

    /// A value that is no number, or that lies beyond a fixed axis, is refused, and stays to be put right; so is any
    /// value while no axis is chosen.
    void add_line_fields(const QString& show_value_key, AxisChoice axis);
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
    std::optional<HorizontalLine> chosen_slot() const;
    std::optional<ChosenAxis> chosen_axis() const;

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
    frmEditHorzLine2(const GraphData& data, HorizontalLine line);
};

} // namespace zento
