/*
 * Finds texts that a window still shows in English when the program runs in another language.
 * TextCollector gathers a window's texts, which are split into words and compared with those that
 * the English texts hold and the chosen language's texts do not. The Languages fixture ties this
 * together: a test calls start(), passes each window to collect() and ends with
 * expect_no_english(), which reports on all the texts gathered so far. SetUp configures the
 * language before start(), so the windows are built in the language under test.
 */
#pragma once

#include "app/core/logger_types.h"
#include "app/core/settings.h"
#include "app/core/texts.h"
#include "app/graph/windows/graph_bar.h"
#include "app/graph/windows/graph_window.h"
#include "app/graph/windows/overlay_window.h"
#include "app/loggers/device_collection.h"
#include "app/shell/windows/config/config_window.h"
#include "app/store/windows/download_grid.h"
#include "app/store/windows/open_record_window.h"
#include "app/vt9000/windows/config/config_window.h"
#include "app/vt9000/windows/explorer_window.h"
#include "platform/chart.h"
#include "platform/folders.h"
#include "platform/ini.h"
#include "sim/vt9000/demo_loggers.h"
#include "tests/support/loggers/sample_loggers.h"
#include "tests/support/right_click.h"
#include "tests/support/shell/main_window_test.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolBar>

#include <map>
#include <set>

namespace zento::test {

// Only runs of two or more plain ASCII letters count, so an accented letter splits a word: "Größe"
// gives "Gr", and the lone "e" is dropped. Language files and windows are split alike, so the
// pieces still match.
inline const QRegularExpression word_pattern("[A-Za-z]{2,}");

// Lower case and a set make "Save", "SAVE" and a repeated "save" one word.
inline std::set<QString> words_of(const QString& text)
{
    std::set<QString> words;
    for (const QRegularExpressionMatch& word : word_pattern.globalMatch(text))
        words.insert(word.captured().toLower());
    return words;
}

// Reads both the texts built into the program under :/strings and the installed language file, so
// a word from either counts as belonging to the language.
inline std::set<QString> vocabulary(const Language& language)
{
    std::set<QString> words;
    for (const QString& path : {QString(":/strings/%1.ini").arg(language.code),
                                installed_data_folder() + "/lang/Zento_" + language.code + "_4_0_4.ini"}) {
        const IniFile file = IniFile::load(path);
        for (const QString& section : file.sections()) {
            // The key comes from the file's own list, so there is a value to dereference.
            for (const QString& key : file.keys(section))
                words.merge(words_of(*file.value(section, key)));
        }
    }
    return words;
}

/// Words that only English uses, taken from the texts themselves, and a few that a window might show although no
/// English text holds them.
inline std::set<QString> english_only_words(const Language& language)
{
    std::set<QString> english = vocabulary(languages.front());
    // The extra words go in before the subtraction, so a language whose own texts use one of them
    // is not blamed for it.
    for (const char* word : {"copy",    "path",   "resources", "legacy",    "calculations", "kinetic", "true",
                             "false",   "record", "download",  "configure", "pointer",      "custom",  "settings",
                             "options", "folder", "ocx",       "activex",   "windows",      "com"})
        english.insert(word);
    // The unit is spelt alike in every language.
    english.erase("bit");
    std::set<QString> only;
    // set_difference needs both ranges in the same order, which std::set provides. A word found in
    // both languages does not tell which one a text is in, so it is dropped.
    std::ranges::set_difference(english, vocabulary(language), std::inserter(only, only.end()));
    return only;
}

// Gives null both for a widget that is no item view and for a view without a model; the
// qobject_cast in collect() then gives null as well.
inline QAbstractItemModel* item_model(QWidget& widget)
{
    auto* view = qobject_cast<QAbstractItemView*>(&widget);
    return view ? view->model() : nullptr;
}

/// Every text that a window shows of itself, with where it stands.
class TextCollector {
public:
    void add(const QString& place, QString text)
    {
        // Markup and mnemonic marks go first, so the two filters see the text as the user does:
        // "Alarm &Settings" becomes "Alarm Settings" and is found in the fixed list.
        text.remove(QRegularExpression("<[^>]*>")).remove('&');
        if (!text.trimmed().isEmpty() && !is_data(text) && !is_fixed(text))
            texts.emplace_back(place, text);
    }

    /// Folder names, paths and what the simulated loggers hold are the user's, not the program's.
    static bool is_data(const QString& text)
    {
        // A fragment anywhere in the text makes the whole text data, so a "/" takes out a path of
        // any length. The channel pattern is anchored: "CH1" is data, "CH10" is not.
        static const QStringList data = {"/", "Logger Files", "Autoclave", "LOAD TOP", "Zorg", "COLD ROOM"};
        static const QRegularExpression default_channel_name("^CH\\d$");
        return std::ranges::any_of(data, [&](const QString& fragment) { return text.contains(fragment); }) ||
               default_channel_name.match(text).hasMatch();
    }

