// Build-time tool: writes the manual pages from the programs' help table.
// make_man_pages OUT_FOLDER VERSION DATE
#include "CliHelp.h"

#include <cstdio>
#include <string>

int main(int argc, char **argv)
{
    // Exactly three arguments are taken; any other count exits with 2, kept apart from the 1 of a
    // failed write.
    if (argc != 4) {
        std::fputs("usage: make_man_pages OUT_FOLDER VERSION DATE\n", stderr);
        return 2;
    }
    for (const char *program : {"gatewright", "gatewright-cli"}) {
        const std::string path = std::string(argv[1]) + "/" + program + ".1";
        std::FILE *out = std::fopen(path.c_str(), "wb");
        const QByteArray page = CliHelp::manPage(program, argv[2], argv[3]);
        // A failed open, a short write or a failed close ends the run with 1 at that page; a page
        // already written stays in the folder.
        if (!out || std::fwrite(page.constData(), 1, size_t(page.size()), out) != size_t(page.size())
            || std::fclose(out) != 0) {
            std::fprintf(stderr, "make_man_pages: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
