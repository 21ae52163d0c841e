#pragma once
// Builds a board from a GridCreator template in content and writes the built board as a template file.
#include <string>

namespace MyGrid {

// `gridCreatorJsonPath` is a template file below the content root whose root object carries a MyGrid.GridCreator;
// the board it builds is written to `outTemplatePath` as {"template": <the "Grid" root>} and then destroyed.
// On failure returns false and sets `error` to one line naming the file and the problem.
bool BuildGridTemplate(const std::string& gridCreatorJsonPath, const std::string& outTemplatePath, std::string& error);

} // namespace MyGrid
