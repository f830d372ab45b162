#pragma once
// A school base with the structure and course fixture (classes, parts, courses placed on weeks)
// and the class-link services over it, with small helpers making subjects and study codes.

#include "services/structure/tests/StructureEssai.h"
#include "services/teaching/ServicesRelationsClasse.h"
#include "tables/marks/TableBrv_RelationClasseMatiere.h"
#include "tables/references/TableBrv_MEF.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_RelationClasseMEF.h"

struct TBaseEnseignementEssai : TBaseStructureEssai {
    TBaseEnseignementEssai() {
        TServiceInvocable::Creer<TServiceRelationClasseMatiere>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceRelationClasseMEF>(Liste.get(), Base());
    }

    uint32_t NouvelleMatiere(const String& ALibelle) {
        TypeMatiere m{};
        Base()->XiMatiere()->RemplirArticleDefaut(m);
        m.Libelle = ALibelle;
        m.Code = ALibelle;
        return Base()->XiMatiere()->CreerArticle(m);
    }
    uint32_t NouveauMEF(const String& ACode) {
        TypeMEF m{};
        Base()->XiMEF()->RemplirArticleDefaut(m);
        m.Code = ACode;
        m.Libelle = ACode;
        return Base()->XiMEF()->CreerArticle(m);
    }
    // A placed course on weeks 1 to 10 of that subject, given to the resource.
    uint32_t CoursDeMatiere(uint32_t AMatiere, uint32_t ARessource, TypeGenreRessource AGenre,
                            TypeStatutCours AStatut = EnseignementNormal) {
        const uint32_t c = NouveauCoursPlace(Semaines(1, 10), AStatut);
        TypeCours cours = Cours(c);
        cours.NumeroMatiere = AMatiere;
        Base()->XiCours()->ModifierArticle(c, cours);
        Lier(c, ARessource, AGenre, Semaines(1, 10));
        return c;
    }
    uint32_t LienMatiere(uint32_t AClasse, uint32_t AMatiere) {
        return Base()->XiRelationClasseMatiere()->LienClasseMatiere(AClasse, AMatiere);
    }
    uint32_t Poids(uint32_t ALien) const {
        return Base()->XiRelationClasseMatiere()->GetArticleExistant(ALien)->Contenu().Poids;
    }
};
