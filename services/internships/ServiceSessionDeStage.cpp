#include "services/internships/ServiceSessionDeStage.h"

#include "data/settings/ParametresBrv_Annee.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/people/ServicesPersonnes.h"
#include "tables/common/ExceptionsServices.h"
#include "tables/internships/TableBrv_DatesSession.h"
#include "tables/internships/TableBrv_TypeDeStage.h"

TLX_CLASS_IMPL(TServiceSessionDeStage)

void TServiceSessionDeStage::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiSessionDeStage* t = b->XiSessionDeStage();
    const TDeclarationService& d = IServiceSessionDeStage::Declaration();
    EnregistrerService(d, 10,
                       ParametresArticlesParNom(d,
                                                {{u"ANumeroSessionDeStage", t},
                                                 {u"ATableauSessionsDeStage", t},
                                                 {u"ANumeroCree", t},
                                                 {u"ANumeroTypeDeStage", b->XiTypeDeStage()}},
                                                {{u"ASessionDeStage", t}}));
}

void TServiceSessionDeStage::CreerSurModele(TypeSessionDeStage& ASessionDeStage, uint32_t& ANumeroCree) {
    ANumeroCree = Base()->XiSessionDeStage()->CreerArticle(ASessionDeStage);
}

void TServiceSessionDeStage::Creer(const String& ALibelle, uint32_t& ANumeroCree) {
    TypeSessionDeStage s{};
    Base()->XiSessionDeStage()->RemplirArticleDefaut(s);
    s.Libelle = ALibelle;
    CreerSurModele(s, ANumeroCree);
}

void TServiceSessionDeStage::ModifierLibelle(uint32_t ANumeroSessionDeStage, const String& ALibelle) {
    ModifierLigneLue<TypeSessionDeStage>(Base()->XiSessionDeStage(), ANumeroSessionDeStage,
                                         [&](TypeSessionDeStage& s) { s.Libelle = ALibelle; });
}

void TServiceSessionDeStage::ModifierTypeDeStage(uint32_t ANumeroSessionDeStage,
                                                 uint32_t ANumeroTypeDeStage) {
    TXiSessionDeStage* t = Base()->XiSessionDeStage();
    VerifierModificationAutorisee(t, ANumeroSessionDeStage);
    VerifierReferenceObligatoire(Base()->XiTypeDeStage(), ANumeroTypeDeStage);
    ModifierLigneLue<TypeSessionDeStage>(
        t, ANumeroSessionDeStage, [&](TypeSessionDeStage& s) { s.NumeroTypeDeStage = ANumeroTypeDeStage; });
}

void TServiceSessionDeStage::ModifierDates(uint32_t ANumeroSessionDeStage,
                                           const TIntervalDatetimeDynArray& ADates) {
    TBaseXiBrv* b = Base();
    VerifierModificationAutorisee(b->XiSessionDeStage(), ANumeroSessionDeStage);
    b->XiSessionDeStage()->VerifierArticle(ANumeroSessionDeStage, false);
    for (const TypeIntervalDateTime& i : ADates)
        if (i.DateFin < i.DateDebut)
            throw EArgumentInvalide(u"La date de fin ne peut être anterieure à la date de début");
    TXiDatesSession* dates = b->XiDatesSession();
    EnTransaction([&] {
        // A range that reaches into the year from before it is one of this year's.
        const TDateTime debutAnnee = b->ParametresAnnee()->PremiereDate();
        for (uint32_t n : dates->DatesDeLaSession(ANumeroSessionDeStage)) {
            TypeDatesSession plage;
            dates->LireArticle(n, plage);
            if (plage.DateFin >= debutAnnee) dates->Supprimer(n);
        }
        for (const TypeIntervalDateTime& i : ADates) {
            TypeDatesSession plage{};
            dates->RemplirArticleDefaut(plage);
            plage.NumeroSession = ANumeroSessionDeStage;
            plage.DateDebut = i.DateDebut;
            plage.DateFin = i.DateFin;
            dates->CreerArticle(plage);
        }
    });
}

void TServiceSessionDeStage::Supprimer(uint32_t ANumeroSessionDeStage) {
    TBaseXiBrv* b = Base();
    b->XiSessionDeStage()->VerifierArticle(ANumeroSessionDeStage, false);
    EnTransaction([&] {
        for (uint32_t n : b->XiDatesSession()->DatesDeLaSession(ANumeroSessionDeStage))
            b->XiDatesSession()->Supprimer(n);
        const std::vector<uint32_t> stages = b->XiStage()->StagesDeLaSession(ANumeroSessionDeStage);
        if (!stages.empty())
            Fournisseur<IServiceStage>()->EnleverSessionDeTableauStages(stages, OOT_AnnulerSiErreur);
        SupprimerParLeurService<IServiceRelationSessionDeStageRessource>(
            *this, b->XiRelationSessionDeStageRessource()->RelationsDeLaSession(ANumeroSessionDeStage));
        b->XiSessionDeStage()->Supprimer(ANumeroSessionDeStage);
    });
}

ComPtr<IResultat> TServiceSessionDeStage::SupprimerTableau(std::span<const uint32_t> ATableauSessionsDeStage,
                                                           TypeOptionOperationTableau AOption) {
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(Base()->XiSessionDeStage(), true, ATableauSessionsDeStage, AOption,
                            CT_ToutesExceptions, [&](uint32_t n) { Supprimer(n); });
    });
    return r;
}
