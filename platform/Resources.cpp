#include "platform/Resources.h"

#include <map>
#include <mutex>
#include <string>
#include <tuple>

namespace platform {

namespace {

std::u16string Upper(std::u16string_view s) {
    std::u16string r(s);
    for (auto& c : r)
        if (c >= u'a' && c <= u'z') c = char16_t(c - u'a' + u'A');
    return r;
}

struct Block {
    const void* data;
    size_t size;
};

using Key = std::tuple<ModuleHandle, std::u16string, std::u16string>;

std::mutex g_lockResources;
std::map<Key, Block>& Table() {
    static std::map<Key, Block> table;
    return table;
}

} // namespace

void RegisterResource(ModuleHandle module, std::u16string_view type, std::u16string_view name,
                      const void* data, size_t size) {
    std::lock_guard guard(g_lockResources);
    Table()[Key(module, Upper(type), Upper(name))] = {data, size};
}

void UnregisterModuleResources(ModuleHandle module) {
    std::lock_guard guard(g_lockResources);
    auto& table = Table();
    for (auto it = table.begin(); it != table.end();)
        it = std::get<0>(it->first) == module ? table.erase(it) : std::next(it);
}

bool FindResource(ModuleHandle module, std::u16string_view type, std::u16string_view name, const void*& data,
                  size_t& size) {
    std::lock_guard guard(g_lockResources);
    const auto& table = Table();
    const auto it = table.find(Key(module, Upper(type), Upper(name)));
    if (it == table.end()) return false;
    data = it->second.data;
    size = it->second.size;
    return true;
}

} // namespace platform
