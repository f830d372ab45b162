#pragma once
// A base with the forecast's services (services, class and level structures, teachers, their
// links, and the alignment and course services they call), an hour-long grid sequence, and the
// rows a forecast is generated from: forecast classes of 5th form, subjects, study codes and subject-MEF links.

#include "data/settings/ParametresBrv_Grille.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/courses/ServiceAlignementMatierePrevisionnel.h"
#include "services/courses/ServiceAlignementPrevisionnel.h"
#include "services/courses/ServiceCoursPrevisionnel.h"
#include "services/courses/ServiceDisponibilite.h"
#include "services/forecast/ServiceServicePrevisionnel.h"
#include "services/forecast/ServiceStructureClassePrev.h"
#include "services/forecast/ServicesLiensPrevisionnels.h"
#include "services/forecast/ServicesProfesseursPrevisionnels.h"
#include "services/forecast/ServicesStructuresPRV.h"
#include "services/people/tests/PersonnesEssai.h"
#include "services/teaching/ServicesRelationsProfesseur.h"
#include "tables/references/TableBrv_MEF.h"
#include "tables/references/TableBrv_Niveau.h"
#include "tables/timetable/TableBrv_AlignementMatierePrevisionnel.h"
#include "tables/timetable/TableBrv_AlignementPrevisionnel.h"
#include "tables/timetable/TableBrv_ClassePrev.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_RelationMatiereMEF.h"

#include <vector>

inline const TypeDuree HeurePrevisionnel(1.0 / 24);

// The forecast's services and those they call, on a base's list.
inline void CreerServicesPrevisionnelsEssai(TListeProxiesServicesInvocables* l, TBaseXiBrv* b) {
    TServiceInvocable::Creer<TServiceAlignementPrevisionnel>(l, b);
    TServiceInvocable::Creer<TServiceAlignementMatierePrevisionnel>(l, b);
    TServiceInvocable::Creer<TServiceCoursPrevisionnel>(l, b);
    TServiceInvocable::Creer<TServiceServicePrevisionnel>(l, b);
    TServiceInvocable::Creer<TServiceStructureClassePrev>(l, b);
    TServiceInvocable::Creer<TServiceProfesseurPrevisionnel>(l, b);
    TServiceInvocable::Creer<TServiceRelationProfesseurPrevisionnel>(l, b);
    TServiceInvocable::Creer<TServiceRelationServicesPrevisionnels>(l, b);
    TServiceInvocable::Creer<TServiceRelationServicePrevisionnelMatiereMEF>(l, b);
    TServiceInvocable::Creer<TServiceRelationStructureServiceClassePrev>(l, b);
    TServiceInvocable::Creer<TServiceRelationClassePrevMEF>(l, b);
    TServiceInvocable::Creer<TServiceStructurePRV>(l, b);
    TServiceInvocable::Creer<TServiceRelationDisciplineStructurePRV>(l, b);
    TServiceInvocable::Creer<TServiceRelationStructureMatiereMEF>(l, b);
    TServiceInvocable::Creer<TServiceRelationProfNiveau>(l, b);
    TServiceInvocable::Creer<TServiceRelationProfMatiere>(l, b);
    // A teacher's creation copies the reserved teacher's availabilities.
    TServiceInvocable::Creer<TServiceDisponibilite>(l, b);
}

struct TBasePrevisionnelEssai : TBasePersonnesEssai {
    TBasePrevisionnelEssai() {
        Base()->ParametresGrille()->ChargerDureeSequence(HeurePrevisionnel);
        CreerServicesPrevisionnelsEssai(Liste.get(), Base());
    }

