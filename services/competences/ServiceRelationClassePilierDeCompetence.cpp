#include "services/competences/ServiceRelationClassePilierDeCompetence.h"

#include "data/settings/ParametresBrv_Annee.h"
#include "declarations/assessment/ServicesCompetences.h"
#include "queries/competences/RequetesCompetence.h"
#include "queries/competences/RequetesCompetenceEleve.h"
#include "queries/eleves/RequetesEleve.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/competences/EvaluationsCompetences.h"
#include "services/competences/RangsCompetences.h"
#include "services/people/ServicesPersonnes.h"
#include "tables/competences/TableBrv_Palier.h"
#include "tables/competences/TableBrv_RelationClassePilierDeCompetence.h"
#include "tables/competences/TableBrv_RelationElevePilierDeCompetence.h"
#include "tables/competences/TableBrv_RelationEvaluationSousItem.h"
#include "tables/timetable/TableBrv_Classe.h"

TLX_CLASS_IMPL(TServiceRelationClassePilierDeCompetence)

void TServiceRelationClassePilierDeCompetence::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiRelationClassePilierDeCompetence* t = b->XiRelationClassePilierDeCompetence();
    const TDeclarationService& d = IServiceRelationClassePilierDeCompetence::Declaration();
    EnregistrerService(d, 10,
                       ParametresArticlesParNom(d,
                                                {{u"ANumeroRelationClassePilierDeCompetence", t},
                                                 {u"ATableauRelationsClassePilierDeCompetence", t},
                                                 {u"ANumeroCree", t},
                                                 {u"ANumeroClasse", b->XiClasse()},
                                                 {u"ANumeroPilierDeCompetence", b->XiPilierDeCompetence()},
                                                 {u"ANumeroPalier", b->XiPalier()}},
                                                {}));
}

std::vector<uint32_t> TServiceRelationClassePilierDeCompetence::ElevesDeLaClasse(uint32_t AClasse) const {
    const TParametresAnnee* annee = Base()->ParametresAnnee();
    return Base()
        ->RequetesEleve()
        ->ElevesDeLaClasse(AClasse, false, annee->PremiereDate(), annee->DerniereDate())
        .GetItems();
}

void TServiceRelationClassePilierDeCompetence::Creer(uint32_t ANumeroClasse,
                                                     uint32_t ANumeroPilierDeCompetence,
                                                     uint32_t ANumeroPalier, uint32_t& ANumeroCree) {
    TBaseXiBrv* b = Base();
    b->XiClasse()->VerifierArticle(ANumeroClasse, false);
    b->XiPilierDeCompetence()->VerifierArticle(ANumeroPilierDeCompetence, false);
    b->XiPalier()->VerifierArticle(ANumeroPalier, false);
    EnTransaction([&] {
        TXiRelationClassePilierDeCompetence* t = b->XiRelationClassePilierDeCompetence();
        TypeRelationClassePilierDeCompetence r{};
        t->RemplirArticleDefaut(r);
        r.NumeroClasse = ANumeroClasse;
        r.NumeroPilierDeCompetence = ANumeroPilierDeCompetence;
        r.NumeroPalier = ANumeroPalier;
        ANumeroCree = t->CreerArticle(r);
        TXiRelationElevePilierDeCompetence* validations = b->XiRelationElevePilierDeCompetence();
        ComPtr<IServiceRelationElevePilierDeCompetence> s;
        for (uint32_t eleve : ElevesDeLaClasse(ANumeroClasse))
            for (uint32_t service :
                 b->RequetesCompetenceEleve()->ServicesDuPilierPourLEleve(ANumeroPilierDeCompetence, eleve)) {
                if (validations->ChercherValidation(eleve, ANumeroPilierDeCompetence, ANumeroPalier,
                                                    service) != 0)
                    continue;
                if (!s) s = Fournisseur<IServiceRelationElevePilierDeCompetence>();
                uint32_t cree = 0;
                s->Creer(eleve, ANumeroPilierDeCompetence, ANumeroPalier, service, cree);
            }
    });
}

void TServiceRelationClassePilierDeCompetence::Supprimer(uint32_t ANumeroRelationClassePilierDeCompetence) {
    TBaseXiBrv* b = Base();
    TXiRelationClassePilierDeCompetence* t = b->XiRelationClassePilierDeCompetence();
    EnTransaction([&] {
        TypeRelationClassePilierDeCompetence r{};
        t->LireArticle(ANumeroRelationClassePilierDeCompetence, r);
        const uint32_t classe = r.NumeroClasse, pilier = r.NumeroPilierDeCompetence, palier = r.NumeroPalier;
        std::vector<uint32_t> validations;
        // A pupil who also belongs, this year, to another class working on the pillar at the
        // stage (he changed class) keeps his validations there.
        for (uint32_t eleve : ElevesDeLaClasse(classe))
            if (!b->RequetesCompetence()->EleveDUneAutreClasseDuPilier(eleve, classe, pilier, palier))
                for (uint32_t v :
                     b->XiRelationElevePilierDeCompetence()->NumerosValidationsDEleveParPilierEtPalier(
                         eleve, pilier, palier))
                    validations.push_back(v);
        SupprimerParLeurService<IServiceRelationElevePilierDeCompetence>(*this, validations);
        // The class's evaluations of the pillar at the stage, then the past evaluations its
        // pupils have results on.
        TEvaluationsCompetences::SupprimerLiensEvaluation(
            *this, b->XiRelationEvaluationSousItem()->NumerosRelationsDeClassePilierEtPalier(classe, pilier,
                                                                                             palier));
        TEvaluationsCompetences::SupprimerEvaluationsHistoriquesDeLaClasse(*this, classe, pilier, palier);
        t->Supprimer(ANumeroRelationClassePilierDeCompetence);
    });
}

ComPtr<IResultat> TServiceRelationClassePilierDeCompetence::SupprimerTableau(
    std::span<const uint32_t> ATableauRelationsClassePilierDeCompetence, TypeOptionOperationTableau AOption) {
    return TRangsCompetences::SupprimerTableau(*this, Base()->XiRelationClassePilierDeCompetence(),
                                               ATableauRelationsClassePilierDeCompetence, AOption,
                                               [&](uint32_t n) { Supprimer(n); });
}
