#pragma once
// Towns and departments named by texts: an address of an older pupil, guardian, company or agent
// held its town as a label, and the national files and text imports name a town and a department
// code. The guardians' table registers one converter under "VilleDepartementAvantBrivel" for every
// base read with a converter dictionary; each reader that meets a town label turns it into a town
// and a department of the base, made when missing. On a base whose list holds the town and
// department services (a base in service), what is made or changed goes through them, so it is
// journaled and broadcast like a client's change; a base without them is written in its tables.
//
//     convertisseur.ConvertirDepuisLibelles(u"69", u"Lyon", ville, departement);  // "069", Lyon in it
//     convertisseur.ConvertirDepuisLibelles(u"", u"Brest", ville, departement);   // Brest without one
//     convertisseur.ConvertirDepuisLieu(u"Lyon (69)", ville, departement);        // the same as the first

#include "data/persistence/DictionnaireConvertisseurs.h"

class TBaseXi;
class TNetXi;

// What the readers ask of the converter registered under "VilleDepartementAvantBrivel": the town
// and department of a department code and a town label, found or made (both 0 when none).
struct IConvertisseurVilleDepartementLibelles {
    virtual void ConvertirDepuisLibelles(const String& ACodeDepartement, const String& ALibelleVille,
                                         uint32_t& ANumeroVille, uint32_t& ANumeroDepartement) = 0;

protected:
    ~IConvertisseurVilleDepartementLibelles() = default;
};

class TConvertisseurVilleDepartement : public TObject, public IConvertisseurVilleDepartementLibelles {
    TLX_CLASS(TConvertisseurVilleDepartement, TObject)
public:
    // The base's tables are used, not owned.
    explicit TConvertisseurVilleDepartement(TBaseXi* ABaseXiBrv) : FBaseXiBrv(ABaseXiBrv) {}

    // Both results start at 0. A department code (normalised as the departments hold it) is
    // looked up, and made with an empty label when missing. A town label (trimmed) is looked up in that
    // department, then among the towns without one: such a town is moved into the department;
    // a town found nowhere is made with the label and the department. A refused creation or
    // change leaves its result at 0 (or the town where it was); nothing raises.
    void ConvertirDepuisLibelles(const String& ACodeDepartement, const String& ALibelleVille, uint32_t& ANumeroVille,
                                 uint32_t& ANumeroDepartement) override;
    // A place: a town name, then a department code between parentheses ("Lyon (69)"); without
    // "(" the whole text is the town, without ")" after it the department is empty. Both parts
    // trimmed; an empty town gives 0 for both.
    void ConvertirDepuisLieu(const String& ALieu, uint32_t& ANumeroVille, uint32_t& ANumeroDepartement);

private:
    uint32_t Departement(const String& ACodeDepartement);
    uint32_t Ville(const String& ALibelleVille, uint32_t ANumeroDepartement);

    TBaseXi* FBaseXiBrv;
};

namespace convertisseurs_ville {
inline constexpr const char16_t* SVilleDepartementAvantBrivel = u"VilleDepartementAvantBrivel";
} // namespace convertisseurs_ville

// The town and department of an older record's town label (no department code) through the
// converter of the table's dictionary; both 0 without that converter.
void VilleDepartementDepuisLibelle(TNetXi* ANetTable, const String& ALibelleVille, uint32_t& ANumeroVille,
                                   uint32_t& ANumeroDepartement);

// The town and department parts of a place ("Lyon (69)" gives "Lyon" and "69"), trimmed.
void DecouperLieu(const String& ALieu, String& ALibelleVille, String& ACodeDepartement);

// The routines the people imports use for one person's town. Each answers whether a town was
// reached, gives its number (0 when none) and makes it the town table's current article; a
// refusal of the services never raises out of them.
//
// The town of a label and a department text: a department text that names no department makes
// one with that text as its code (as given, trimmed) when the label is not empty; then the town
// in that department, else the only town of that name ignoring case and accents when no
// department text was given, else the town of that name without department, moved into it, else
// a new town.
bool AccederVilleDepuisLibelles(TBaseXi* ABase, const String& ALibelleVille, const String& ACodeDepartement,
                                uint32_t& ANumeroVille);
// A new town of that label in the department the text names (none made); false when refused.
bool CreerVilleDepuisLibelles(TBaseXi* ABase, const String& ALibelleVille, const String& ACodeDepartement,
                              uint32_t& ANumeroVille);
// The town of a place, as ConvertirDepuisLieu finds or makes it.
bool AccederVilleDepuisLieu(TBaseXi* ABase, const String& ALieu, uint32_t& ANumeroVille);
// False when the town does not exist or the change is refused.
bool ModifierDepartementVille(TBaseXi* ABase, uint32_t AVille, uint32_t ADepartement);
bool ModifierCodeInseeVille(TBaseXi* ABase, uint32_t AVille, const String& ACode);
// The code of the town table's current article.
bool ModifierCodeInseeVilleCourante(TBaseXi* ABase, const String& ACode);
