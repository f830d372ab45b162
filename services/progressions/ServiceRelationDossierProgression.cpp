#include "services/progressions/ServiceRelationDossierProgression.h"

#include "queries/schema/BaseXiBrv.h"
#include "services/people/ServicesPersonnes.h"
#include "services/progressions/DroitProgression.h"
#include "services/progressions/OrdresFreres.h"
#include "tables/homework/TableBrv_DossierProgression.h"
#include "tables/homework/TableBrv_RelationDossierProgression.h"

TLX_CLASS_IMPL(TServiceRelationDossierProgression)

void TServiceRelationDossierProgression::DeclarerProxies() {
    const TDeclarationService& d = IServiceRelationDossierProgression::Declaration();
    TBaseXiBrv* b = Base();
    TXiRelationDossierProgression* t = b->XiRelationDossierProgression();
    TXiDossierProgression* dossiers = b->XiDossierProgression();
    EnregistrerService(d, 10,
                       ParametresArticlesParNom(d,
                                                {{u"ANumeroPere", dossiers},
                                                 {u"ANumeroFils", dossiers},
                                                 {u"ANouveauNumeroPere", dossiers},
                                                 {u"ANumeroCree", t},
                                                 {u"ANumeroRelationDossierProgression", t},
                                                 {u"ANumeroRelationSource", t},
                                                 {u"ANumeroRelationTarget", t},
                                                 {u"ATableauRelationsDossierProgression", t}},
                                                {}));
}

void TServiceRelationDossierProgression::EcrireOrdre(uint32_t ARelation, int32_t AOrdre) {
    ModifierLigneLue<TypeRelationDossierProgression>(Base()->XiRelationDossierProgression(), ARelation,
                                                     [&](TypeRelationDossierProgression& r) { r.Ordre = AOrdre; });
}

void TServiceRelationDossierProgression::FermerTrou(uint32_t APere, int32_t AOrdre) {
    TXiRelationDossierProgression* t = Base()->XiRelationDossierProgression();
    for (uint32_t r : t->RelationsDuPereDepuisOrdre(APere, AOrdre)) EcrireOrdre(r, t->OrdreDeRelation(r) - 1);
}

void TServiceRelationDossierProgression::Creer(uint32_t ANumeroPere, uint32_t ANumeroFils, uint32_t& ANumeroCree) {
    TBaseXiBrv* b = Base();
    TXiRelationDossierProgression* t = b->XiRelationDossierProgression();
    b->XiDossierProgression()->VerifierArticle(ANumeroPere, false);
    b->XiDossierProgression()->VerifierArticle(ANumeroFils, false);
    TDroitProgression::VerifierDossier(b, ANumeroPere);
    // The son leaves its place in its own progression's tree: a folder of a progression the
    // connection may not write is not taken into another tree.
    TDroitProgression::VerifierDossier(b, ANumeroFils);
    // A father under his own son would close a cycle that the recursive copy and deletion loop on.
    if (ANumeroPere == ANumeroFils || t->EstDescendantDe(ANumeroPere, ANumeroFils)) LeverContexteIncorrect();
    TypeRelationDossierProgression r{};
    t->RemplirArticleDefaut(r);
    r.NumeroPere = ANumeroPere;
    r.NumeroFils = ANumeroFils;
    r.Ordre = t->DernierOrdreDesFils(ANumeroPere) + 1;
    ANumeroCree = t->CreerArticle(r);
}

void TServiceRelationDossierProgression::ModifierOrdre(uint32_t ANumeroRelationDossierProgression, int32_t AOrdre,
                                                       bool AGestionContinuiteOrdre) {
    TBaseXiBrv* b = Base();
    TXiRelationDossierProgression* t = b->XiRelationDossierProgression();
    VerifierModificationAutorisee(t, ANumeroRelationDossierProgression);
    const uint32_t pere = t->PereDeRelation(ANumeroRelationDossierProgression);
    TDroitProgression::VerifierDossier(b, pere);
    if (t->OrdreDeRelation(ANumeroRelationDossierProgression) == AOrdre) return;
    EnTransaction([&] {
        if (!AGestionContinuiteOrdre) {
            TOrdresFreres::VerifierOrdre(AOrdre);
            EcrireOrdre(ANumeroRelationDossierProgression, AOrdre);
            return;
        }
        TOrdresFreres::Renumeroter(
            t->RelationsDuPere(pere), ANumeroRelationDossierProgression, AOrdre,
            [&](uint32_t r) { return t->OrdreDeRelation(r); }, [&](uint32_t r, int32_t k) { EcrireOrdre(r, k); });
    });
}

