/*
 * Finds a family by type code, id or reader with a linear search in listed order, keeps the
 * installed list behind one static pointer, and moves a finished read into the download on show.
 */
#include "app/loggers/logger_family.h"

#include "app/loggers/legacy_tag.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

namespace zento {

const LoggerFamily* LoggerFamilies::of_type(int logger_type) const
{
    const auto found =
        std::ranges::find_if(families_, [&](const LoggerFamily* family) { return family->owns(logger_type); });
    return found != families_.end() ? *found : nullptr;
}

const LoggerFamily& LoggerFamilies::of(FamilyId id) const
{
    const auto found = std::ranges::find(families_, id, &LoggerFamily::id);
    if (found == families_.end())
        throw std::logic_error("a logger family is not registered");
    return **found;
}

std::vector<const LoggerFamily*> LoggerFamilies::of_reader(int reader_type) const
{
    std::vector<const LoggerFamily*> owners;
    std::ranges::copy_if(families_, std::back_inserter(owners),
                         [&](const LoggerFamily* family) { return family->owns_reader(reader_type); });
    return owners;
}

namespace {

const LoggerFamilies*& installed()
{
    // Starting from an empty list keeps the pointer valid to dereference before anything is
    // installed.
    static const LoggerFamilies none({});
    static const LoggerFamilies* families = &none;
    return families;
}

} // namespace

void install_logger_families(const LoggerFamilies& families)
{
    // Only the address is kept, so the list must outlive its use here.
    installed() = &families;
}

const LoggerFamilies& installed_logger_families()
{
    return *installed();
}

void put_on_show(FamilyDownload& download, ShownDownload& shown)
{
    // This comes first, since it would wipe what add() and keep_on_show() fill in. add() reads the
    // logger's serial number, so the logger must not be null.
    shown.forget();
    shown.add(std::move(download.logger), std::move(download.readings));
    if (download.details)
        download.details->keep_on_show(shown);
}

} // namespace zento
