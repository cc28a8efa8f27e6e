/*
 * Keeps the installed families in one list and returns the first that claims a reader or logger
 * type, so the order of installation decides between two that claim the same. Only pointers are
 * kept: a family must outlive the lookups.
 */
#include "app/issuing/windows/tag_issue_family.h"

#include <algorithm>

namespace zento {
namespace {

std::vector<const TagIssueFamily*>& installed()
{
    static std::vector<const TagIssueFamily*> families;
    return families;
}

template <class Test>
const TagIssueFamily* first(Test test)
{
    const auto& families = installed();
    const auto found = std::ranges::find_if(families, test);
    return found == families.end() ? nullptr : *found;
}

} // namespace

void install_tag_issue_family(const TagIssueFamily& family)
{
    // Compares addresses, so installing the same object twice leaves one entry.
    if (std::ranges::find(installed(), &family) == installed().end())
        installed().push_back(&family);
}

const TagIssueFamily* tag_issue_family_of_reader(int reader_type)
{
    return first([reader_type](const TagIssueFamily* family) { return family->owns_reader(reader_type); });
}

const TagIssueFamily* tag_issue_family_of(int logger_type)
{
    return first([logger_type](const TagIssueFamily* family) { return family->owns(logger_type); });
}

} // namespace zento
