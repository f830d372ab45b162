#pragma once
// Two bases compared table by table: the same idents in each table, and each row with the same
// text in every field, a reference standing for the ident of the row it names (a base read back
// from its file numbers its rows afresh). Used to see that a base read back from its file and
// its journal holds what the base in service holds: a few fields are not stored (marks of
// extraction, cached flags), so a test compares what a change adds to the differences a read
// gave before it.

#include "data/xi/BaseXi.h"
#include "data/xi/Referencements.h"
#include "data/xi/XiClientServeur.h"
#include "foundation/serialisation/InfosChamps.h"

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace comparaison_bases_essai {

// The row's fields as "Nom:texte", references as "Nom:->ident".
inline std::vector<std::string> Champs(TXiClientServeur_* ATable, const TInfosChamps& AChamps, uint32_t ANumero) {
    const void* record = ATable->RecordDe(ANumero);
    std::vector<std::string> textes;
    std::map<std::string, size_t> places;
    const TInfoChampDynArray liste = AChamps.GetListeChamps();
    const TStringDynArray contenus = AChamps.StrContenu(record, true);
    for (size_t i = 0; i < liste.size() && i < contenus.size(); ++i) {
        places[ToUtf8(liste[i]->NomChamp())] = i;
        textes.push_back(ToUtf8(contenus[i]));
    }
    for (const auto& r : ATable->Referencements()) {
        const auto p = places.find(ToUtf8(r->Champ().Nom));
        if (p == places.end()) continue;
        TXiClientServeur_* dest = r->TableDest(record);
        const uint32_t n = r->NumeroReference(record);
        textes[p->second] = p->first + ":->" + std::to_string(dest && n ? dest->IdentDeNumero(n) : n);
    }
    return textes;
}

// The marks a session keeps on rows without storing them: the families a change of the course
// touched.
inline bool NonStocke(const std::string& ATable, const std::string& AChamp) {
    return ATable == "TXiCours" && AChamp.starts_with("Familles:");
}

} // namespace comparaison_bases_essai

// The differences, at most AMax lines; empty when both hold the same rows.
inline std::string DifferencesBasesEssai(TBaseXi* AA, TBaseXi* AB, size_t AMax = 20) {
    std::string r;
    size_t lignes = 0;
    auto noter = [&](const std::string& ALigne) {
        if (lignes++ < AMax) r += ALigne + "\n";
    };
    if (AA->NombreTables() != AB->NombreTables()) return "not the same tables\n";
    for (int32_t i = 0; i < AA->NombreTables(); ++i) {
        TXiClientServeur_* a = AA->GetTableFromIndex(i);
        TXiClientServeur_* b = AB->GetTableFromIndex(i);
        const std::string nom = ToUtf8(a->ClassName());
        if (a->NombreArticles() != b->NombreArticles())
            noter(nom + ": " + std::to_string(a->NombreArticles()) + " rows against " +
                  std::to_string(b->NombreArticles()));
        const TInfosChamps champs(a->InfosArticle().TypeInfo);
        for (uint32_t n : a->TousLesNumeros()) {
            const uint32_t ident = a->IdentDeNumero(n);
            const uint32_t m = b->NumeroDeIdent(ident);
            if (m == 0) {
                noter(nom + ": ident " + std::to_string(ident) + " missing");
                continue;
            }
            const std::vector<std::string> ta = comparaison_bases_essai::Champs(a, champs, n);
            const std::vector<std::string> tb = comparaison_bases_essai::Champs(b, champs, m);
            for (size_t k = 0; k < ta.size() && k < tb.size(); ++k)
                if (ta[k] != tb[k] && !comparaison_bases_essai::NonStocke(nom, ta[k]))
                    noter(nom + " " + std::to_string(ident) + ": " + ta[k] + " / " + tb[k]);
        }
    }
    return r;
}

// The lines of AApres that AAvant does not hold: what a change made differ.
inline std::string DifferencesNouvellesEssai(const std::string& AAvant, const std::string& AApres) {
    std::set<std::string> avant;
    std::istringstream a(AAvant), b(AApres);
    for (std::string ligne; std::getline(a, ligne);) avant.insert(ligne);
    std::string r;
    for (std::string ligne; std::getline(b, ligne);)
        if (!avant.count(ligne)) r += ligne + "\n";
    return r;
}
