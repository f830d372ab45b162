#include "services/competences/ServiceElementPilierDeCompetence.h"

#include "queries/schema/BaseXiBrv.h"
#include "services/competences/EvaluationsCompetences.h"
#include "services/competences/RangsCompetences.h"
#include "services/people/ServicesPersonnes.h"
#include "tables/competences/TableBrv_ElementPilierDeCompetence.h"
#include "tables/competences/TableBrv_Palier.h"
#include "tables/competences/TableBrv_RelationEleveElementPilier.h"
#include "tables/pedagogy/TableBrv_PilierDeCompetence.h"

TLX_CLASS_IMPL(TServiceElementPilierDeCompetence)

void TServiceElementPilierDeCompetence::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiElementPilierDeCompetence* t = b->XiElementPilierDeCompetence();
    const TDeclarationService& d = IServiceElementPilierDeCompetence::Declaration();
    EnregistrerService(d, 10,
                       ParametresArticlesParNom(d,
                                                {{u"ANumeroElementPilierDeCompetence", t},
                                                 {u"ANumeroElementPilierA", t},
                                                 {u"ANumeroElementPilierB", t},
                                                 {u"ATableauElementsPilierDeCompetence", t},
                                                 {u"ANumeroCree", t},
                                                 {u"ANumeroPilierDeCompetence", b->XiPilierDeCompetence()},
                                                 {u"ANumeroPalier", b->XiPalier()}},
                                                {{u"AElementPilierDeCompetence", t}}));
}

void TServiceElementPilierDeCompetence::CreerSurModele(
    TypeElementPilierDeCompetence& AElementPilierDeCompetence, uint32_t& ANumeroCree) {
    ANumeroCree = Base()->XiElementPilierDeCompetence()->CreerArticle(AElementPilierDeCompetence);
}

void TServiceElementPilierDeCompetence::Creer(uint32_t ANumeroPilierDeCompetence, uint32_t ANumeroPalier,
                                              int32_t AOrdre, const String& ALibelle,
                                              const String& ACodeReference, bool ADepuisXML,
                                              uint32_t& ANumeroCree) {
    TXiElementPilierDeCompetence* t = Base()->XiElementPilierDeCompetence();
    TypeElementPilierDeCompetence r{};
    t->RemplirArticleDefaut(r);
    r.NumeroPilierDeCompetence = ANumeroPilierDeCompetence;
    r.NumeroPalier = ANumeroPalier;
    r.Ordre = AOrdre;
    r.Libelle = ALibelle;
    r.CodeReference = ACodeReference;
    r.DepuisXML = ADepuisXML;
    ANumeroCree = t->CreerArticle(r);
}

template <class F>
void TServiceElementPilierDeCompetence::ModifierChamp(uint32_t ANumero, F&& AChangement) {
    TXiElementPilierDeCompetence* t = Base()->XiElementPilierDeCompetence();
    VerifierModificationAutorisee(t, ANumero);
    ModifierLigneLue<TypeElementPilierDeCompetence>(t, ANumero, AChangement);
}

void TServiceElementPilierDeCompetence::ModifierCode(uint32_t ANumeroElementPilierDeCompetence,
                                                     const String& ACode) {
    ModifierChamp(ANumeroElementPilierDeCompetence,
                  [&](TypeElementPilierDeCompetence& r) { r.CodeReference = ACode; });
}

void TServiceElementPilierDeCompetence::ModifierPalier(uint32_t ANumeroElementPilierDeCompetence,
                                                       uint32_t ANumeroPalier) {
    Base()->XiPalier()->VerifierArticle(ANumeroPalier, false);
    ModifierChamp(ANumeroElementPilierDeCompetence,
                  [&](TypeElementPilierDeCompetence& r) { r.NumeroPalier = ANumeroPalier; });
}

void TServiceElementPilierDeCompetence::ModifierLibelle(uint32_t ANumeroElementPilierDeCompetence,
                                                        const String& ALibelle) {
    ModifierChamp(ANumeroElementPilierDeCompetence,
                  [&](TypeElementPilierDeCompetence& r) { r.Libelle = ALibelle; });
}

void TServiceElementPilierDeCompetence::EchangerOrdre(uint32_t ANumeroElementPilierA,
                                                      uint32_t ANumeroElementPilierB) {
    TRangsCompetences::Echanger(*this, Base()->XiElementPilierDeCompetence(), ANumeroElementPilierA,
                                ANumeroElementPilierB, &TypeElementPilierDeCompetence::Ordre, -1);
}

void TServiceElementPilierDeCompetence::Supprimer(uint32_t ANumeroElementPilierDeCompetence) {
    TBaseXiBrv* b = Base();
    TXiElementPilierDeCompetence* t = b->XiElementPilierDeCompetence();
    VerifierSuppressionAutorisee(t, ANumeroElementPilierDeCompetence);
    EnTransaction([&] {
        const uint32_t e = ANumeroElementPilierDeCompetence;
        SupprimerParLeurService<IServiceCompetence>(*this,
                                                    b->XiCompetence()->NumerosCompetencesDeLElement(e));
        TEvaluationsCompetences::SupprimerValidationsElements(
            *this, b->XiRelationEleveElementPilier()->NumerosResultatsDeLElement(e), OOT_AnnulerSiErreur);
        TypeElementPilierDeCompetence r{};
        t->LireArticle(e, r);
        t->Supprimer(e);
        TRangsCompetences::Renumeroter(
            t, t->NumerosElementsDePilierEtPalier(r.NumeroPilierDeCompetence, r.NumeroPalier),
            &TypeElementPilierDeCompetence::Ordre);
    });
}

ComPtr<IResultat> TServiceElementPilierDeCompetence::SupprimerTableau(
    std::span<const uint32_t> ATableauElementsPilierDeCompetence, TypeOptionOperationTableau AOption) {
    return TRangsCompetences::SupprimerTableau(*this, Base()->XiElementPilierDeCompetence(),
                                               ATableauElementsPilierDeCompetence, AOption,
                                               [&](uint32_t n) { Supprimer(n); });
}
