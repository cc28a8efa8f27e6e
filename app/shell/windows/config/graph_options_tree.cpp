/*
 * Shows the graph options as a tree and turns clicks, keys and typed text into node states and
 * texts. The nodes hold the working copy: show_settings() fills them, the user changes them, and
 * store() reads them back, converting temperatures to Celsius. The exception is the temperature
 * scale, which goes into Software_Settings as soon as it is clicked. Nodes are found by key, so
 * the tree has to be built before anything is shown, and captions have to be loaded before the
 * calculation defaults, which take their description from them.
 */
#include "app/shell/windows/config/graph_options_tree.h"
#include "app/core/windows/refusal_tip.h"

#include "app/core/conversions.h"
#include "app/core/settings.h"
#include "app/shell/windows/config/graph_option_nodes.h"
#include "platform/numbers.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QStyledItemDelegate>

#include <algorithm>

namespace zento {
namespace {

using Kind = GraphOptionNode::Kind;
using Settings = SOFTWARE_SETTINGS;

// Kept in column 0 of each item: its key, its Kind as a number, and whether an option or check is
// on.
enum Role { key_role = Qt::UserRole, kind_role, on_role };

// The defaults are the values for F0, so a row names only what differs. Temperatures are in
// Celsius and are converted for display: the 60 of PU appears as 140 in Fahrenheit.
struct Calculation {
    const char* key;
    std::optional<LethalityType> type; ///< None: the calculation is off.
    const char* units = "F0";
    float reference_degc = 121.11F;
    float z = 10;
    float minimum_degc = 90;
};

// The off row keeps the F0 numbers, which are shown while calculations are off. Those of the
// custom row are not used, because Show_Calculation_Defaults() takes the stored ones instead.
constexpr Calculation calculations[] = {
    {"OBcalc_enable", {}},
    {"OBcalcF0", LETHALITY_F0},
    {"OBcalcPU", LETHALITY_PU, "PU", 60, 7, 50},
    {"OBcalcA0", LETHALITY_A0, "A0", 80, 10, 70},
    {"OBcalcCustom", LETHALITY_CUSTOM},
};

// Pairs a node with its setting, so that show_settings() and store() walk the same table and stay
// in step.
constexpr std::pair<const char*, bool Settings::*> check_nodes[] = {
    {"CBtat_enable", &Settings::time_above_enabled},
    {"HOrzLine_enableA", &Settings::hor_line_a_enabled},
    {"HOrzLine_enableB", &Settings::hor_line_b_enabled},
};

/// The temperatures that do not belong to the calculation.
constexpr std::pair<const char*, float Settings::*> temperature_nodes[] = {
    {"TXtat_temperature", &Settings::time_above_degc},
    {"HOrzLine_LineA_Value", &Settings::hor_line_a_value},
    {"HOrzLine_LineB_Value", &Settings::hor_line_b_value},
};

constexpr std::pair<const char*, QString Settings::*> comment_nodes[] = {
    {"HOrzLine_LineA_Comment", &Settings::hor_line_a_comment},
    {"HOrzLine_LineB_Comment", &Settings::hor_line_b_comment},
};

QString key_of(const QTreeWidgetItem* item)
{
    return item->data(0, key_role).toString();
}

Kind kind_of(const QTreeWidgetItem* item)
{
    return static_cast<Kind>(item->data(0, kind_role).toInt());
}

const char* calculation_option(const Settings& settings)
{
    // The switch is tested first, since a type is stored even while calculations are off.
    if (!settings.lethality_enabled)
        return "OBcalc_enable";
    for (const Calculation& calculation : calculations) {
        // The off row has no type, and an empty optional does not equal a value, so that row
        // cannot match here.
        if (calculation.type == settings.lethality_type)
            return calculation.key;
    }
    // A stored type that has no row is shown as F0.
    return "OBcalcF0";
}

QString two_places(double value)
{
    return double_text(round_half_even(value, 2));
}

float number_in(const QString& text)
{
    // Text that is not a number counts as 0.
    return static_cast<float>(parse_number(text).value_or(0));
}

/// Lets into a node only what accept_graph_option() accepts.
class CheckedEditor : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // Room for the editor's frame.
        return {QStyledItemDelegate::sizeHint(option, index).width(), option.fontMetrics.height() + 7};
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        auto* box = qobject_cast<QLineEdit*>(editor);
        // Typing stops at the length that accept_graph_option() would keep. A length of 0 leaves
        // the editor as it is.
        if (const int longest = longest_graph_option(index.data(key_role).toString()); box && longest > 0) {
            box->setMaxLength(longest);
            explain_refusals(*box);
        }
        return editor;
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        // A warning must wait until the editor has closed: losing the focus to it would commit the text again.
        const auto check = [model, node = QPersistentModelIndex(index),
                            typed = static_cast<QLineEdit*>(editor)->text()] {
            // Refused text is dropped, and the node keeps its old value.
            if (const std::optional<QString> text = accept_graph_option(node.data(key_role).toString(), typed))
                model->setData(node, *text);
        };
        // The model is the context of the queued call, so the call is dropped if the model is gone
        // by then. The lambda carries its own copy of the text because the editor may no longer
        // exist when it runs.
        QMetaObject::invokeMethod(model, check, Qt::QueuedConnection);
    }
};

} // namespace

