#pragma once

#include <QHash>
#include <QTreeWidget>

namespace zento {

struct SOFTWARE_SETTINGS;

/// The graph settings as a tree of options, check marks and values. The temperature unit changes at once; temperatures
/// are shown in it and stored in °C.
class GraphOptionsTree : public QTreeWidget {
public:
    GraphOptionsTree();

    void load_captions();
    void store(SOFTWARE_SETTINGS& settings) const;

    /// The node with that key, which must exist.
    QTreeWidgetItem* node(const QString& key) const { return nodes_.value(key); }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Build_Graph_Options_Tree();
    void show_settings(const SOFTWARE_SETTINGS& settings);
    void Show_Calculation_Defaults();
    void update_editable_nodes();
    void click_node(QTreeWidgetItem* item);
    void change_temperature_scale();

    QString text(const QString& key) const;
    void set_text(const QString& key, const QString& text);
    float celsius(const QString& key) const;
    void show_celsius(const QString& key, float celsius);
    bool is_on(const QString& key) const;
    void set_on(const QString& key, bool on);
    void select_option(const QString& key);

    QHash<QString, QTreeWidgetItem*> nodes_;
};

} // namespace zento
