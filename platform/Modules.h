#pragma once
// The program's modules and the module files it loads as data.
//
// The program is one module, handle 0. A module may have a resource module attached to it:
// the module whose resources stand for its own (a language module); without one, its
// resources are its own.
//
// A module file loaded as data is a Windows module (PE image: DLL or EXE) whose resource
// section is read without running anything of it: its resources are registered in the
// resource table (Resources.h) under a new handle until the module is freed. Types and
// names given by number are registered as "#<number>", except the type of raw data, 10,
// which is "RCDATA"; of each resource the first language is kept.

#include "platform/Resources.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// The loaded modules of the program, in list order: the program alone.
std::vector<ModuleHandle> ProgramModules();
// The module's full file name (the executable's for the program); empty when unknown.
std::string ModuleFileName(ModuleHandle module);
// The resource module attached to the module, or the module itself when none is.
ModuleHandle ResourceModule(ModuleHandle module);
// Attaches a resource module (the module itself, or 0 for the program, detaches).
void SetResourceModule(ModuleHandle module, ModuleHandle resources);

// Loads the file as data. 0 when it cannot be read or is not a well-formed module.
ModuleHandle LoadDataModule(const std::string& path);
// Unregisters the module's resources and gives its memory back. False when the handle is
// not one of a loaded data module.
bool FreeDataModule(ModuleHandle module);
// The path a data module was loaded from; empty for any other handle.
std::string DataModuleFileName(ModuleHandle module);

// The resource section of a module image in memory: calls AResource for each resource
// (type, name, bytes inside AImage). False when the image is not a well-formed module; no
// resource is reported then.
struct PeResource {
    std::u16string Type;
    std::u16string Name;
    const uint8_t* Data;
    size_t Size;
};
bool ReadPeResources(const uint8_t* image, size_t size, std::vector<PeResource>& resources);

} // namespace platform
