// Looking the examples up by name. The table itself is generated from
// data/examples at build time (cmake/generate_examples.cmake).
#include "core/example_resonators.h"

namespace tunex {

const ExampleResonator* findExampleResonator(std::string_view name) {
  for (const ExampleResonator& example : exampleResonators())
    if (example.name == name) return &example;
  return nullptr;
}

}  // namespace tunex