    /// Texts that stay the same English in every language, among them what the VT9000 library says of versions.
    static bool is_fixed(const QString& text)
    {
        // Here the whole trimmed text has to match, so "Calibration" is let through but
        // "Calibration due" is still checked. The pattern lets through "OCX: 4.0" and a single
        // word followed by "[unknown]".
        static const QStringList fixed = {"File Version", "Alarm Settings", "Calibration"};
        static const QRegularExpression library_version(R"(^OCX: [\d.]+$|^\S+ \[unknown\]$)");
        return fixed.contains(text.trimmed()) || library_version.match(text.trimmed()).hasMatch();
    }

    /// Hidden on purpose, and not merely on a page that is not in front.
    static bool is_hidden(const QWidget& widget, const QWidget& window)
    {
        // isHidden() tells whether a widget was itself hidden, not whether a parent was, hence the
        // walk up the parents. A stacked widget hides the pages that are not in front, and
        // QTabWidget keeps its pages in one, so those still count as shown. The window itself is
        // left out of the walk.
        for (const QWidget* part = &widget; part && part != &window; part = part->parentWidget()) {
            if (part->isHidden() && !qobject_cast<const QStackedWidget*>(part->parentWidget()))
                return true;
        }
        return false;
    }

    void collect(QWidget& window)
    {
        // findChildren() does not return the window itself, so its title is added apart.
        add(window.objectName() + " title", window.windowTitle());
        for (QWidget* widget : window.findChildren<QWidget*>()) {
            // The toolkit's own calendar and folder views are in its translation already.
            if (is_hidden(*widget, window) || qobject_cast<QFileSystemModel*>(item_model(*widget)) ||
                widget->objectName().startsWith("qt_calendar"))
                continue;
            const QString place =
                window.objectName() + '/' + widget->objectName() + ' ' + widget->metaObject()->className();
            add(place + " tip", widget->toolTip());
            // At most one branch is taken for each widget. A line box that can be edited gives its
            // placeholder, not its content, which is the user's; text areas are read only when
            // they cannot be edited.
            if (auto* label = qobject_cast<QLabel*>(widget))
                add(place, label->text());
            else if (auto* button = qobject_cast<QAbstractButton*>(widget))
                add(place, button->text());
            else if (auto* group = qobject_cast<QGroupBox*>(widget))
                add(place, group->title());
            else if (auto* box = qobject_cast<QLineEdit*>(widget))
                add(place, box->isReadOnly() ? box->text() : box->placeholderText());
            else if (auto* text = qobject_cast<QPlainTextEdit*>(widget); text && text->isReadOnly())
                add(place, text->toPlainText());
            else if (auto* rich = qobject_cast<QTextEdit*>(widget); rich && rich->isReadOnly())
                add(place, rich->toPlainText());
            else if (auto* list = qobject_cast<QComboBox*>(widget)) {
                for (int index = 0; index < list->count(); ++index)
                    add(place, list->itemText(index));
            } else if (auto* tabs = qobject_cast<QTabWidget*>(widget)) {
                for (int index = 0; index < tabs->count(); ++index)
                    add(place + " tab", tabs->tabText(index));
            } else if (auto* view = qobject_cast<QAbstractItemView*>(widget); view && view->model()) {
                collect(place, *view->model(), {});
            }
            // This stands outside the chain above, so a chart is read whatever branch its widget
            // took.
            if (auto* chart = qobject_cast<Chart*>(widget))
                collect(place, chart->scene());
            // Qt keeps the entries of menus, menu bars and toolbars as actions of the widget, so
            // this is where they are read.
            for (QAction* action : widget->actions())
                collect(place, *action);
        }
    }

    void collect(const QString& place, const ChartScene& scene)
    {
        for (const QString& text : {scene.title, scene.subtitle, scene.time_title})
            add(place + " chart", text);
        // A scene may have no dates, and date_text may be unset; a date is formatted only when
        // both are there. The lowest date is enough to bring out words in the format.
        if (const auto dates = scene.data_dates(); dates && scene.date_text)
            add(place + " chart date", scene.date_text(dates->low));
        for (const ChartAxis& axis : scene.axes)
            add(place + " axis", axis.title);
        for (const ChartTrace& trace : scene.traces)
            add(place + " trace", trace.label);
        for (const ChartLevel& level : scene.levels)
            add(place + " level", level.label);
        for (const ChartNote& note : scene.notes)
            add(place + " note", note.text);
        for (const ChartCursor& cursor : scene.cursors)
            add(place + " cursor", cursor.label);
        for (const auto& row : scene.table) {
            for (const ChartCell& cell : row)
                add(place + " table", cell.text);
        }
    }

