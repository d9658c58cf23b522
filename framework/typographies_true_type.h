#pragma once
// The TrueType faces of the screen, each named once and sorted: the face
// lists of the dialogs that let the user pick a face by name.

#include <string>
#include <vector>

std::vector<std::string> Typographies_true_type();
