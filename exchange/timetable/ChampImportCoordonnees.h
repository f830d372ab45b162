#pragma once
// The postal and electronic coordinates of a person, imported as sub-fields named after their
// reference followed by the suffix ("ADRESSE1", "CODEPOSTAL", "VILLE", "TEL", "EMAIL"...), and
// merged into the stored coordinates: an imported text replaces the stored one (an empty cell
// too), a given town, country or department is found or created through the services.

#include "exchange/framework/ChampsStandards.h"
#include "exchange/timetable/ListeChampRapport.h"
#include "foundation/rtl/Set.h"
#include "tables/references/TableBrv_Coordonnees.h"

#include <array>
#include <cstdint>
#include <map>
#include <vector>

enum TypeChampsCoordonnees : uint8_t {
    tcoordAdresse,
    tcoordPays,
    tcoordDepartement,
    tcoordFixe,
    tcoordPortable,
    tcoordIndicatif,
    tcoordPortableIndic,
    tcoordAccepteSMS,
    tcoordTelBureau,
    tcoordFax,
    tcoordEmail,
    tcoordAccepteMail,
    tcoordAdrPrivee
};
TLX_ENUM(TypeChampsCoordonnees, tcoordAdresse, tcoordPays, tcoordDepartement, tcoordFixe, tcoordPortable,
         tcoordIndicatif, tcoordPortableIndic, tcoordAccepteSMS, tcoordTelBureau, tcoordFax, tcoordEmail,
         tcoordAccepteMail, tcoordAdrPrivee)
using TSetChampsCoordonnees = TSet<TypeChampsCoordonnees>;

namespace champ_coordonnees_messages {
inline constexpr const char16_t* RS_EntiteVille = u"Ville";
inline constexpr const char16_t* RS_EntitePays = u"Pays";
inline constexpr const char16_t* RS_EmailInvalide =
    u"L'adresse e-mail \"%s\" n'est pas valide : elle ne sera pas importée.";
} // namespace champ_coordonnees_messages

// An e-mail address: after the string rules, a text that is not one address (a name, one "@",
// a domain with a dot inside; no blank, no control character, none of the signs that separate
// addresses) is refused, and the stored address stays; so is one longer than its column.
class TChampImportEmail : public TChampImportString {
    TLX_CLASS(TChampImportEmail, TChampImportString)
public:
    using TChampImportString::TChampImportString;
    void SetFrom(const String& AVal, TOptionsFormatImportExport* AFormat, bool AAutoCorrection) override;
    void InitialiserValeur() override;
    static bool EstAdresseValide(const String& AAdresse);

    // The line's address was refused: the merge leaves the stored one.
    bool FRefusee = false;
};

class TChampImportCoordonnees : public TChampImportInteger {
    TLX_CLASS(TChampImportCoordonnees, TChampImportInteger)
public:
    TChampImportCoordonnees(const String& ANom, const TSetChampsCoordonnees& AChamps, bool AObligatoire,
                            const String& ASuffixe);

    // The stored coordinates of that number (blank without) with what the line imports; the
    // entities created on the side ("Ville", "Pays") listed. True when anything differs from
    // what was stored.
    bool MettreAJourLesCoordonnees(TCorrespondanceImport* ACorresp, uint32_t ANumero,
                                   std::vector<String>& AAutresEntitesCreees, TypeCoordonnees& ACoordonnees);
    // Appends the imported sub-fields whose item the new record changes against the stored
    // coordinates of that number ("BUREAU" and "FAX" both stand for the other phone).
    void RapportDeModification(TCorrespondanceImport* ACorresp, uint32_t ANumero, const TypeCoordonnees& ANouveau,
                               std::vector<TChampImport*>& AModifies);
    // The imported sub-fields among the coordinate columns, in their order: as (reference
    // name, label) for the report's definition of the entity, else as (sub-field name, value).
    void RapportDefinition(TCorrespondanceImport* ACorresp, TListeChampRapport& AListe, bool ADefinition);
    String GetAdresse1();
    bool LeChampAdresse1EstImporte(TCorrespondanceImport* ACorresp);
    // The sub-field of that reference name (the suffix added); nil when the field has none.
    TChampImport* SousChamp(StringView ANomRef);

    String FSuffixe;

private:
    // The sub-fields the merge reads, in the order of RefsLues in the source.
    static constexpr size_t NombreRefsLues = 18;
    const std::array<TChampImport*, NombreRefsLues>& SousChampsLus();

    // The sub-fields found by reference name, for the sub-fields the field had then.
    std::map<String, TChampImport*, std::less<>> FSousChampsParNom;
    size_t FNombreSousChampsConnus = 0;
    // The merge's sub-fields, for the sub-fields the field had then: every line reads the same.
    std::array<TChampImport*, NombreRefsLues> FSousChampsLus{};
    size_t FNombreSousChampsLus = 0;
};
