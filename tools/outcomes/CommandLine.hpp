#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace glimmerpot
{

/// Runs the tool's subcommands in the order given, until one fails. Returns the exit status.
/// `arguments` does not hold the program's name.
int RunOutcomesTool(std::vector<std::string> arguments, std::ostream& out, std::ostream& errors);

} // namespace glimmerpot
