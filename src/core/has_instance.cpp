/*
 * Keeps the throw out of the templates that call it.
 */
#include "core/has_instance.h"

#include <stdexcept>
#include <string>

namespace game {

void ThrowMissing(std::string_view typeName) { throw std::logic_error(std::string(typeName) + " is missing"); }

}  // namespace game
