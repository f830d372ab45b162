// Forecast services generated from the study codes: a root per subject-MEF link and forecast
// class, reused across the MEF of a class when its teaching figures are the same.

#include "queries/previsions/RequetesPrevisionnels.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/forecast/ServiceServicePrevisionnel.h"
#include "tables/references/TableBrv_Discipline.h"
#include "tables/references/TableBrv_MEF.h"
#include "tables/timetable/TableBrv_ClassePrev.h"
#include "tables/timetable/TableBrv_RelationRelationsMatiereMEF.h"

#include <algorithm>

void TServiceServicePrevisionnel::CreerSelonRelationMatiereMEFPourClassePrev(
    uint32_t ANumeroRelationMatiereMEF, uint32_t ANumeroClassePrev, bool ADesactive, uint32_t& ANumeroCree) {
    TBaseXiBrv* b = Base();
    b->XiClassePrev()->VerifierArticle(ANumeroClassePrev, false);
    b->XiRelationMatiereMEF()->VerifierArticle(ANumeroRelationMatiereMEF, true);
    TypeRelationMatiereMEF r;
    b->XiRelationMatiereMEF()->LireArticle(ANumeroRelationMatiereMEF, r);
    EnTransaction([&] {
        TXiServicePrevisionnel* t = b->XiServicePrevisionnel();
        TypeServicePrevisionnel s{};
        t->RemplirArticleDefaut(s);
        s.NumeroClassePrev = ANumeroClassePrev;
        s.NumeroMatiere = r.NumeroMatiere;
        s.NumeroDiscipline = r.NumeroDiscipline;
        s.ModaliteDElection = r.ModaliteDElection;
        s.NumeroPonderation = r.NumeroPonderation;
        s.DureeClasse = r.DureeClasseEtablissement;
        s.DureeDedoublee =
            r.DureeDedoubleeEtablissement > 0.0 ? r.DureeDedoubleeEtablissement : r.DureeDedoublee;
        s.DureeReduite = r.DureeReduiteEtablissement;
        s.Desactive = ADesactive;
        ANumeroCree = t->CreerArticle(s);
        ModifierPere(ANumeroCree, true, ANumeroCree);
        uint32_t lien = 0;
        Fournisseur<IServiceRelationServicePrevisionnelMatiereMEF>()->Creer(ANumeroCree, ANumeroRelationMatiereMEF,
                                                                      lien);
        if (TXiServicePrevisionnel::EstPereActifAvecDuree(s)) CreerFilsDePere(ANumeroCree, false);
        ModifierEffectif(ANumeroCree, EffectifCalcule);
        if (TXiServicePrevisionnel::EstPereActifAvecDuree(Lire(ANumeroCree)))
            Fournisseur<IServiceStructureClassePrev>()->CreerDeServicePrevPourGenresDuree(ANumeroCree, TousGenres);
    });
}

bool TServiceServicePrevisionnel::EstSimilaire(const TypeRelationMatiereMEF& AR,
                                               const TypeRelationMatiereMEF& AQ) const {
    return AQ.NumeroMatiere == AR.NumeroMatiere &&
           AQ.DureeClasseEtablissement == AR.DureeClasseEtablissement &&
           AQ.DureeDedoubleeEtablissement == AR.DureeDedoubleeEtablissement &&
           AQ.ModaliteDElection == AR.ModaliteDElection && AQ.NumeroPonderation == AR.NumeroPonderation &&
           AQ.NumeroDiscipline == AR.NumeroDiscipline;
}

bool TServiceServicePrevisionnel::RelationCorrespond(uint32_t ARelation, uint32_t AService) {
    TBaseXiBrv* b = Base();
    TypeRelationMatiereMEF r;
    TypeServicePrevisionnel s;
    return b->XiRelationMatiereMEF()->TryLireArticle(ARelation, r) &&
           b->XiServicePrevisionnel()->TryLireArticle(AService, s) && r.NumeroMatiere == s.NumeroMatiere &&
           r.ModaliteDElection == s.ModaliteDElection && r.NumeroPonderation == s.NumeroPonderation &&
           b->XiRelationRelationsMatiereMEF()->NombreRelationsFilles(ARelation) == 0 &&
           s.DureeClasse == r.DureeClasseEtablissement && s.DureeDedoublee == r.DureeDedoubleeEtablissement &&
           s.DureeReduite == r.DureeReduiteEtablissement;
}

