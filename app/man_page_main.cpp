// Writes the manual page: the template with the option table's synopsis,
// options, subcommands and examples filled in. Run by the build.

#include <fstream>
#include <iostream>
#include <sstream>

#include "app/help_text.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: tunex_manpage TEMPLATE VERSION OUTPUT\n";
    return 2;
  }
  std::ifstream in(argv[1]);
  std::ostringstream text;
  text << in.rdbuf();
  if (!in) {
    std::cerr << "tunex_manpage: cannot read " << argv[1] << '\n';
    return 1;
  }
  std::ofstream out(argv[3], std::ios::binary);
  out << tunex::manualPage(text.str(), argv[2]);
  out.close();
  if (!out) {
    std::cerr << "tunex_manpage: cannot write " << argv[3] << '\n';
    return 1;
  }
  return 0;
}
