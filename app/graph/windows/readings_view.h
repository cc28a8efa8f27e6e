#pragma once

#include "app/output/text_table.h"
#include "platform/dates.h"

#include <QTableView>

#include <memory>
#include <vector>

namespace zento {

/// The readings table on screen. Only the cells in view are ever made. A double-click searches for a date.
class ReadingsView : public QTableView {
    Q_OBJECT

public:
    explicit ReadingsView(QWidget* parent = nullptr);

    void show_table(const TextTable& table, std::shared_ptr<const std::vector<DayNumber>> dates);
    /// The selected cells, parted by tabs and carriage returns.
    QString selected_text() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void search_date();

    TextTable table_;
    std::shared_ptr<const std::vector<DayNumber>> dates_;
};

} // namespace zento
