#pragma once
// Towns and departments named by texts in older records: an address of an older pupil, guardian,
// company or agent held its town as a label. The guardians' table registers one converter under
// "VilleDepartementAvantBrivel" for every base read with a converter dictionary; each reader that
// meets a town label turns it into a town and a department of the base, made when missing.
//
//     convertisseur.ConvertirDepuisLibelles(u"69", u"Lyon", ville, departement);  // "069", Lyon in it
//     convertisseur.ConvertirDepuisLibelles(u"", u"Brest", ville, departement);   // Brest without one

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