    void collect(const QString& place, const QAction& action)
    {
        add(place + " action", action.text());
        // An action without a tip of its own gives back its text without the mnemonic mark, and
        // adding that would report the same words twice.
        if (action.toolTip() != QString(action.text()).remove('&'))
            add(place + " action tip", action.toolTip());
        if (action.menu()) {
            for (QAction* item : action.menu()->actions())
                collect(place, *item);
        }
    }

    void collect(const QString& place, const QAbstractItemModel& model, const QModelIndex& parent)
    {
        // The limit holds for each parent, not for the whole model: a tree may give 40 rows under
        // every node.
        constexpr int most_rows = 40;
        for (int column = 0; column < model.columnCount(parent); ++column)
            add(place + " heading", model.headerData(column, Qt::Horizontal).toString());
        for (int row = 0; row < std::min(model.rowCount(parent), most_rows); ++row) {
            for (int column = 0; column < model.columnCount(parent); ++column) {
                const QModelIndex cell = model.index(row, column, parent);
                add(place + " cell", cell.data().toString());
                add(place + " cell tip", cell.data(Qt::ToolTipRole).toString());
                // By Qt's convention only the first column has children.
                if (column == 0 && model.hasChildren(cell))
                    collect(place, model, cell);
            }
        }
    }

    /// Each text that holds one of `words`, with the words found.
    std::map<QString, std::set<QString>> english(const std::set<QString>& words) const
    {
        // Keyed by place and text, so a text met twice in the same place makes one entry.
        std::map<QString, std::set<QString>> found;
        for (const auto& [place, text] : texts) {
            for (const QString& word : words_of(text)) {
                if (words.contains(word))
                    found[place + ": \"" + text + '"'].insert(word);
            }
        }
        return found;
    }

    // Grows with each collect() and is never emptied, so one check at the end covers all the
    // windows of a test.
    std::vector<std::pair<QString, QString>> texts;
};

} // namespace zento::test

namespace zento {

// GoogleTest finds PrintTo through the namespace of the argument's type, which is why it stands in
// zento and not in zento::test. Failures then show the language's name.
inline void PrintTo(const Language& language, std::ostream* stream)
{
    *stream << language.name;
}

} // namespace zento

namespace zento::test {

class Languages : public MainWindowTest, public testing::WithParamInterface<Language> {
protected:
    void SetUp() override
    {
        // Only settings are written here. Each test calls start() itself, so it can first add its
        // own, such as LOGGER_TYPE.
        configure("MAIN_CONFIG", "LANGUAGE", QString::number(GetParam().offset));
        // This name is also in the list of is_data(), so texts that show the company are left out.
        configure("MAIN_CONFIG", "COMPANY_NAME", "Zorg");
    }

    /// With LANGUAGE_SCREENSHOTS naming a folder, each window collected is also saved there as a picture.
    void collect(QWidget* window)
    {
        // A window that was not found fails the test here, before it is dereferenced.
        ASSERT_TRUE(window);
        // Lets queued events run, so texts that are set late are there when the window is read.
        QApplication::processEvents();
        texts.collect(*window);
        if (const QString folder = qEnvironmentVariable("LANGUAGE_SCREENSHOTS"); !folder.isEmpty()) {
            const QString name =
                QString("%1/%2-%3-%4.png").arg(folder, GetParam().code, window->objectName()).arg(++screenshots_);
            window->grab().save(name);
            for (QTabWidget* tabs : window->findChildren<QTabWidget*>()) {
                const int shown = tabs->currentIndex();
                // Only the picture changes page: no page may ask for a password or fill itself meanwhile.
                const QSignalBlocker quiet(tabs);
                for (int index = 0; index < tabs->count(); ++index) {
                    tabs->setCurrentIndex(index);
                    QApplication::processEvents();
                    // Turns an ending such as "-2.png" into "-2-", the tab widget's name and the
                    // page number, so the pages do not overwrite the picture of the whole window.
                    window->grab().save(
                        QString(name).replace(".png", QString("-%1-%2.png").arg(tabs->objectName()).arg(index)));
                }
                // Done while quiet still blocks the signals, so going back is as silent as turning
                // the pages.
                tabs->setCurrentIndex(shown);
            }
        }
    }

    // Numbers the pictures of one test, so a window collected twice gets two files. It starts at 0
    // in each test, as GoogleTest makes a new fixture every time.
    int screenshots_ = 0;

    void expect_no_english()
    {
        // All findings go into one list that is compared with an empty one, so a failure shows the
        // texts together, each with its English words.
        std::vector<std::string> lines;
        for (const auto& [text, words] : texts.english(english_only_words(GetParam()))) {
            QStringList list(words.begin(), words.end());
            lines.push_back((text + "  <" + list.join(' ') + '>').toStdString());
        }
        EXPECT_THAT(lines, testing::IsEmpty());
    }

    TextCollector texts;
};

} // namespace zento::test
