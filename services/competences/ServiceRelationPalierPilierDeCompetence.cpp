#include "services/competences/ServiceRelationPalierPilierDeCompetence.h"

#include "declarations/assessment/ServicesEvaluation.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/competences/RangsCompetences.h"
#include "services/people/ServicesPersonnes.h"
#include "storedtables/conversion/ImportateurCompetences.h"
#include "tables/competences/TableBrv_ElementPilierDeCompetence.h"
#include "tables/competences/TableBrv_RelationClassePilierDeCompetence.h"
#include "tables/competences/TableBrv_SousItem.h"

#include <limits>

TLX_CLASS_IMPL(TServiceRelationPalierPilierDeCompetence)

void TServiceRelationPalierPilierDeCompetence::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiRelationPalierPilierDeCompetence* t = b->XiRelationPalierPilierDeCompetence();
    const TDeclarationService& d = IServiceRelationPalierPilierDeCompetence::Declaration();
    EnregistrerService(d, 10,
                       ParametresArticlesParNom(d,
                                                {{u"ANumeroRelationPalierPilierDeCompetence", t},
                                                 {u"ANumeroRelationA", t},
                                                 {u"ANumeroRelationB", t},
                                                 {u"ANumeroCree", t},
                                                 {u"ANumeroPalier", b->XiPalier()},
                                                 {u"ANumeroPilierDeCompetence", b->XiPilierDeCompetence()}},
                                                {{u"ARelationPalierPilierDeCompetence", t}}));
}

void TServiceRelationPalierPilierDeCompetence::Creer(uint32_t ANumeroPalier,
                                                     uint32_t ANumeroPilierDeCompetence, bool ALectureSeule,
                                                     bool AAvecSousItems, bool AAvecValidationDomaine,
                                                     const String& AReferenceBO, bool ADepuisXML,
                                                     const String& AIdLPC, const String& ACodeNOTANET,
                                                     int32_t AOrdreDansPalier, uint32_t& ANumeroCree) {
    TXiRelationPalierPilierDeCompetence* t = Base()->XiRelationPalierPilierDeCompetence();
    TypeRelationPalierPilierDeCompetence r{};
    t->RemplirArticleDefaut(r);
    r.NumeroPalier = ANumeroPalier;
    r.NumeroPilierDeCompetence = ANumeroPilierDeCompetence;
    r.LectureSeule = ALectureSeule;
    r.AvecSousItems = AAvecSousItems;
    r.AvecValidationDomaine = AAvecValidationDomaine;
    r.ReferenceBO = AReferenceBO;
    r.DepuisXML = ADepuisXML;
    r.IdLPC = AIdLPC;
    r.CodeNOTANET = ACodeNOTANET;
    r.OrdreDansPalier = AOrdreDansPalier;
    ANumeroCree = t->CreerArticle(r);
}

template <class F>
void TServiceRelationPalierPilierDeCompetence::ModifierChamp(uint32_t ANumero, F&& AChangement) {
    TXiRelationPalierPilierDeCompetence* t = Base()->XiRelationPalierPilierDeCompetence();
    VerifierModificationAutorisee(t, ANumero);
    ModifierLigneLue<TypeRelationPalierPilierDeCompetence>(t, ANumero, AChangement);
}

void TServiceRelationPalierPilierDeCompetence::ModifierAvecSousItems(
    uint32_t ANumeroRelationPalierPilierDeCompetence, bool AAvecSousItems) {
    TBaseXiBrv* b = Base();
    EnTransaction([&] {
        const uint32_t n = ANumeroRelationPalierPilierDeCompetence;
        VerifierModificationAutorisee(b->XiRelationPalierPilierDeCompetence(), n);
        TypeRelationPalierPilierDeCompetence r{};
        b->XiRelationPalierPilierDeCompetence()->LireArticle(n, r);
        if (!AAvecSousItems) {
            const std::vector<uint32_t> sousItems =
                b->XiSousItem()->NumerosSousItemsDePilierEtPalier(r.NumeroPilierDeCompetence, r.NumeroPalier);
            if (!sousItems.empty()) {
                ComPtr<IServiceSousItem> s = Fournisseur<IServiceSousItem>();
                for (uint32_t si : sousItems) s->Supprimer(si);
            }
        }
        r.AvecSousItems = AAvecSousItems;
        b->XiRelationPalierPilierDeCompetence()->ModifierArticle(n, r);
    });
}

