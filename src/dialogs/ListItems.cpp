#include "dialogs/ListItems.h"

#include <limits>
#include <stdexcept>

namespace geoskop {

TextTable::Id TextTable::Intern(std::string_view text)
{
    if (const auto found = index_.find(text); found != index_.end()) return found->second;
    if (texts_.size() >= std::numeric_limits<Id>::max()) throw std::length_error("too many distinct texts in a list");
    const Id id = static_cast<Id>(texts_.size());
    texts_.emplace_back(text);
    index_.emplace(texts_.back(), id);
    return id;
}

}  // namespace geoskop
