#pragma once
// The log lines of layout faults and bindings that did not resolve, one a line.
#include <string>

std::string BindingFaults();
