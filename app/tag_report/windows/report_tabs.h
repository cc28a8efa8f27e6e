#pragma once

#include "app/tag_report/report_texts.h"
#include "platform/chart_scene.h"

#include <QTabWidget>

#include <array>
#include <optional>

class QGridLayout;
class QLabel;

namespace zento {

/// Where a cursor stands, and the trace's value there in the unit shown.
struct CursorPoint {
    DayNumber date = 0;
    std::optional<double> value;
};

/// A label that shows text from a tag as it is, never as markup.
QLabel* plain_label(const QString& text = {});

/// The pages below the report's graph.
class ReportTabs : public QTabWidget {
public:
    enum Tab { DataSecurity, GraphInfo, CursorInfo };

    ReportTabs();

    void show_security(const TAG_INFO& tag);
    void show_saved(const TAG_INFO& tag);
    void show_statistics(const std::vector<LabelledText>& lines);
    void show_divisions(const TAG_INFO& tag, ChartDivisions divisions);
    void show_cursors(const TAG_INFO& tag, const CursorPoint& first, const CursorPoint& second);

    QLabel* const lblData_Security;
    QLabel* const lblData_Security_Method;

private:
    /// A title and its value, side by side.
    struct Field {
        QLabel* title;
        QLabel* value;
    };

    static Field add_field(QGridLayout& grid, int row, int pair, const QString& title = {});
    QWidget* security_page();
    QWidget* graph_page();
    QWidget* cursor_page();
    void show_method(const QString& text, const QColor& colour);

    QLabel* lblValidated1;
    QLabel* lblValidated_2;
    std::array<Field, 6> statistics_{};
    std::array<QLabel*, 4> divisions_{};
    std::array<QLabel*, 3> cursor_times_{};
    std::array<QLabel*, 3> cursor_values_{};
};

} // namespace zento