GraphOptionsTree::GraphOptionsTree()
{
    setObjectName("TreeView1");
    setHeaderHidden(true);
    // Clicks open an editor through click_node(), which respects the locks and kinds, so the base
    // class is left with the edit key alone.
    setEditTriggers(EditKeyPressed);
    setItemDelegate(new CheckedEditor(this));
    connect(this, &QTreeWidget::itemClicked, this, &GraphOptionsTree::click_node);

    Build_Graph_Options_Tree();
    load_captions();
    show_settings(Software_Settings);
}

void GraphOptionsTree::Build_Graph_Options_Tree()
{
    QFont heading = font();
    heading.setBold(true);

    for (const GraphOptionNode& entry : graph_option_nodes()) {
        auto* item = new QTreeWidgetItem(entry.parent ? node(entry.parent) : invisibleRootItem());
        nodes_.insert(entry.key, item);
        item->setData(0, key_role, entry.key);
        item->setData(0, kind_role, static_cast<int>(entry.kind));
        // Headings are the root and its direct children. MKT hangs on the root and gets the bold
        // font; mkt_energytitle lies one level deeper and does not.
        if (!item->parent() || !item->parent()->parent())
            item->setFont(0, heading);
    }
    expandAll();
}

void GraphOptionsTree::load_captions()
{
    for (const GraphOptionNode& entry : graph_option_nodes()) {
        if (entry.caption)
            set_text(entry.key, entry.caption());
    }
}

void GraphOptionsTree::show_settings(const Settings& settings)
{
    select_option(settings.fahrenheit() ? "OBtempdegF" : "OBtempdegC");
    set_text("TXmkt_energy", single_text(static_cast<float>(settings.mkt_energy)));
    set_text("TXtat_time", QString::number(settings.time_above_seconds));
    for (const auto& [key, flag] : check_nodes)
        set_on(key, settings.*flag);
    for (const auto& [key, temperature] : temperature_nodes)
        show_celsius(key, settings.*temperature);
    for (const auto& [key, comment] : comment_nodes)
        set_text(key, (settings.*comment).trimmed());

    // The option must be on before the next call, which searches for it. The locks come last
    // because they depend on the states set above.
    select_option(calculation_option(settings));
    Show_Calculation_Defaults();
    update_editable_nodes();
}

void GraphOptionsTree::store(Settings& settings) const
{
    // Text that cannot be read as a number leaves the energy as it was.
    settings.mkt_energy = parse_number(text("TXmkt_energy")).value_or(settings.mkt_energy);
    settings.time_above_seconds = text("TXtat_time").toInt();
    for (const auto& [key, flag] : check_nodes)
        settings.*flag = is_on(key);
    for (const auto& [key, temperature] : temperature_nodes)
        settings.*temperature = celsius(key);
    for (const auto& [key, comment] : comment_nodes)
        settings.*comment = text(key).trimmed();

    // select_option() leaves one calculation on, so a single row writes here. When that is the off
    // row, the flag becomes false and the type F0.
    for (const Calculation& calculation : calculations) {
        if (is_on(calculation.key)) {
            settings.lethality_enabled = calculation.type.has_value();
            settings.lethality_type = calculation.type.value_or(LETHALITY_F0);
        }
    }
    // Trimmed and then padded again, so the stored units have at least two characters even when
    // the node shows fewer.
    settings.lethality_units = text("TXCalcUnits").trimmed().leftJustified(2);
    settings.lethality_reference_degc = celsius("TXRefTemp");
    settings.lethality_z = number_in(text("TXzSlope"));
    settings.lethality_minimum_degc = celsius("TXminTemp");
    settings.lethality_description = text("TXdescriptor").trimmed();
}

void GraphOptionsTree::Show_Calculation_Defaults()
{
    const Settings& stored = Software_Settings;
    // Relies on one calculation being on, as the search result is used without a test for the end.
    // select_option() sees to that, so it has to run first.
    const Calculation& chosen =
        *std::ranges::find_if(calculations, [this](const Calculation& option) { return is_on(option.key); });
    // Custom values come from the stored settings, those of the other options from the table.
    const bool custom = chosen.type == LETHALITY_CUSTOM;

    set_text("TXCalcUnits", custom ? stored.lethality_units : chosen.units);
    show_celsius("TXRefTemp", custom ? stored.lethality_reference_degc : chosen.reference_degc);
    set_text("TXzSlope", single_text(custom ? stored.lethality_z : chosen.z));
    show_celsius("TXminTemp", custom ? stored.lethality_minimum_degc : chosen.minimum_degc);
    // A built-in calculation is described by its own caption, the off option by an empty text.
    set_text("TXdescriptor", custom ? stored.lethality_description : chosen.type ? text(chosen.key) : QString());
}

