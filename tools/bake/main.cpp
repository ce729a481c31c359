/*
 * Reads the command line, builds a Bakery from the four folders and either writes the atlases or
 * draws a contact sheet of the selected sprites. Any standard exception on the way ends up as one
 * line on the error stream and exit code 1.
 */
#include "tools/bake/Bakery.hpp"
#include "tools/bake/ContactSheet.hpp"

#include <CLI/CLI.hpp>

using namespace glimmerpot::bake;

int main(int argc, char** argv)
try
{
    BakeryFolders folders;
    Path output;
    Path preview;
    std::vector<std::string> selection{""};
    double zoom = 1.5;

    CLI::App app("Bakes the game's SVG sheets into atlases.");
    app.add_option("--art", folders.art, "The folder of the sheets")->required();
    app.add_option("--icons", folders.icons, "The folder of the icon sets")->required();
    app.add_option("--fonts", folders.fonts, "The folder of the fonts")->required();
    app.add_option("--cache", folders.cache, "Where results are kept between runs")->required();
    auto* task = app.add_option_group("task");
    task->add_option("--output", output, "Write every atlas into this folder");
    task->add_option("--preview", preview, "Write a contact sheet to this PNG");
    // Exactly one of the two must be given, which is why an empty `preview` further down means
    // that atlases are wanted.
    task->require_option(1);
    app.add_option("--zoom", zoom, "Pixels per design unit in the contact sheet")->check(CLI::PositiveNumber);
    app.add_option("sprites", selection,
                   "What to preview: atlases, sheets or sprites, by the beginning of their names");
    // The macro returns from main by itself after a wrong option or a request for help, so no
    // Bakery is built then.
    CLI11_PARSE(app, argc, argv);

    Bakery bakery(folders);
    if (preview.empty())
        bakery.WriteAtlases(output);
    else if (const auto sprites = bakery.Render(selection); !sprites.empty())
        WriteContactSheet(sprites, zoom, preview);
    else
        throw ArtError("no sprite or sheet has such a name");
    return 0;
}
catch (const std::exception& error)
{
    fmt::print(stderr, "error: {}\n", error.what());
    return 1;
}
