#pragma once
// The resources of a course written as a list of texts, for the exports of other products: its
// teachers by name, first name or abbreviation; its groups (alone, with their members, or one
// text per member), then its classes and class parts outside those groups; its rooms, under
// their room group when asked.

#include "data/valuetypes/GenreRessource.h"
#include "exchange/framework/ChampsListes.h"

#include <cstdint>

struct TypeDomaine;

// Which text of a resource an export writes.
enum TypeInfoRessourceExterne : uint8_t {
    tireNom,
    tireCode,
    tirePrenom,
    tirePerso,
    tireClasse,
    tireParties,
    tireAbreviation,
    tireCLOEE,
    tireNomGroupe
};

class TChampExportRessourcesCoursTlx : public TChampExportListeSimple {
    TLX_CLASS(TChampExportRessourcesCoursTlx, TChampExportListeSimple)
public:
    using TChampExportListeSimple::TChampExportListeSimple;
    // The list becomes that one text.
    void SetValeurUnique(const String& ATexte);
    // The course's resources of AGenre over ADomaine, written as AInfo asks; nothing for a genre
    // this field does not write.
    void SetValeurs(uint32_t ACours, const TypeDomaine& ADomaine, TypeInfoRessourceExterne AInfo,
                    TypeGenreRessource AGenre);
};
