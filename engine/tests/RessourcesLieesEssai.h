#pragma once
// What the engine's model checks need of the resources whose courses meet a resource's: a
// class and its parts; a part, its class and the parts it is linked to; every room of the
// topmost room group and that group. Read by plain scans of the tables.

#include "data/valuetypes/GenreRessource.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_RelationPartiesDeClasse.h"
#include "tables/timetable/TableBrv_RelationSalles.h"

#include <cstdint>
#include <set>
#include <utility>

using TypeRessourceEssai = std::pair<TypeGenreRessource, uint32_t>;

// The room group that holds the room; 0 for none.
inline uint32_t GroupeDeLaSalleEssai(TBaseXiBrv* ABase, uint32_t ASalle) {
    for (auto p = ABase->XiRelationSalles()->GetEnumerator(); p.Suivant();)
        if (p.Article().NumeroSalle == ASalle) return p.Article().NumeroGroupe;
    return 0;
}

// The rooms within the group, at every depth, added to the set.
inline void MembresDuGroupeEssai(TBaseXiBrv* ABase, uint32_t AGroupe, std::set<TypeRessourceEssai>& AEnsemble) {
    for (auto p = ABase->XiRelationSalles()->GetEnumerator(); p.Suivant();)
        if (p.Article().NumeroGroupe == AGroupe && AEnsemble.insert({Salle, p.Article().NumeroSalle}).second)
            MembresDuGroupeEssai(ABase, p.Article().NumeroSalle, AEnsemble);
}

inline std::set<TypeRessourceEssai> RessourcesLieesEssai(TBaseXiBrv* ABase, TypeGenreRessource AGenre,
                                                         uint32_t ANumero) {
    std::set<TypeRessourceEssai> e{{AGenre, ANumero}};
    if (AGenre == Classe) {
        for (auto p = ABase->XiPartieDeClasse()->GetEnumerator(); p.Suivant();)
            if (p.Numero() != 0 && p.Article().NumeroClasse == ANumero) e.insert({PartieDivision, p.Numero()});
    } else if (AGenre == PartieDivision) {
        e.insert({Classe, ABase->XiPartieDeClasse()->GetArticle(ANumero, 2)->Contenu().NumeroClasse});
        for (auto p = ABase->XiRelationPartiesDeClasse()->GetEnumerator(); p.Suivant();)
            if (p.Article().NumeroPartie1 == ANumero) e.insert({PartieDivision, p.Article().NumeroPartie2});
    } else if (AGenre == Salle) {
        uint32_t racine = ANumero;
        for (uint32_t g = GroupeDeLaSalleEssai(ABase, racine); g != 0; g = GroupeDeLaSalleEssai(ABase, racine))
            racine = g;
        e = {{Salle, racine}};
        MembresDuGroupeEssai(ABase, racine, e);
    }
    return e;
}