void GraphOptionsTree::update_editable_nodes()
{
    // The values that can be edited only while another node is on.
    static const QHash<QString, QString> conditions{
        {"TXCalcUnits", "OBcalcCustom"},
        {"TXRefTemp", "OBcalcCustom"},
        {"TXzSlope", "OBcalcCustom"},
        {"TXminTemp", "OBcalcCustom"},
        {"TXdescriptor", "OBcalcCustom"},
        {"HOrzLine_LineA_Value", "HOrzLine_enableA"},
        {"HOrzLine_LineB_Value", "HOrzLine_enableB"},
    };
    for (QTreeWidgetItem* item : std::as_const(nodes_)) {
        if (kind_of(item) != Kind::Value)
            continue;
        // A value without a condition, such as TXmkt_energy, gives an empty text here and can be
        // edited at any time.
        const QString condition = conditions.value(key_of(item));
        const bool editable = condition.isEmpty() || is_on(condition);
        item->setFlags(item->flags().setFlag(Qt::ItemIsEditable, editable));
        item->setIcon(0, QIcon(editable ? ":/icons/edit.svg" : ":/icons/lock.svg"));
    }
}

void GraphOptionsTree::keyPressEvent(QKeyEvent* event)
{
    // Space and Return act like a click on the current node. While an editor is open, or without a
    // current node, they go to the base class like other keys.
    const bool acts = event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (acts && state() != EditingState && currentItem())
        click_node(currentItem());
    else
        QTreeWidget::keyPressEvent(event);
}

void GraphOptionsTree::click_node(QTreeWidgetItem* item)
{
    const QString key = key_of(item);
    switch (kind_of(item)) {
    case Kind::Title:
        return;
    case Kind::Value:
        if (item->flags().testFlag(Qt::ItemIsEditable))
            editItem(item);
        // Editing switches no node on or off, so the locks need no update.
        return;
    case Kind::Check:
        set_on(key, !is_on(key));
        break;
    case Kind::Option:
        // A click on the scale already in force must stop here, or the temperatures would be
        // converted a second time.
        if (is_on(key))
            return;
        select_option(key);
        // The two groups of options are told apart by key: the scale options share this prefix,
        // and the others choose a calculation.
        if (key.startsWith("OBtempdeg"))
            change_temperature_scale();
        else
            Show_Calculation_Defaults();
        break;
    }
    update_editable_nodes();
}

void GraphOptionsTree::change_temperature_scale()
{
    // Custom values that were typed but not stored yet are converted like the others.
    const auto convert = is_on("OBtempdegF") ? Convert_C_To_F : Convert_F_To_C;
    // The new scale is already on at this point, so its state gives the direction: after a switch
    // to Fahrenheit, 100 becomes 212. The shown texts are converted, not the settings.
    for (const char* key :
         {"TXtat_temperature", "HOrzLine_LineA_Value", "HOrzLine_LineB_Value", "TXRefTemp", "TXminTemp"})
        set_text(key, two_places(convert(number_in(text(key)))));

    // Set before the captions are loaded, since one of them names the unit.
    Software_Settings.temperature_scale = is_on("OBtempdegF") ? SCALE_FAHRENHEIT : SCALE_CELSIUS;
    load_captions();
}

QString GraphOptionsTree::text(const QString& key) const
{
    return node(key)->text(0);
}

void GraphOptionsTree::set_text(const QString& key, const QString& text)
{
    node(key)->setText(0, text);
}

float GraphOptionsTree::celsius(const QString& key) const
{
    // Rounding removes the small error of the trip through Fahrenheit: 121.11 is shown as 250,
    // which converts back to 121.111 and is stored as 121.11.
    return static_cast<float>(round_half_even(from_display_temperature(number_in(text(key))), 2));
}

void GraphOptionsTree::show_celsius(const QString& key, float celsius)
{
    set_text(key, two_places(to_display_temperature(celsius)));
}

bool GraphOptionsTree::is_on(const QString& key) const
{
    return node(key)->data(0, on_role).toBool();
}

void GraphOptionsTree::set_on(const QString& key, bool on)
{
    QTreeWidgetItem* item = node(key);
    item->setData(0, on_role, on);
    // The picture's name is put together from kind and state, such as opton or chkoff, so each
    // combination needs its icon.
    item->setIcon(
        0, QIcon(QString(":/icons/%1%2.svg").arg(kind_of(item) == Kind::Option ? "opt" : "chk", on ? "on" : "off")));
}

void GraphOptionsTree::select_option(const QString& key)
{
    const QTreeWidgetItem* group = node(key)->parent();
    for (int row = 0; row < group->childCount(); ++row) {
        // CALCULATIONS also has Title children, which are skipped. Setting the sibling options
        // along with the chosen one keeps a single option on in the group.
        if (const QTreeWidgetItem* sibling = group->child(row); kind_of(sibling) == Kind::Option)
            set_on(key_of(sibling), key_of(sibling) == key);
    }
}

} // namespace zento
