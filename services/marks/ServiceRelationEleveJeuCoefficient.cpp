#include "services/marks/ServiceRelationEleveJeuCoefficient.h"

#include "queries/eleves/RequetesEleve.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/people/ServicesPersonnes.h"
#include "tables/marks/TableBrv_JeuCoefficient.h"
#include "tables/marks/TableBrv_PeriodeNotation.h"
#include "tables/marks/TableBrv_RelationEleveJeuCoefficient.h"
#include "tables/people/TableBrv_Eleve.h"

TLX_CLASS_IMPL(TServiceRelationEleveJeuCoefficient)

void TServiceRelationEleveJeuCoefficient::DeclarerProxies() {
    const TDeclarationService& d = IServiceRelationEleveJeuCoefficient::Declaration();
    TBaseXiBrv* b = Base();
    TXiRelationEleveJeuCoefficient* t = b->XiRelationEleveJeuCoefficient();
    EnregistrerService(d, 10,
                       ParametresArticlesParNom(d,
                                                {{u"ANumeroRelationEleveJeuCoefficient", t},
                                                 {u"ATableauRelationsEleveJeuCoefficient", t},
                                                 {u"ANumeroCree", t},
                                                 {u"ANumeroEleve", b->XiEleve()},
                                                 {u"ATableauEleves", b->XiEleve()},
                                                 {u"ANumeroJeuCoefficient", b->XiJeuCoefficient()},
                                                 {u"ANumeroPeriodeNotation", b->XiPeriodeNotation()}},
                                                {{u"ARelationEleveJeuCoefficient", t}}));
}

void TServiceRelationEleveJeuCoefficient::Creer(uint32_t ANumeroEleve, uint32_t ANumeroJeuCoefficient,
                                                uint32_t ANumeroPeriodeNotation, uint32_t& ANumeroCree) {
    TBaseXiBrv* b = Base();
    VerifierReferenceObligatoire(b->XiEleve(), ANumeroEleve);
    VerifierReferenceObligatoire(b->XiJeuCoefficient(), ANumeroJeuCoefficient);
    VerifierReferenceObligatoire(b->XiPeriodeNotation(), ANumeroPeriodeNotation);
    TypeRelationEleveJeuCoefficient r{};
    b->XiRelationEleveJeuCoefficient()->RemplirArticleDefaut(r);
    r.NumeroEleve = ANumeroEleve;
    r.NumeroJeuCoefficient = ANumeroJeuCoefficient;
    r.NumeroPeriodeNotation = ANumeroPeriodeNotation;
    ANumeroCree = b->XiRelationEleveJeuCoefficient()->CreerArticle(r);
}

void TServiceRelationEleveJeuCoefficient::Modifier(uint32_t ANumeroRelationEleveJeuCoefficient,
                                                   TypeRelationEleveJeuCoefficient& ARelationEleveJeuCoefficient) {
    TXiRelationEleveJeuCoefficient* t = Base()->XiRelationEleveJeuCoefficient();
    TypeRelationEleveJeuCoefficient stocke{};
    t->LireArticle(ANumeroRelationEleveJeuCoefficient, stocke);
    ARelationEleveJeuCoefficient.Ident = stocke.Ident;
    t->ModifierArticle(ANumeroRelationEleveJeuCoefficient, ARelationEleveJeuCoefficient);
}

void TServiceRelationEleveJeuCoefficient::ModifierJeuCoefficientEleve(uint32_t ANumeroEleve,
                                                                      uint32_t ANumeroJeuCoefficient,
                                                                      uint32_t ANumeroPeriodeNotation) {
    TXiRelationEleveJeuCoefficient* t = Base()->XiRelationEleveJeuCoefficient();
    EnTransaction([&] {
        const uint32_t lien = t->NumeroDeRelation(ANumeroEleve, ANumeroPeriodeNotation);
        if (lien == 0) {
            uint32_t cree = 0;
            Creer(ANumeroEleve, ANumeroJeuCoefficient, ANumeroPeriodeNotation, cree);
        } else if (ANumeroJeuCoefficient == 0) {
            Supprimer(lien);
        } else {
            VerifierReferenceObligatoire(Base()->XiJeuCoefficient(), ANumeroJeuCoefficient);
            TypeRelationEleveJeuCoefficient r{};
            t->LireArticle(lien, r);
            r.NumeroJeuCoefficient = ANumeroJeuCoefficient;
            Modifier(lien, r);
        }
    });
}

ComPtr<IResultat> TServiceRelationEleveJeuCoefficient::ModifierJeuCoefficientTableauEleves(
    std::span<const uint32_t> ATableauEleves, uint32_t ANumeroJeuCoefficient, uint32_t ANumeroPeriodeNotation,
    TypeOptionOperationTableau AOption) {
    if (AOption > OOT_ContinuerSiErreurRetourSucces) LeverContexteIncorrect();
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(Base()->XiEleve(), false, ATableauEleves, AOption, CT_ToutesExceptions,
                            [&](uint32_t e) { ModifierJeuCoefficientEleve(e, ANumeroJeuCoefficient, ANumeroPeriodeNotation); });
    });
    return r;
}

void TServiceRelationEleveJeuCoefficient::SwitcherJeuCoefficientEleve(uint32_t ANumeroEleve,
                                                                      uint32_t ANumeroPeriodeNotation) {
    TBaseXiBrv* b = Base();
    VerifierReferenceObligatoire(b->XiEleve(), ANumeroEleve);
    VerifierReferenceObligatoire(b->XiPeriodeNotation(), ANumeroPeriodeNotation);
    const uint32_t classe = b->RequetesEleve()->DerniereClasseDeLEleveSurLAnnee(ANumeroEleve);
    const std::vector<uint32_t> jeux = b->XiJeuCoefficient()->JeuxDeLaClassePourPeriode(classe, ANumeroPeriodeNotation);
    if (jeux.size() >= 2) return;
    if (b->XiRelationEleveJeuCoefficient()->NumeroDeRelation(ANumeroEleve, ANumeroPeriodeNotation) != 0)
        ModifierJeuCoefficientEleve(ANumeroEleve, 0, ANumeroPeriodeNotation);
    else if (!jeux.empty())
        ModifierJeuCoefficientEleve(ANumeroEleve, jeux.front(), ANumeroPeriodeNotation);
    // Without a link and without a set of the class there is nothing to give.
}

void TServiceRelationEleveJeuCoefficient::Supprimer(uint32_t ANumeroRelationEleveJeuCoefficient) {
    TXiRelationEleveJeuCoefficient* t = Base()->XiRelationEleveJeuCoefficient();
    VerifierReferenceObligatoire(t, ANumeroRelationEleveJeuCoefficient);
    t->Supprimer(ANumeroRelationEleveJeuCoefficient);
}

ComPtr<IResultat> TServiceRelationEleveJeuCoefficient::SupprimerTableau(
    std::span<const uint32_t> ATableauRelationsEleveJeuCoefficient, TypeOptionOperationTableau AOption) {
    if (AOption > OOT_ContinuerSiErreurRetourSucces) LeverContexteIncorrect();
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(Base()->XiRelationEleveJeuCoefficient(), true, ATableauRelationsEleveJeuCoefficient,
                            AOption, CT_ToutesExceptions, [&](uint32_t n) { Supprimer(n); });
    });
    return r;
}
