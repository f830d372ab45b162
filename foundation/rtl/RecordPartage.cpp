#include "foundation/rtl/RecordPartage.h"

#include <typeindex>

void* TableRecordsPartagesDuType(const std::type_info& AType, void* (*ACreer)()) {
    // Types compare by their names across the program and its modules.
    static std::mutex verrou;
    static auto* tables = new std::unordered_map<std::type_index, void*>;
    std::lock_guard garde(verrou);
    void*& table = (*tables)[std::type_index(AType)];
    if (!table) table = ACreer();
    return table;
}