    uint32_t ClassePrev(const String& ANom) {
        TypeClassePrev c{};
        Base()->XiClassePrev()->RemplirArticleDefaut(c);
        c.Nom = ANom;
        c.NumeroNiveau = Base()->XiNiveau()->Niveau5EME();
        return Base()->XiClassePrev()->CreerArticle(c);
    }
    uint32_t Matiere(const String& ACode) {
        TypeMatiere m{};
        Base()->XiMatiere()->RemplirArticleDefaut(m);
        m.Code = ACode;
        m.Libelle = ACode;
        return Base()->XiMatiere()->CreerArticle(m);
    }
    // A study code of 5th form with its headcount.
    uint32_t MEF(const String& ACode, uint32_t AEffectif) {
        TypeMEF m{};
        Base()->XiMEF()->RemplirArticleDefaut(m);
        m.Code = ACode;
        m.Libelle = ACode;
        m.Matricule = ACode;
        m.NumeroNiveau = Base()->XiNiveau()->Niveau5EME();
        m.EffectifMEF = AEffectif;
        return Base()->XiMEF()->CreerArticle(m);
    }
    // A subject taught in a study code, its establishment durations in hours; its own mother,
    // with the study code's headcount so that services linked to it follow the computed one.
    uint32_t MatiereMEF(uint32_t AMatiere, uint32_t AMEF, double AClasse, double ADedoublee,
                        double AReduite) {
        TXiRelationMatiereMEF* t = Base()->XiRelationMatiereMEF();
        TypeRelationMatiereMEF r{};
        t->RemplirArticleDefaut(r);
        r.NumeroMatiere = AMatiere;
        r.NumeroMEF = AMEF;
        r.Effectif = Base()->XiMEF()->GetArticleExistant(AMEF)->Contenu().EffectifMEF;
        r.DureeClasseEtablissement = HeurePrevisionnel * AClasse;
        r.DureeDedoubleeEtablissement = HeurePrevisionnel * ADedoublee;
        r.DureeReduiteEtablissement = HeurePrevisionnel * AReduite;
        const uint32_t n = t->CreerArticle(r);
        r = t->GetArticleExistant(n)->Contenu();
        r.NumeroRelationMere = n;
        t->ModifierArticle(n, r);
        return n;
    }

    // The forecast's rows of every table a change may touch: a refusal leaves their count as it was.
    size_t LignesPrevisionnel() const {
        TBaseXiBrv* b = Base();
        return b->XiServicePrevisionnel()->NombreArticles() +
               b->XiRelationServicesPrevisionnels()->NombreArticles() +
               b->XiStructureClassePrev()->NombreArticles() +
               b->XiRelationStructureServiceClassePrev()->NombreArticles() +
               b->XiRelationServicePrevisionnelMatiereMEF()->NombreArticles() +
               b->XiRelationClassePrevMEF()->NombreArticles() +
               b->XiAlignementPrevisionnel()->NombreArticles() +
               b->XiAlignementMatierePrevisionnel()->NombreArticles() +
               b->XiCoursPrevisionnel()->NombreArticles() + b->XiProfesseurPrevisionnel()->NombreArticles() +
               b->XiRelationProfesseurPrevisionnel()->NombreArticles();
    }

    TypeServicePrevisionnel ServicePrev(uint32_t AService) const {
        TypeServicePrevisionnel s;
        Base()->XiServicePrevisionnel()->LireArticle(AService, s);
        return s;
    }
    // The roots of a forecast class for a subject.
    std::vector<uint32_t> Racines(uint32_t AClasse, uint32_t AMatiere) const {
        std::vector<uint32_t> r;
        TXiServicePrevisionnel* t = Base()->XiServicePrevisionnel();
        for (uint32_t n : t->NumerosServicesPrevDeLaClassePrevFiltres(AClasse, true))
            if (ServicePrev(n).NumeroMatiere == AMatiere) r.push_back(n);
        return r;
    }
    std::vector<uint32_t> Fils(uint32_t AService) const {
        TypeEnsembleCardinal f;
        Base()->XiRelationServicesPrevisionnels()->ServicesFils(AService, false, f);
        f.Remove(AService);
        return f.GetItems();
    }
    // The child of a father carrying that kind of duration; 0 when none.
    uint32_t FilsDuGenre(uint32_t APere, TypeGenreDureePrev AGenre) const {
        for (uint32_t f : Fils(APere))
            if (Base()->XiServicePrevisionnel()->DureeDuGenre(AGenre, f) > 0.0) return f;
        return 0;
    }
    uint32_t StructureDuGenre(uint32_t AService, TypeGenreDureePrev AGenre) const {
        return Base()->XiRelationStructureServiceClassePrev()->StructureDuServicePourGenreDuree(AService,
                                                                                                AGenre);
    }
    uint32_t Alignement(uint32_t AService) const {
        return Base()->XiServicePrevisionnel()->NumeroAlignementPrevDuService(AService);
    }
    std::vector<uint32_t> ProfesseursDe(uint32_t AService) const {
        return Base()->XiProfesseurPrevisionnel()->NumerosProfesseursDeLAlignement(
            ServicePrev(AService).NumeroAlignementMatiere);
    }
};
