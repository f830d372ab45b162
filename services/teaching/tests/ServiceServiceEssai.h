#pragma once
// The teaching fixture with groups made of classes, and the providers the teaching services call
// that this server does not offer stood in: the grading-period links and the teachers'
// subject-group links write their rows, the default progression counts its calls.

#include "services/teaching/ServiceService.h"
#include "services/teaching/tests/EnseignementEssai.h"
#include "declarations/lessonbook/ServicesContenusCahierDeTexte.h"
#include "declarations/subjects/ServicesPeriodesNotationLiens.h"
#include "declarations/staff/ServicesLiensProfesseurs.h"
#include "tables/marks/TableBrv_RelationPeriodeNotationService.h"
#include "tables/marks/TableBrv_RelationProfMetaMatiere.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_RelationGroupeComposante.h"

struct TBaseServicesEnseignementEssai : TBaseEnseignementEssai {
    TBaseServicesEnseignementEssai() {
        auto* b = Base();
        Progressions = &Remplacer<IServiceProgression>();
        TRemplacantEssai& periodes = Remplacer<IServiceRelationPeriodeNotationService>();
        using IP = IServiceRelationPeriodeNotationService;
        periodes.Actions[IP::kNumero_Creer] = [b](TCadreAppel c) {
            TypeRelationPeriodeNotationService r{};
            b->XiRelationPeriodeNotationService()->RemplirArticleDefaut(r);
            r.NumeroPeriodeNotation = *static_cast<uint32_t*>(c[1]);
            r.NumeroService = *static_cast<uint32_t*>(c[2]);
            *static_cast<uint32_t*>(c[3]) = b->XiRelationPeriodeNotationService()->CreerArticle(r);
        };
        auto changer = [b](TCadreAppel c, auto AChangement) {
            const uint32_t l = *static_cast<uint32_t*>(c[1]);
            TypeRelationPeriodeNotationService r;
            b->XiRelationPeriodeNotationService()->LireArticle(l, r);
            AChangement(r, c[2]);
            b->XiRelationPeriodeNotationService()->ModifierArticle(l, r);
        };
        periodes.Actions[IP::kNumero_ModifierPeriodeActive] = [changer](TCadreAppel c) {
            changer(c, [](auto& r, void* v) { r.PeriodeActive = *static_cast<bool*>(v); });
        };
        periodes.Actions[IP::kNumero_ModifierMoyenneParSousMatiere] = [changer](TCadreAppel c) {
            changer(c, [](auto& r, void* v) { r.MoyenneParSousMatiere = *static_cast<bool*>(v); });
        };
        periodes.Actions[IP::kNumero_Supprimer] = [b](TCadreAppel c) {
            b->XiRelationPeriodeNotationService()->Supprimer(*static_cast<uint32_t*>(c[1]));
        };
        TRemplacantEssai& profs = Remplacer<IServiceRelationProfMetaMatiere>();
        profs.Actions[IServiceRelationProfMetaMatiere::kNumero_Creer] = [b](TCadreAppel c) {
            TypeRelationProfMetaMatiere r{};
            b->XiRelationProfMetaMatiere()->RemplirArticleDefaut(r);
            r.NumeroProfesseur = *static_cast<uint32_t*>(c[1]);
            r.NumeroMetaMatiere = *static_cast<uint32_t*>(c[2]);
            r.NumeroNiveau = *static_cast<uint32_t*>(c[3]);
            *static_cast<uint32_t*>(c[4]) = b->XiRelationProfMetaMatiere()->CreerArticle(r);
        };
        profs.Actions[IServiceRelationProfMetaMatiere::kNumero_Supprimer] = [b](TCadreAppel c) {
            b->XiRelationProfMetaMatiere()->Supprimer(*static_cast<uint32_t*>(c[1]));
        };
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