void TServiceServicePrevisionnel::AdopterDisciplinePourMEF(uint32_t AService, uint32_t AMEF, bool& ATrouve) {
    TBaseXiBrv* b = Base();
    TXiServicePrevisionnel* t = b->XiServicePrevisionnel();
    const TypeServicePrevisionnel s = Lire(AService);
    std::vector<uint32_t> classes = b->XiRelationClassePrevMEF()->ClassesPrevDuMEF(AMEF);
    std::sort(classes.begin(), classes.end());
    TypeServicePrevisionnel x;
    for (uint32_t classe : classes) {
        for (uint32_t n : t->NumerosServicesPrevDeLaClassePrev(classe)) {
            if (!t->TryLireArticle(n, x) || x.NumeroMatiere != s.NumeroMatiere) continue;
            if (x.NumeroDiscipline != s.NumeroDiscipline) ModifierDiscipline(AService, x.NumeroDiscipline);
            ATrouve = true;
            return;
        }
    }
}

void TServiceServicePrevisionnel::CreerSelonRelationClassePrevMEF(uint32_t ANumeroRelationClassePrevMEF,
                                                                  uint32_t ANumeroRelationMatiereMEF) {
    TBaseXiBrv* b = Base();
    b->XiRelationClassePrevMEF()->VerifierArticle(ANumeroRelationClassePrevMEF, true);
    b->XiRelationMatiereMEF()->VerifierArticle(ANumeroRelationMatiereMEF, true);
    TypeRelationMatiereMEF r;
    b->XiRelationMatiereMEF()->LireArticle(ANumeroRelationMatiereMEF, r);
    TypeRelationClassePrevMEF c;
    b->XiRelationClassePrevMEF()->LireArticle(ANumeroRelationClassePrevMEF, c);
    if (r.Desactivee ||
        b->XiRelationRelationsMatiereMEF()->NombreRelationsFilles(ANumeroRelationMatiereMEF) != 0)
        return;
    // A class already served for this link (the generation asked again, by the same user or a
    // second one) gets nothing more: a second root would not be linked to the link and would count
    // the subject's hours twice in the class's forecast.
    {
        TXiServicePrevisionnel* t = b->XiServicePrevisionnel();
        TypeServicePrevisionnel y;
        for (uint32_t x : b->XiRelationServicePrevisionnelMatiereMEF()->NumerosServicesPrevDeLaRelationMatiereMEF(
                 ANumeroRelationMatiereMEF))
            if (t->TryLireArticle(x, y) && y.NumeroClassePrev == c.NumeroClassePrev) return;
    }
    EnTransaction([&] {
        TXiServicePrevisionnel* t = b->XiServicePrevisionnel();
        TXiRelationServicePrevisionnelMatiereMEF* liens = b->XiRelationServicePrevisionnelMatiereMEF();
        TXiRelationMatiereMEF* relations = b->XiRelationMatiereMEF();
        TRequetesPrevisionnels* requetes = b->RequetesPrevisionnels();
        // Whether the service holds a relation similar to r, for r's MEF or for another one.
        auto similaire = [&](uint32_t AService, bool AMemeMEF) {
            TypeRelationMatiereMEF q;
            for (uint32_t n : liens->NumerosRelationsMatiereMEFDuService(AService))
                if (relations->TryLireArticle(n, q) && EstSimilaire(r, q) &&
                    (q.NumeroMEF == r.NumeroMEF) == AMemeMEF)
                    return true;
            return false;
        };
        uint32_t trouve = 0;
        TypeServicePrevisionnel s;
        for (uint32_t n : t->NumerosServicesPrevDeLaClassePrev(c.NumeroClassePrev)) {
            if (!t->TryLireArticle(n, s) || !s.EstPere || s.NumeroMatiere != r.NumeroMatiere ||
                s.ModaliteDElection != r.ModaliteDElection)
                continue;
            if (!(s.DureeClasse == r.DureeClasseEtablissement &&
                  s.DureeReduite == r.DureeReduiteEtablissement &&
                  s.DureeDedoublee == r.DureeDedoubleeEtablissement &&
                  s.NumeroPonderation == r.NumeroPonderation && s.NumeroDiscipline == r.NumeroDiscipline))
                continue;
            const bool liensOk = b->XiRelationServicesPrevisionnels()->EstPereSansFilsManuel(n)
                                     ? !similaire(n, true) && similaire(n, false)
                                     : similaire(n, true);
            if (!liensOk || !requetes->ServicePrevisionnelAEffectifMEF(n)) continue;
            trouve = n;
            break;
        }
        uint32_t service = trouve;
        if (trouve != 0) {
            ActualisationDuree(trouve, r.DureeClasseEtablissement, r.DureeDedoubleeEtablissement,
                               r.DureeReduiteEtablissement);
            const TypeServicePrevisionnel x = Lire(trouve);
            if (r.ModaliteDElection != x.ModaliteDElection)
                ModifierModaliteDElection(trouve, r.ModaliteDElection);
            if (r.NumeroPonderation != x.NumeroPonderation) ModifierPonderation(trouve, r.NumeroPonderation);
        } else {
            TypeServicePrevisionnel n{};
            t->RemplirArticleDefaut(n);
            n.NumeroClassePrev = c.NumeroClassePrev;
            n.NumeroMatiere = r.NumeroMatiere;
            n.ModaliteDElection = r.ModaliteDElection;
            n.NumeroPonderation = r.NumeroPonderation;
            n.NumeroDiscipline = b->XiDiscipline()->Existe(r.NumeroDiscipline) ? r.NumeroDiscipline : 0;
            n.DureeClasse = r.DureeClasseEtablissement;
            n.DureeDedoublee = r.DureeDedoubleeEtablissement;
            n.DureeReduite = r.DureeReduiteEtablissement;
            n.Effectif = 0;
            n.Desactive = FDesactivationForcee || n.DureeTotale() == 0.0;
            service = t->CreerArticle(n);
            ModifierPere(service, true, service);
            if (TXiServicePrevisionnel::EstPereActifAvecDuree(n)) CreerFilsDePere(service, false);
            if (TXiServicePrevisionnel::EstPereActifAvecDuree(Lire(service)))
                Fournisseur<IServiceStructureClassePrev>()->CreerDeServicePrevPourGenresDuree(service, TousGenres);
        }
        const TypeServicePrevisionnel relu = Lire(service);
        bool dejaServi = false;
        for (uint32_t x : liens->NumerosServicesPrevDeLaRelationMatiereMEF(ANumeroRelationMatiereMEF)) {
            TypeServicePrevisionnel y;
            if (t->TryLireArticle(x, y) && y.NumeroClassePrev == relu.NumeroClassePrev) dejaServi = true;
        }
        if (RelationCorrespond(ANumeroRelationMatiereMEF, service) && !dejaServi) {
            uint32_t lien = 0;
            Fournisseur<IServiceRelationServicePrevisionnelMatiereMEF>()->Creer(service, ANumeroRelationMatiereMEF,
                                                                          lien);
        }
        if (trouve == 0) ModifierEffectif(service, EffectifCalcule);
        if (relu.NumeroDiscipline == 0) {
            bool adoptee = false;
            AdopterDisciplinePourMEF(service, r.NumeroMEF, adoptee);
            for (uint32_t mef : b->XiRelationClassePrevMEF()->MEFsDeLaClassePrev(c.NumeroClassePrev)) {
                if (adoptee) break;
                AdopterDisciplinePourMEF(service, mef, adoptee);
            }
        }
    });
}

void TServiceServicePrevisionnel::CreerDeMEFPourClassePrev(uint32_t ANumeroMEF, uint32_t ANumeroClassePrev) {
    TBaseXiBrv* b = Base();
    b->XiMEF()->VerifierArticle(ANumeroMEF, true);
    b->XiClassePrev()->VerifierArticle(ANumeroClassePrev, true);
    EnTransaction([&] {
        const uint32_t relation =
            b->XiRelationClassePrevMEF()->ChercherRelationClassePrevMEF(ANumeroClassePrev, ANumeroMEF);
        if (relation == 0) return;
        for (uint32_t r : b->XiRelationMatiereMEF()->NumerosRelationsMatiereDuMEF(ANumeroMEF))
            CreerSelonRelationClassePrevMEF(relation, r);
    });
}
