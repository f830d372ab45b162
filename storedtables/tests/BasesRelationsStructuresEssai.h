#pragma once
// The links of structures for the tests and the fuzz seeds: a group of the user whose
// components are a class and a part of a class.

#include "storedtables/tables/NetTableBrv_RelationsStructures.h"
#include "storedtables/tests/BaseBrvEssai.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"

namespace relations_structures_essai {

// A group of the user: the empty group is never a component's group.
inline uint32_t GroupeComposantesEssai(TBaseXiBrvEssai& B) {
    TypeGroupe g;
    B.XiGroupe()->RemplirArticleDefaut(g);
    g.NomTlx = u"G1";
    g.NomVarenta = u"G1";
    return B.XiGroupe()->CreerArticle(g);
}

// The group's components: the empty class and the empty part; returns the group.
inline uint32_t RemplirComposantesEssai(TBaseXiBrvEssai& B) {
    const uint32_t groupe = GroupeComposantesEssai(B);
    TypeRelationGroupeComposante versClasse{0, groupe, B.XiClasse()->NumeroClasseVide(), Classe};
    TypeRelationGroupeComposante versPartie{0, groupe, B.XiPartieDeClasse()->NumeroPartieVide(), PartieDivision};
    B.XiRelationGroupeComposante()->CreerArticle(versClasse);
    B.XiRelationGroupeComposante()->CreerArticle(versPartie);
    return groupe;
}

} // namespace relations_structures_essai
