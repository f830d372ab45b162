#pragma once
// The fields a line of a detailed import report names for an entity it created or changed:
// (name, label, value, modified) entries in the order they were added.

#include "foundation/rtl/String.h"
#include "foundation/rtl/TypeInfo.h"

#include <vector>

struct TypeChampRapport {
    String Nom;
    String Libelle;
    String Valeur;
    bool Modifie = false;
};
TLX_RECORD(TypeChampRapport, Nom, Libelle, Valeur, Modifie)

class TListeChampRapport {
public:
    // An entry with that name and label, an empty value, not modified.
    void Ajouter(const String& ANom, const String& ALib);
    // The first unmodified entry of that name and value only takes AMod; without one, a new
    // entry (empty label). Modified entries are never merged.
    void Ajouter(const String& ANom, const String& AVal, bool AMod);
    // A copy of the entry at a position from 0.
    TypeChampRapport GetChamp(int32_t APosition) const { return FChamps.at(size_t(APosition)); }
    // The entry itself, valid until the list changes.
    const TypeChampRapport& Champ(int32_t APosition) const { return FChamps.at(size_t(APosition)); }
    int32_t NombreElements() const { return int32_t(FChamps.size()); }
    void Clear() { FChamps.clear(); }
    void AddRange(const TListeChampRapport& AListe);

private:
    std::vector<TypeChampRapport> FChamps;
};
