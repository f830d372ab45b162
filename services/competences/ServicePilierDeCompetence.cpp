#include "services/competences/ServicePilierDeCompetence.h"

#include "declarations/ErreursLienParties.h"
#include "declarations/assessment/ServicesCompetences.h"
#include "declarations/subjects/ServicesMatieres.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/competences/RangsCompetences.h"
#include "services/people/ServicesPersonnes.h"
#include "tables/competences/TableBrv_ElementPilierDeCompetence.h"
#include "tables/competences/TableBrv_RelationClassePilierDeCompetence.h"
#include "tables/competences/TableBrv_RelationElevePilierDeCompetence.h"
#include "tables/competences/TableBrv_RelationPalierPilierDeCompetence.h"
#include "tables/timetable/TableBrv_MetaMatiere.h"

#include <limits>

TLX_CLASS_IMPL(TServicePilierDeCompetence)

void TServicePilierDeCompetence::DeclarerProxies() {
    TXiPilierDeCompetence* t = Base()->XiPilierDeCompetence();
    const TDeclarationService& d = IServicePilierDeCompetence::Declaration();
    EnregistrerService(d, 10,
                       ParametresArticlesParNom(d,
                                                {{u"ANumeroPilierDeCompetence", t},
                                                 {u"ANumeroPilierA", t},
                                                 {u"ANumeroPilierB", t},
                                                 {u"ATableauPiliersDeCompetence", t},
                                                 {u"ANumeroCree", t}},
                                                {{u"APilierDeCompetence", t}}));
}

void TServicePilierDeCompetence::VerifierCreation(int32_t AOrdre, TypeOrigineCreationPilier AOrigine) {
    if (AOrdre < 1 && AOrdre != OrdreHorsNumerotation) throw EOrdrePlusPetitQueUn(String());
    VerifierEnumeration(AOrigine, OCPIL_CSCT);
}

void TServicePilierDeCompetence::CreerSurModele(TypePilierDeCompetence& APilierDeCompetence,
                                                uint32_t& ANumeroCree) {
    VerifierCreation(APilierDeCompetence.Ordre, APilierDeCompetence.OrigineCreation);
    ANumeroCree = Base()->XiPilierDeCompetence()->CreerArticle(APilierDeCompetence);
}

void TServicePilierDeCompetence::Creer(const String& ALibelle, const String& ALibelleCourt,
                                       const String& ACode, int32_t AOrdre,
                                       TypeOrigineCreationPilier AOrigineCreation, bool ADepuisXML,
                                       uint32_t& ANumeroCree) {
    VerifierCreation(AOrdre, AOrigineCreation);
    TXiPilierDeCompetence* t = Base()->XiPilierDeCompetence();
    TypePilierDeCompetence r{};
    t->RemplirArticleDefaut(r);
    r.Libelle = ALibelle;
    r.LibelleCourt = ALibelleCourt;
    r.Code = ACode;
    r.Ordre = AOrdre;
    r.OrigineCreation = AOrigineCreation;
    r.DepuisXML = ADepuisXML;
    ANumeroCree = t->CreerArticle(r);
}

template <class F>
void TServicePilierDeCompetence::Modifier(uint32_t ANumero, F&& AChangement) {
    TXiPilierDeCompetence* t = Base()->XiPilierDeCompetence();
    VerifierModificationAutorisee(t, ANumero);
    ModifierLigneLue<TypePilierDeCompetence>(t, ANumero, AChangement);
}

void TServicePilierDeCompetence::ModifierCode(uint32_t ANumeroPilierDeCompetence, const String& ACode) {
    Modifier(ANumeroPilierDeCompetence, [&](TypePilierDeCompetence& r) { r.Code = ACode; });
}

void TServicePilierDeCompetence::ModifierLibelle(uint32_t ANumeroPilierDeCompetence, const String& ALibelle) {
    Modifier(ANumeroPilierDeCompetence, [&](TypePilierDeCompetence& r) { r.Libelle = ALibelle; });
}

void TServicePilierDeCompetence::ModifierLibelleCourt(uint32_t ANumeroPilierDeCompetence,
                                                      const String& ALibelleCourt) {
    Modifier(ANumeroPilierDeCompetence, [&](TypePilierDeCompetence& r) { r.LibelleCourt = ALibelleCourt; });
}

void TServicePilierDeCompetence::ModifierOrdre(uint32_t ANumeroPilierDeCompetence, int32_t AOrdre) {
    Modifier(ANumeroPilierDeCompetence, [&](TypePilierDeCompetence& r) { r.Ordre = AOrdre; });
}

void TServicePilierDeCompetence::EchangerOrdre(uint32_t ANumeroPilierA, uint32_t ANumeroPilierB) {
    TRangsCompetences::Echanger(*this, Base()->XiPilierDeCompetence(), ANumeroPilierA, ANumeroPilierB,
                                &TypePilierDeCompetence::Ordre, std::numeric_limits<int32_t>::min());
}

void TServicePilierDeCompetence::Supprimer(uint32_t ANumeroPilierDeCompetence) {
    TBaseXiBrv* b = Base();
    TXiPilierDeCompetence* t = b->XiPilierDeCompetence();
    VerifierSuppressionAutorisee(t, ANumeroPilierDeCompetence);
    EnTransaction([&] {
        const uint32_t p = ANumeroPilierDeCompetence;
        SupprimerParLeurService<IServiceRelationClassePilierDeCompetence>(
            *this, b->XiRelationClassePilierDeCompetence()->NumerosRelationsDuPilier(p));
        SupprimerParLeurService<IServiceRelationElevePilierDeCompetence>(
            *this, b->XiRelationElevePilierDeCompetence()->NumerosValidationsDuPilier(p));
        SupprimerParLeurService<IServiceElementPilierDeCompetence>(
            *this, b->XiElementPilierDeCompetence()->NumerosElementsDuPilier(p));
        const std::vector<uint32_t> groupes = b->XiMetaMatiere()->NumerosMetaMatieresDuPilier(p);
        if (!groupes.empty()) {
            ComPtr<IServiceMetaMatiere> s = Fournisseur<IServiceMetaMatiere>();
            for (uint32_t g : groupes) s->ModifierPilierDeCompetence(g, 0);
        }
        const std::vector<uint32_t> liens =
            b->XiRelationPalierPilierDeCompetence()->NumerosRelationsDuPilier(p);
        if (!liens.empty()) {
            ComPtr<IServiceRelationPalierPilierDeCompetence> s =
                Fournisseur<IServiceRelationPalierPilierDeCompetence>();
            for (uint32_t l : liens) s->Supprimer(l);
        }
        t->Supprimer(p);
        // The numbered pillars left take 1, 2, 3... in their order; the others keep theirs.
        int32_t rang = 1;
        for (uint32_t n : t->NumerosParOrdre()) {
            const int32_t ordre = t->GetArticleExistant(n)->Contenu().Ordre;
            if (ordre <= 0) continue;
            if (ordre != rang) ModifierOrdre(n, rang);
            ++rang;
        }
    });
}

ComPtr<IResultat>
TServicePilierDeCompetence::SupprimerTableau(std::span<const uint32_t> ATableauPiliersDeCompetence,
                                             TypeOptionOperationTableau AOption) {
    return TRangsCompetences::SupprimerTableau(*this, Base()->XiPilierDeCompetence(),
                                               ATableauPiliersDeCompetence, AOption,
                                               [&](uint32_t n) { Supprimer(n); });
}
