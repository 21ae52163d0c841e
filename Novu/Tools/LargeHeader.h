#pragma once
// Inspector annotation of a field: a large header with a colour and a style name. Data only.
#include <string>
#include <utility>

class LargeHeader {
public:
    std::string Name;
    std::string Color = "white";
    std::string Style = "bold";

    explicit LargeHeader(std::string name) : Name(std::move(name)) {}
    LargeHeader(std::string name, std::string color) : Name(std::move(name)), Color(std::move(color)) {}
    LargeHeader(std::string name, std::string color, std::string style)
        : Name(std::move(name)), Color(std::move(color)), Style(std::move(style)) {}
};
