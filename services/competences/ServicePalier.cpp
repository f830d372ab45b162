#include "services/competences/ServicePalier.h"

#include "declarations/assessment/ServicesEvaluation.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/competences/RangsCompetences.h"
#include "services/people/ServicesPersonnes.h"
#include "tables/competences/TableBrv_ElementPilierDeCompetence.h"
#include "tables/competences/TableBrv_InfosBrevetEleve.h"
#include "tables/competences/TableBrv_RelationClassePilierDeCompetence.h"
#include "tables/competences/TableBrv_RelationElevePilierDeCompetence.h"
#include "tables/competences/TableBrv_RelationPalierPilierDeCompetence.h"

TLX_CLASS_IMPL(TServicePalier)

void TServicePalier::DeclarerProxies() {
    TXiPalier* t = Base()->XiPalier();
    const TDeclarationService& d = IServicePalier::Declaration();
    EnregistrerService(d, 10,
                       ParametresArticlesParNom(d,
                                                {{u"ANumeroPalier", t},
                                                 {u"ANumeroPalierA", t},
                                                 {u"ANumeroPalierB", t},
                                                 {u"ATableauPiliersDeCompetence", t},
                                                 {u"ANumeroCree", t}},
                                                {{u"APalier", t}}));
}

void TServicePalier::CreerSurModele(TypePalier& APalier, uint32_t& ANumeroCree) {
    ANumeroCree = Base()->XiPalier()->CreerArticle(APalier);
}

void TServicePalier::Creer(const String& ALibelle, const String& ACode, int32_t AOrdre,
                           const String& AEquivalenceCadreEuropeen, bool ADepuisXML, uint32_t& ANumeroCree) {
    TXiPalier* t = Base()->XiPalier();
    TypePalier r{};
    t->RemplirArticleDefaut(r);
    r.Libelle = ALibelle;
    r.Code = ACode;
    r.Ordre = AOrdre;
    r.EquivalenceCadreEuropeen = AEquivalenceCadreEuropeen;
    r.DepuisXML = ADepuisXML;
    ANumeroCree = t->CreerArticle(r);
}

void TServicePalier::Modifier(uint32_t ANumeroPalier, TypePalier& APalier) {
    TXiPalier* t = Base()->XiPalier();
    EnTransaction([&] {
        TypePalier existant{};
        t->LireArticle(ANumeroPalier, existant);
        TypePalier copie = APalier;
        copie.Ident = existant.Ident;
        // The stage holding the rank asked for takes this one's former rank.
        const uint32_t autre = t->ChercherParOrdre(copie.Ordre);
        if (autre != 0 && autre != ANumeroPalier) EchangerOrdre(ANumeroPalier, autre);
        t->ModifierArticle(ANumeroPalier, copie);
    });
}

template <class F>
void TServicePalier::ModifierChamp(uint32_t ANumero, F&& AChangement) {
    TXiPalier* t = Base()->XiPalier();
    VerifierModificationAutorisee(t, ANumero);
    ModifierLigneLue<TypePalier>(t, ANumero, AChangement);
}

void TServicePalier::ModifierLibelle(uint32_t ANumeroPalier, const String& ALibelle) {
    ModifierChamp(ANumeroPalier, [&](TypePalier& r) { r.Libelle = ALibelle; });
}

void TServicePalier::ModifierCode(uint32_t ANumeroPalier, const String& ACode) {
    ModifierChamp(ANumeroPalier, [&](TypePalier& r) { r.Code = ACode; });
}

void TServicePalier::ModifierEquivalenceCadreEuropeen(uint32_t ANumeroPalier,
                                                      const String& AEquivalenceCadreEuropeen) {
    ModifierChamp(ANumeroPalier,
                  [&](TypePalier& r) { r.EquivalenceCadreEuropeen = AEquivalenceCadreEuropeen; });
}

void TServicePalier::EchangerOrdre(uint32_t ANumeroPalierA, uint32_t ANumeroPalierB) {
    TRangsCompetences::Echanger(*this, Base()->XiPalier(), ANumeroPalierA, ANumeroPalierB, &TypePalier::Ordre,
                                OrdreTemporaire);
}

void TServicePalier::Supprimer(uint32_t ANumeroPalier) {
    TBaseXiBrv* b = Base();
    VerifierSuppressionAutorisee(b->XiPalier(), ANumeroPalier);
    EnTransaction([&] {
        const uint32_t p = ANumeroPalier;
        const std::vector<uint32_t> liens =
            b->XiRelationPalierPilierDeCompetence()->NumerosRelationsDuPalier(p);
        if (!liens.empty()) {
            ComPtr<IServiceRelationPalierPilierDeCompetence> s =
                Fournisseur<IServiceRelationPalierPilierDeCompetence>();
            for (uint32_t l : liens) s->Supprimer(l);
        }
        // What the links' deletions left: the elements of pillars the stage has no link with.
        const std::vector<uint32_t> elements = b->XiElementPilierDeCompetence()->NumerosElementsDuPalier(p);
        if (!elements.empty()) {
            ComPtr<IServiceElementPilierDeCompetence> s = Fournisseur<IServiceElementPilierDeCompetence>();
            for (uint32_t e : elements) s->Supprimer(e);
        }
        SupprimerParLeurService<IServiceRelationClassePilierDeCompetence>(
            *this, b->XiRelationClassePilierDeCompetence()->NumerosRelationsDuPalier(p));
        SupprimerParLeurService<IServiceRelationElevePilierDeCompetence>(
            *this, b->XiRelationElevePilierDeCompetence()->NumerosValidationsDuPalier(p));
        const std::vector<uint32_t> infos = b->XiInfosBrevetEleve()->NumerosInfosDuPalier(p);
        if (!infos.empty()) {
            ComPtr<IServiceInfosBrevetEleve> s = Fournisseur<IServiceInfosBrevetEleve>();
            for (uint32_t i : infos) s->Supprimer(i);
        }
        b->XiPalier()->Supprimer(p);
    });
}

ComPtr<IResultat>
TServicePalier::SupprimerTableauPiliersDeCompetence(std::span<const uint32_t> ATableauPiliersDeCompetence,
                                                    TypeOptionOperationTableau AOption) {
    return TRangsCompetences::SupprimerTableau(*this, Base()->XiPalier(), ATableauPiliersDeCompetence,
                                               AOption, [&](uint32_t n) { Supprimer(n); });
}
