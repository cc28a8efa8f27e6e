/*
 * Walks a folder tree with a queue and collects the files whose names fit one of several star
 * patterns. DoSearch prepares the patterns once, then takes folders from the front of the queue
 * and appends their subfolders at the back, which gives the breadth-first order. The first folder
 * that is missing or unreadable goes to report and stops the walk; paths found until then stay in
 * the caller's list.
 */
#include "controls/file_search/file_search.h"

#include "platform/failure_numbers.h"
#include "platform/folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QMessageBox>
#include <QMetaMethod>

#include <algorithm>
#include <vector>

namespace zento::file_search {
namespace {

constexpr int permission_denied = 70;

class Pattern {
public:
    // "*.txt" leaves ".txt" with star_before_ set. A lone "*" is used up as the first star and
    // leaves an empty rest, which every name ends with.
    explicit Pattern(QString text) : rest_(std::move(text)), star_before_(rest_.startsWith('*'))
    {
        if (star_before_)
            rest_.remove(0, 1);
        star_after_ = rest_.endsWith('*');
        if (star_after_)
            rest_.chop(1);
    }

    bool matches(const QString& name) const
    {
        // Equal length is refused too: "*a*" takes "ab" but not "a".
        if (rest_.size() >= name.size())
            return false;
        if (star_before_ && star_after_)
            return name.contains(rest_, Qt::CaseInsensitive);
        if (star_before_)
            return name.endsWith(rest_, Qt::CaseInsensitive);
        return star_after_ && name.startsWith(rest_, Qt::CaseInsensitive);
    }

private:
    // Must stay declared before star_before_, whose initialiser reads it.
    QString rest_;
    bool star_before_;
    bool star_after_ = false;
};

QStringList sorted_entries(const QDir& folder, QDir::Filters kind)
{
    // The second sort is stable, so names that differ in case alone keep a fixed order too.
    QStringList names = folder.entryList(kind | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    std::stable_sort(names.begin(), names.end(),
                     [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return names;
}

} // namespace

VelSearch::VelSearch(QObject* parent) : QObject(parent), ctl_ParentFolder(data_folder() + "/Velmarant Ltd/Zyntra/RMA/")
{
}

void VelSearch::DoSearch(QStringList& nColl)
{
    if (ctl_SearchString.isEmpty())
        return;
    std::vector<Pattern> patterns;
    for (const QString& text : ctl_SearchString.split(';'))
        patterns.emplace_back(text);

    QStringList pending{ctl_ParentFolder};
    while (!pending.isEmpty()) {
        const QString path = pending.takeFirst();
        const QDir folder(path);
        // An empty path is tested by itself because QDir takes it as the current folder, which
        // would pass as existing.
        if (path.isEmpty() || !folder.exists())
            return report("Path not found", path_not_found);
        if (!folder.isReadable())
            return report("Permission denied", permission_denied);

        if (ctl_IncludeSubFolders) {
            for (const QString& name : sorted_entries(folder, QDir::Dirs | QDir::NoSymLinks))
                pending.append(folder.filePath(name));
        }
        // Lets timers and repaints run between folders, yet holds back mouse and keyboard. Slots
        // can run here too, and a change they make to ctl_IncludeSubFolders counts from the next
        // folder on.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        for (const QString& name : sorted_entries(folder, QDir::Files)) {
            if (std::ranges::any_of(patterns, [&name](const Pattern& pattern) { return pattern.matches(name); }))
                nColl.append(folder.filePath(name));
        }
    }
}

QString VelSearch::GetVersion()
{
    return "1.0.0";
}

void VelSearch::report(const QString& description, int number)
{
    const QString title = "VelSearch.ocx";
    const QString text = description + "\n\nError No: " + QString::number(number);
    if (isSignalConnected(QMetaMethod::fromSignal(&VelSearch::warning)))
        emit warning(text, title);
    else
        QMessageBox::warning(nullptr, title, text);
}

} // namespace zento::file_search
