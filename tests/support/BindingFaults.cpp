#include "support/BindingFaults.h"

#include "engine/Log.h"

std::string BindingFaults() {
  std::string faults;
  for (const std::string& line : engine::Log::Lines())
    if (line.rfind("Binder ", 0) == 0 || line.rfind("LayoutLoader:", 0) == 0) faults += line + "\n";
  return faults;
}
