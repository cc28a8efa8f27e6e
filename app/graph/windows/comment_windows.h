#pragma once

#include "app/graph/comments.h"
#include "app/graph/windows/annotation_dialogs.h"

class QComboBox;

namespace zento {

/// Adds a comment to a channel that has a free slot.
class frmGraphComments : public EntryDialog {
public:
    explicit frmGraphComments(const GraphData& data);

private:
    void choose_channel();
    void add_comment();

    const GraphData& data_;
    QComboBox* cboSelectChannel;
    QLineEdit* txtNewComment;
    QCheckBox* chkShowPosition;
};

/// Lists the comments, to edit or delete them.
class frmEditComment : public TickListDialog {
public:
    frmEditComment(const GraphData& data, const ChartScene& scene);

private:
    QList<QStringList> rows() const override;
    bool edit(int id) override;
    bool remove(int id) override;

    const GraphData& data_;
    const ChartScene& scene_;
};

/// Edits one comment. Its point must stay within the log's dates and its axis.
class frmEditComment2 : public EntryDialog {
public:
    frmEditComment2(const Comment& comment, const ChartRange& dates, const ChartRange& values);

private:
    bool check_date();
    bool check_value();
    void store();
    QString date_range_text() const;
    QString value_range_text() const;

    Comment comment_;
    ChartRange dates_;
    ChartRange values_;
    QLineEdit* txtLegend;
    QLineEdit* txtDateTime;
    QLineEdit* txtValue;
    QCheckBox* chkValue;
};

} // namespace zento
