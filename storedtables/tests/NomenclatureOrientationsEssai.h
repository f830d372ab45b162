#pragma once
// An orientation nomenclature described in a few structs and written as "Orientations.xml" by
// the file's binding. Shared by the loader's test and the fuzz target of the file, whose seeds
// they are.

#include "storedtables/conversion/ChargeurOrientations.h"

#include <optional>
#include <string>
#include <vector>

namespace nomenclature_essai {

struct TOptionEssai {
    String Libelle, Libelle2, Libelle3;
};
struct TSpecialiteEssai {
    std::optional<String> Libelle; // none: the attribute is left out
    std::vector<TOptionEssai> Options;
};
struct TOrientationEssai {
    String Libelle, Cycle, Nature;
    std::vector<TSpecialiteEssai> Specialites;
};
struct TNiveauEssai {
    String Libelle;
    std::vector<TOrientationEssai> Orientations;
};
struct TNomenclatureEssai {
    std::vector<TNiveauEssai> Niveaux;
};

inline std::string EcrireNomenclatureEssai(const TNomenclatureEssai& ANomenclature) {
    const TXMLORIENTATIONS racine = NouveauDocumentOrientations();
    racine.SetVERSION(u"1.0");
    for (const TNiveauEssai& n : ANomenclature.Niveaux) {
        const TXMLORIENTATIONS_NIVEAU niveau = racine.Add();
        niveau.SetLibelle(n.Libelle);
        for (const TOrientationEssai& o : n.Orientations) {
            const TXMLORIENTATIONS_NIVEAU_ORIENTATION orientation = niveau.Add();
            orientation.SetLibelle(o.Libelle);
            orientation.SetCycle(o.Cycle);
            orientation.SetNature(o.Nature);
            for (const TSpecialiteEssai& s : o.Specialites) {
                const TXMLORIENTATIONS_NIVEAU_ORIENTATION_SPECIALITE specialite = orientation.Add();
                if (s.Libelle) specialite.SetLibelle(*s.Libelle);
                for (const TOptionEssai& p : s.Options) {
                    const TXMLORIENTATIONS_NIVEAU_ORIENTATION_SPECIALITE_OPTION option = specialite.Add();
                    option.SetLibelle(p.Libelle);
                    option.SetLibelle2(p.Libelle2);
                    option.SetLibelle3(p.Libelle3);
                }
            }
        }
    }
    return racine.Noeud().OwnerDocument().XmlOctets();
}

// Two levels; "2NDE GT" open to both, long then short by its texts (its first cycle holds);
// "CAP" of a lower-case cycle, "Autre" of a cycle with a blank; the option "Latin" under two
// specialities; a speciality without label.
inline TNomenclatureEssai NomenclatureEssai() {
    const TOptionEssai latin{u"Latin", u"", u"Grec"};
    TOrientationEssai gt{u"2NDE GT", u"L", u"Passage", {{u"Générale", {latin}}, {u"Technologique", {latin}}}};
    TOrientationEssai gtCourt = gt;
    gtCourt.Cycle = u"C";
    return {{
        {u"3EME",
         {gt,
          {u"CAP", u"l", u"Passage", {{u"Cuisine", {{u"Pâtisserie", u"", u""}}}}},
          {u"Autre", u" L", u"Vie active", {{std::nullopt, {}}}}}},
        {u"2NDE", {gtCourt}},
    }};
}

} // namespace nomenclature_essai
