#pragma once
// The hook of a type that follows a table for the engine (change stamps, dense copies), found
// among the table's hooks or added. It is added only while the table has no open transaction
// level (a level records the hooks present when it opens and tells only those of its end):
// until then the answer is null and the caller reads the table. The table owns the hook.
//
//     if (THookMien* h = HookDeTable<THookMien>(table)) ... h follows the table

#include "data/xi/Xi.h"

#include <typeinfo>
#include <vector>

// THook is made from the table (THook(TXi*)); null for a null table or one that cannot be
// followed yet.
template <class THook>
THook* HookDeTable(TXi* ATable) {
    if (!ATable) return nullptr;
    const std::vector<THookXi*>& hooks = ATable->Hooks();
    // Added last, the hook is usually found first from the end.
    for (auto it = hooks.rbegin(); it != hooks.rend(); ++it)
        if (typeid(**it) == typeid(THook)) return static_cast<THook*>(*it);
    if (ATable->TransactionCourante()) return nullptr;
    auto* hook = new THook(ATable);
    ATable->AjouterHook(hook);
    return hook;
}
