#pragma once

#include <QObject>

#include <bitset>
#include <optional>
#include <utility>
#include <vector>

#include <QString>

namespace zento {

/// What a child window puts on show, as far as the rest of the program needs to know.
enum class OnShow {
    TagFiles,             ///< the Open Record window
    Configuration,        ///< the program's configuration
    Report,               ///< the single-tag report
    Graph,                ///< the multi-trace graph
    Overlay,              ///< the overlay graph
    Issue,                ///< the issue window
    FamilyIssue,          ///< a family's own issue window, which takes over from the issue window
    LoggerConfiguration,  ///< the VT9000 configuration
    Explorer,             ///< the VT9000 network
    Read,                 ///< the read window
    AdministratorLockOut, ///< the start-up lock-out, announced only as it lifts
    count
};

/// What is on show in the main window. Child windows announce themselves when they load and unload
/// (`Set_Main_Menu_State`); the menus follow from what the session holds, and windows that must make way for another
/// one hear of it here instead of looking for each other. It is no window.
class Session : public QObject {
    Q_OBJECT

public:
    /// What the window of that announced name shows; empty for a window that nothing else needs to know about.
    std::optional<OnShow> of_window(const QString& name) const;
    /// For a window that the program's own table does not name, such as a family's issue window: from now on its
    /// announcements count as showing `what`. Call it before the window announces itself.
    void follow(const QString& window, OnShow what);

    bool shows(OnShow what) const { return on_show_.test(std::size_t(what)); }

    void open(OnShow what);
    void close(OnShow what);

signals:
    void opened(zento::OnShow what);

private:
    std::bitset<std::size_t(OnShow::count)> on_show_;
    std::vector<std::pair<QString, OnShow>> followed_;
};

} // namespace zento
