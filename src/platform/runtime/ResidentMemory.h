#pragma once
// The process's resident memory, for a long run that watches itself for leaks.
namespace engine::ResidentMemory {

// Kilobytes of the process now resident in memory; 0 where the system does not say.
long Kilobytes();

// Asks the allocator to hand freed memory back to the system sooner than its
// defaults do (glibc keeps up to 128 KB free at the heap's top and pads each
// growth by as much), so hours of matches do not creep up in resident memory.
// Called once at start-up; does nothing where the allocator has no such setting.
void ReturnFreedMemorySooner();

}  // namespace engine::ResidentMemory
