#pragma once
// The process's resident memory, for a long run that watches itself for leaks.
namespace engine::ResidentMemory {

// Kilobytes of the process now resident in memory; 0 where the system does not say.
long Kilobytes();

}  // namespace engine::ResidentMemory
