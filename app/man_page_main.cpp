// Writes the manual page: the template with the option table's synopsis,
// options, subcommands and examples filled in, and the paragraphs of the
// manual's data file. Run by the build.

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "app/help_text.h"

namespace {

bool readText(const char* file, std::string& text) {
  std::ifstream in(file);
  std::ostringstream stream;
  stream << in.rdbuf();
  text = stream.str();
  return static_cast<bool>(in);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::cerr << "usage: tunex_manpage TEMPLATE PARAGRAPHS VERSION OUTPUT\n";
    return 2;
  }
  std::string templateText, paragraphs;
  for (const auto& [file, text] : {std::pair{argv[1], &templateText}, {argv[2], &paragraphs}})
    if (!readText(file, *text)) {
      std::cerr << "tunex_manpage: cannot read " << file << '\n';
      return 1;
    }
  std::ofstream out(argv[4], std::ios::binary);
  out << tunex::manualPage(templateText, paragraphs, argv[3]);
  out.close();
  if (!out) {
    std::cerr << "tunex_manpage: cannot write " << argv[4] << '\n';
    return 1;
  }
  return 0;
}
