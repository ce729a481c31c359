/*
 * Passes on the arguments after argv[0]; the result becomes the exit status.
 */
#include "tools/outcomes/CommandLine.hpp"

#include <iostream>

int main(int argc, char** argv)
{
    return glimmerpot::RunOutcomesTool({argv + 1, argv + argc}, std::cout, std::cerr);
}