void TServiceRelationDossierProgression::ChangerNumeroPere(uint32_t ANumeroRelationDossierProgression,
                                                           uint32_t ANouveauNumeroPere) {
    TBaseXiBrv* b = Base();
    TXiRelationDossierProgression* t = b->XiRelationDossierProgression();
    VerifierModificationAutorisee(t, ANumeroRelationDossierProgression);
    b->XiDossierProgression()->VerifierArticle(ANouveauNumeroPere, false);
    TypeRelationDossierProgression r{};
    t->LireArticle(ANumeroRelationDossierProgression, r);
    TDroitProgression::VerifierDossier(b, r.NumeroPere);
    TDroitProgression::VerifierDossier(b, ANouveauNumeroPere);
    if (r.NumeroPere == ANouveauNumeroPere || ANouveauNumeroPere == r.NumeroFils ||
        t->EstDescendantDe(ANouveauNumeroPere, r.NumeroFils))
        return;
    EnTransaction([&] {
        const uint32_t ancien = r.NumeroPere;
        const int32_t ordre = r.Ordre;
        r.NumeroPere = ANouveauNumeroPere;
        r.Ordre = t->DernierOrdreDesFils(ANouveauNumeroPere) + 1;
        t->ModifierArticle(ANumeroRelationDossierProgression, r);
        FermerTrou(ancien, ordre);
    });
}

void TServiceRelationDossierProgression::EchangerOrdre(uint32_t ANumeroRelationSource,
                                                       uint32_t ANumeroRelationTarget) {
    TBaseXiBrv* b = Base();
    TXiRelationDossierProgression* t = b->XiRelationDossierProgression();
    VerifierModificationAutorisee(t, ANumeroRelationSource);
    VerifierModificationAutorisee(t, ANumeroRelationTarget);
    TypeRelationDossierProgression source{}, cible{};
    t->LireArticle(ANumeroRelationSource, source);
    t->LireArticle(ANumeroRelationTarget, cible);
    TDroitProgression::VerifierDossier(b, source.NumeroPere);
    if (source.NumeroPere != cible.NumeroPere || ANumeroRelationSource == ANumeroRelationTarget) return;
    EnTransaction([&] {
        EcrireOrdre(ANumeroRelationSource, cible.Ordre);
        EcrireOrdre(ANumeroRelationTarget, source.Ordre);
    });
}

void TServiceRelationDossierProgression::Supprimer(uint32_t ANumeroRelationDossierProgression) {
    TBaseXiBrv* b = Base();
    TXiRelationDossierProgression* t = b->XiRelationDossierProgression();
    VerifierSuppressionAutorisee(t, ANumeroRelationDossierProgression);
    TypeRelationDossierProgression r{};
    t->LireArticle(ANumeroRelationDossierProgression, r);
    TDroitProgression::VerifierDossier(b, r.NumeroPere);
    EnTransaction([&] {
        t->Supprimer(ANumeroRelationDossierProgression);
        FermerTrou(r.NumeroPere, r.Ordre);
    });
}

ComPtr<IResultat> TServiceRelationDossierProgression::SupprimerTableau(
    std::span<const uint32_t> ATableauRelationsDossierProgression, TypeOptionOperationTableau AOption) {
    return ExecuterTableauParElement(Base()->XiRelationDossierProgression(), true,
                                     ATableauRelationsDossierProgression, AOption, CT_ToutesExceptions,
                                     [&](uint32_t n) { Supprimer(n); });
}
