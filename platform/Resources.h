#pragma once
// Resources of modules: named blocks of bytes that a module carries, found by module, type
// and name, in the executable and its language modules. A module registers its blocks here
// when it is loaded (module 0 is the program itself) and removes them before it is
// unloaded; the bytes are not copied and must outlive the registration. Types and names
// compare without regard to ASCII case.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace platform {

using ModuleHandle = uintptr_t;

// Adds or replaces the block of that module, type and name.
void RegisterResource(ModuleHandle module, std::u16string_view type, std::u16string_view name,
                      const void* data, size_t size);
void UnregisterModuleResources(ModuleHandle module);
// False when the module has no such block.
bool FindResource(ModuleHandle module, std::u16string_view type, std::u16string_view name, const void*& data,
                  size_t& size);

} // namespace platform
