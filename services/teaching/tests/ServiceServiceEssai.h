#pragma once
// The teaching fixture with groups made of classes, the grading-period links' and the teachers'
// subject-group links' services the teaching services call, and the default progression, which
// this server does not offer, stood in to count its calls.

#include "services/teaching/ServiceService.h"
#include "services/teaching/tests/EnseignementEssai.h"
#include "declarations/lessonbook/ServicesContenusCahierDeTexte.h"
#include "services/teaching/ServicesPeriodesNotationServices.h"
#include "services/teaching/ServicesRelationsProfesseur.h"
#include "tables/marks/TableBrv_RelationPeriodeNotationService.h"
#include "tables/marks/TableBrv_RelationProfMetaMatiere.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_RelationGroupeComposante.h"

struct TBaseServicesEnseignementEssai : TBaseEnseignementEssai {
    TBaseServicesEnseignementEssai() {
        Progressions = &Remplacer<IServiceProgression>();
        TServiceInvocable::Creer<TServiceRelationPeriodeNotationService>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceRelationEleveService>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceRelationProfMetaMatiere>(Liste.get(), Base());
    }
    TRemplacantEssai* Progressions = nullptr;

    // A group gathering the whole classes.
    uint32_t GroupeDeClasses(const String& ANom, std::initializer_list<uint32_t> AClasses) {
        TypeGroupe g{};
        Base()->XiGroupe()->RemplirArticleDefaut(g);
        g.NomTlx = ANom;
        g.NomVarenta = ANom;
        g.CreeDansTlx = true;
        const uint32_t groupe = Base()->XiGroupe()->CreerArticle(g);
        for (uint32_t c : AClasses) {
            TypeRelationGroupeComposante r{};
            Base()->XiRelationGroupeComposante()->RemplirArticleDefaut(r);
            r.NumeroGroupe = groupe;
            r.NumeroComposante = c;
            r.GenreComposante = TypeGenreRessource::Classe;
            Base()->XiRelationGroupeComposante()->CreerArticle(r);
        }
        return groupe;
    }
    uint32_t MatiereDuGroupe(const String& ALibelle, uint32_t AMetaMatiere) {
        const uint32_t m = NouvelleMatiere(ALibelle);
        TypeMatiere matiere;
        Base()->XiMatiere()->LireArticle(m, matiere);
        matiere.NumeroMetaMatiere = AMetaMatiere;
        Base()->XiMatiere()->ModifierArticle(m, matiere);
        return m;
    }
    // The blank record of a subject service of that class or group and teacher.
    TypeService Modele(uint32_t AMatiere, uint32_t AClasse, uint32_t AGroupe, uint32_t AProfesseur,
                       bool ACoEnseigne = false) {
        TypeService s{};
        Base()->XiService()->RemplirArticleDefaut(s);
        s.NumeroMatiere = AMatiere;
        s.NumeroClasse = AClasse;
        s.NumeroGroupe = AGroupe;
        s.NumeroProfesseur = AProfesseur;
        s.EstEnCoEnseignement = ACoEnseigne;
        return s;
    }
    TypeService LeService(uint32_t ANumero) const {
        TypeService s;
        Base()->XiService()->LireArticle(ANumero, s);
        return s;
    }
    std::vector<uint32_t> SousServices(uint32_t AService) const {
        return Base()->XiService()->EnsembleSousServices(AService).Items();
    }
};