void TServiceRelationPalierPilierDeCompetence::ModifierAvecValidationDomaine(
    uint32_t ANumeroRelationPalierPilierDeCompetence, bool AAvecValidationDomaine) {
    ModifierChamp(ANumeroRelationPalierPilierDeCompetence, [&](TypeRelationPalierPilierDeCompetence& r) {
        r.AvecValidationDomaine = AAvecValidationDomaine;
    });
}

void TServiceRelationPalierPilierDeCompetence::ModifierLectureSeule(
    uint32_t ANumeroRelationPalierPilierDeCompetence, bool ALectureSeule) {
    ModifierChamp(ANumeroRelationPalierPilierDeCompetence,
                  [&](TypeRelationPalierPilierDeCompetence& r) { r.LectureSeule = ALectureSeule; });
}

void TServiceRelationPalierPilierDeCompetence::EchangerOrdreDansPalier(uint32_t ANumeroRelationA,
                                                                       uint32_t ANumeroRelationB) {
    TRangsCompetences::Echanger(*this, Base()->XiRelationPalierPilierDeCompetence(), ANumeroRelationA,
                                ANumeroRelationB, &TypeRelationPalierPilierDeCompetence::OrdreDansPalier,
                                std::numeric_limits<int32_t>::min());
}

void TServiceRelationPalierPilierDeCompetence::RechargerSousItemsDepuisXML() {
    TXiPilierDeCompetence* piliers = Base()->XiPilierDeCompetence();
    const uint32_t pilier = piliers->PilierINFCOM();
    TXi::VerifierArticle(piliers, pilier, false);
    const String code = piliers->GetArticleExistant(pilier)->Contenu().Code;
    TImportateurCompetences* importateur =
        TImportateurCompetenceFactrory::GetImportateurCompetence(Base(), false, true);
    if (!importateur) throw EFOpenError(TImportateurCompetenceFactrory::Fichier());
    EnTransaction([&] { importateur->ImporterPilier(code, 3); });
}

void TServiceRelationPalierPilierDeCompetence::Supprimer(uint32_t ANumeroRelationPalierPilierDeCompetence) {
    TBaseXiBrv* b = Base();
    TXiRelationPalierPilierDeCompetence* t = b->XiRelationPalierPilierDeCompetence();
    VerifierSuppressionAutorisee(t, ANumeroRelationPalierPilierDeCompetence);
    EnTransaction([&] {
        TypeRelationPalierPilierDeCompetence r{};
        t->LireArticle(ANumeroRelationPalierPilierDeCompetence, r);
        // A class link that cannot go does not stop the deletion.
        const std::vector<uint32_t> classes =
            b->XiRelationClassePilierDeCompetence()->NumerosRelationsDePilierEtPalier(
                r.NumeroPilierDeCompetence, r.NumeroPalier);
        if (!classes.empty())
            Fournisseur<IServiceRelationClassePilierDeCompetence>()->SupprimerTableau(classes,
                                                                                      OOT_ContinuerSiErreur);
        SupprimerParLeurService<IServiceElementPilierDeCompetence>(
            *this, b->XiElementPilierDeCompetence()->NumerosElementsDePilierEtPalier(
                       r.NumeroPilierDeCompetence, r.NumeroPalier));
        t->Supprimer(ANumeroRelationPalierPilierDeCompetence);
    });
}

void TServiceRelationPalierPilierDeCompetence::Modifier(
    uint32_t ANumeroRelationPalierPilierDeCompetence,
    TypeRelationPalierPilierDeCompetence& ARelationPalierPilierDeCompetence) {
    TXiRelationPalierPilierDeCompetence* t = Base()->XiRelationPalierPilierDeCompetence();
    TypeRelationPalierPilierDeCompetence existant{};
    t->LireArticle(ANumeroRelationPalierPilierDeCompetence, existant);
    TypeRelationPalierPilierDeCompetence copie = ARelationPalierPilierDeCompetence;
    copie.Ident = existant.Ident;
    t->ModifierArticle(ANumeroRelationPalierPilierDeCompetence, copie);
}
