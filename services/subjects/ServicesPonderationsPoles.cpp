#include "services/subjects/ServicesPonderationsPoles.h"

#include "declarations/ServicesEnProcessus.h"
#include "declarations/courses/ServicesPlacementCours.h"
#include "declarations/family/ServiceRessourceCoursDirect.h"
#include "declarations/forecast/ServicesPrevisions.h"
#include "declarations/staff/ServicesLiensProfesseurs.h"
#include "declarations/subjects/ServicesMatieresMEF.h"
#include "foundation/serialisation/Resultat.h"
#include "queries/schema/BaseXiBrv.h"
#include "server/results/ResultatsStandards.h"
#include "services/people/ReferencantsPersonne.h"
#include "tables/common/ServicesBase.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/people/TableBrv_RelationProfPoleDisciplinaire.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_RelationMatiereMEF.h"
#include "tables/timetable/TableBrv_SaisiePrecision.h"
#include "tables/timetable/TableBrv_ServicePrevisionnel.h"
#include "tables/timetable/TableBrv_StructurePRV.h"

TLX_CLASS_IMPL(TServicePonderation)
TLX_CLASS_IMPL(TServicePoleDisciplinaire)

namespace {

// Every number named after the service's entity, ANumeroCree, the model record and the array
// elements bound to the service's own table.
std::vector<TServiceBrivel::TParametreArticle>
ParametresPonderationPole(TXiClientServeur_* ATable, const TDeclarationService& ADeclaration, const char16_t* ANumero,
                          const char16_t* AModele, const char16_t* ATableau) {
    std::vector<TServiceBrivel::TParametreArticle> articles;
    for (const TDeclarationMethode& m : ADeclaration.Methodes) {
        const std::u16string_view nom = m.Nom;
        if (nom == u"CreerSurModele") {
            articles.push_back({m.Nom, AModele, ATable, true});
            articles.push_back({m.Nom, u"ANumeroCree", ATable});
        } else if (nom == u"Creer") {
            articles.push_back({m.Nom, u"ANumeroCree", ATable});
        } else if (nom.ends_with(u"Tableau")) {
            articles.push_back({m.Nom, ATableau, ATable});
        } else {
            articles.push_back({m.Nom, ANumero, ATable});
        }
    }
    return articles;
}

template <class T, class X, class F>
void ReecrireLignePonderationPole(X* ATable, uint32_t ANumero, F&& AModifier) {
    T ligne;
    ATable->LireArticle(ANumero, ligne);
    AModifier(ligne);
    ATable->ModifierArticle(ANumero, ligne);
}

} // namespace

// Weightings -------------------------------------------------------------------------------

void TServicePonderation::DeclarerProxies() {
    const TDeclarationService& d = IServicePonderation::Declaration();
    EnregistrerService(d, 10,
                       ParametresPonderationPole(Base()->XiPonderation(), d, u"ANumeroPonderation", u"APonderation",
                                                 u"ATableauPonderations.Elements"));
}

void TServicePonderation::VerifierDenominateur(double ADenominateur) {
    if (ADenominateur == 0) {
        ComPtr<IResultat> r(new TResultatBaseModificationElementImpossible);
        r->Declencher();
    }
}

void TServicePonderation::CreerSurModele(TypePonderation& APonderation, uint32_t& ANumeroCree) {
    ANumeroCree = Base()->XiPonderation()->CreerArticle(APonderation);
}

void TServicePonderation::Creer(double ANumerateur, double ADenominateur, bool ADepuisSTSWEB, uint32_t& ANumeroCree) {
    TypePonderation p{};
    Base()->XiPonderation()->RemplirArticleDefaut(p);
    p.Numerateur = ANumerateur;
    p.Denominateur = ADenominateur;
    p.DepuisSTSWEB = ADepuisSTSWEB;
    CreerSurModele(p, ANumeroCree);
}

void TServicePonderation::ModifierNumerateur(uint32_t ANumeroPonderation, double ANumerateur) {
    TXiPonderation* t = Base()->XiPonderation();
    VerifierModificationAutorisee(t, ANumeroPonderation);
    ReecrireLignePonderationPole<TypePonderation>(t, ANumeroPonderation, [&](TypePonderation& p) {
        VerifierDenominateur(p.Denominateur);
        p.Numerateur = ANumerateur;
    });
}

void TServicePonderation::ModifierDenominateur(uint32_t ANumeroPonderation, double ADenominateur) {
    TXiPonderation* t = Base()->XiPonderation();
    VerifierModificationAutorisee(t, ANumeroPonderation);
    VerifierDenominateur(ADenominateur);
    ReecrireLignePonderationPole<TypePonderation>(t, ANumeroPonderation,
                                                  [&](TypePonderation& p) { p.Denominateur = ADenominateur; });
}

void TServicePonderation::ModifierNumerateurDenominateur(uint32_t ANumeroPonderation, double ANumerateur,
                                                         double ADenominateur) {
    TXiPonderation* t = Base()->XiPonderation();
    VerifierModificationAutorisee(t, ANumeroPonderation);
    VerifierDenominateur(ADenominateur);
    ReecrireLignePonderationPole<TypePonderation>(t, ANumeroPonderation, [&](TypePonderation& p) {
        p.Numerateur = ANumerateur;
        p.Denominateur = ADenominateur;
    });
}

void TServicePonderation::ModifierDepuisSTSWEB(uint32_t ANumeroPonderation, bool ADepuisSTSWEB) {
    ReecrireLignePonderationPole<TypePonderation>(Base()->XiPonderation(), ANumeroPonderation,
                                                  [&](TypePonderation& p) { p.DepuisSTSWEB = ADepuisSTSWEB; });
}

ComPtr<IResultat> TServicePonderation::ModifierDepuisSTSWEBTableau(std::span<const uint32_t> ATableauPonderations,
                                                                   bool ADepuisSTSWEB,
                                                                   TypeOptionOperationTableau AOption) {
    return ExecuterTableau(Base()->XiPonderation(), false, ATableauPonderations, AOption, CT_ToutesExceptions,
                           [&](uint32_t n) { ModifierDepuisSTSWEB(n, ADepuisSTSWEB); });
}

void TServicePonderation::Supprimer(uint32_t ANumeroPonderation) {
    TBaseXiBrv* b = Base();
    TXiPonderation* t = b->XiPonderation();
    VerifierSuppressionAutorisee(t, ANumeroPonderation);
    const uint32_t standard = t->NumeroPonderationStandard();
    auto referencants = [&](TXiClientServeur_* ATable) {
        return ReferencantsDeLaPersonne(t, ANumeroPonderation, ATable, u"NumeroPonderation");
    };
    EnTransaction([&] {
        // The courses take the standard weighting through the course service. A course still
        // naming the weighting afterwards (refused, or kept on weeks the service leaves alone)
        // would name a deleted row: the deletion is then refused whole.
        const std::vector<uint32_t> ponderes = b->XiCours()->NumerosCoursDeLaPonderation(ANumeroPonderation);
        AppelerSiReferencants<IServiceCours>(*this, ponderes, [&](IServiceCours* s) {
            s->ModifierPonderation(ponderes, CDomainePlein, standard);
            if (!b->XiCours()->NumerosCoursDeLaPonderation(ANumeroPonderation).empty()) {
                ComPtr<IResultat> r(new TResultatBaseModificationElementImpossible);
                r->Declencher();
            }
        });
        const std::vector<uint32_t> liens = referencants(b->XiRelationCoursRessource());
        AppelerSiReferencants<IServiceRessourceCoursDirect>(*this, liens, [&](IServiceRessourceCoursDirect* s) {
            for (uint32_t l : liens)
                s->ModifierPrecisionDeRelation(l, TypePrecisionsRelation{cccPonderationRelation}, 0, 0, standard, {});
        });
        const std::vector<uint32_t> mef = referencants(b->XiRelationMatiereMEF());
        AppelerSiReferencants<IServiceRelationMatiereMEF>(*this, mef, [&](IServiceRelationMatiereMEF* s) {
            s->ModifierPonderationTableau(mef, standard, OOT_AnnulerSiErreur);
        });
        const std::vector<uint32_t> services = referencants(b->XiServicePrevisionnel());
        AppelerSiReferencants<IServiceServicePrevisionnel>(*this, services, [&](IServiceServicePrevisionnel* s) {
            s->ModifierPonderationTableau(services, standard, OOT_AnnulerSiErreur);
        });
        const std::vector<uint32_t> structures = referencants(b->XiStructurePRV());
        AppelerSiReferencants<IServiceStructurePRV>(*this, structures, [&](IServiceStructurePRV* s) {
            s->ModifierPonderationTableau(structures, standard, OOT_AnnulerSiErreur);
        });
        const std::vector<uint32_t> precisions = referencants(b->XiSaisiePrecision());
        AppelerSiReferencants<IServiceSaisiePrecision>(*this, precisions, [&](IServiceSaisiePrecision* s) {
            s->ModifierPonderationTableau(precisions, standard, OOT_AnnulerSiErreur);
        });
        t->Supprimer(ANumeroPonderation);
    });
}

// Disciplinary poles -----------------------------------------------------------------------

void TServicePoleDisciplinaire::DeclarerProxies() {
    const TDeclarationService& d = IServicePoleDisciplinaire::Declaration();
    TXiClientServeur_* t = Base()->XiPoleDisciplinaire();
    std::vector<TParametreArticle> articles = ParametresPonderationPole(
        t, d, u"ANumeroPoleDisciplinaire", u"APoleDisciplinaire", u"ATableauPoleDisciplinaires.Elements");
    articles.push_back({u"ModifierCoordinateur", u"ANumeroCoordinateur", Base()->XiProfesseur()});
    articles.push_back({u"ModifierCoordinateurTableau", u"ANumeroCoordinateur", Base()->XiProfesseur()});
    EnregistrerService(d, 10, articles);
}

void TServicePoleDisciplinaire::CreerSurModele(TypePoleDisciplinaire& APoleDisciplinaire, uint32_t& ANumeroCree) {
    ANumeroCree = Base()->XiPoleDisciplinaire()->CreerArticle(APoleDisciplinaire);
}

void TServicePoleDisciplinaire::Creer(const String& ALibelle, uint32_t& ANumeroCree) {
    TypePoleDisciplinaire p{};
    Base()->XiPoleDisciplinaire()->RemplirArticleDefaut(p);
    p.Libelle = ALibelle;
    CreerSurModele(p, ANumeroCree);
}

void TServicePoleDisciplinaire::ModifierLibelle(uint32_t ANumeroPoleDisciplinaire, const String& ALibelle) {
    TXiPoleDisciplinaire* t = Base()->XiPoleDisciplinaire();
    VerifierModificationAutorisee(t, ANumeroPoleDisciplinaire);
    ReecrireLignePonderationPole<TypePoleDisciplinaire>(t, ANumeroPoleDisciplinaire,
                                                        [&](TypePoleDisciplinaire& p) { p.Libelle = ALibelle; });
}

void TServicePoleDisciplinaire::ModifierCoordinateur(uint32_t ANumeroPoleDisciplinaire, uint32_t ANumeroCoordinateur) {
    if (ANumeroCoordinateur != 0) Base()->XiProfesseur()->VerifierArticle(ANumeroCoordinateur, false);
    TXiPoleDisciplinaire* t = Base()->XiPoleDisciplinaire();
    VerifierModificationAutorisee(t, ANumeroPoleDisciplinaire);
    ReecrireLignePonderationPole<TypePoleDisciplinaire>(
        t, ANumeroPoleDisciplinaire, [&](TypePoleDisciplinaire& p) { p.NumeroCoordinateur = ANumeroCoordinateur; });
}

ComPtr<IResultat> TServicePoleDisciplinaire::ModifierCoordinateurTableau(
    std::span<const uint32_t> ATableauPoleDisciplinaires, uint32_t ANumeroCoordinateur,
    TypeOptionOperationTableau AOption) {
    // Only the refusals are collected: no success is counted.
    return ExecuterTableau(Base()->XiPoleDisciplinaire(), false, ATableauPoleDisciplinaires, AOption,
                           CT_ToutesExceptions, [&](uint32_t n) { ModifierCoordinateur(n, ANumeroCoordinateur); },
                           false);
}

void TServicePoleDisciplinaire::Supprimer(uint32_t ANumeroPoleDisciplinaire) {
    TBaseXiBrv* b = Base();
    TXiPoleDisciplinaire* t = b->XiPoleDisciplinaire();
    VerifierSuppressionAutorisee(t, ANumeroPoleDisciplinaire);
    EnTransaction([&] {
        const std::vector<uint32_t> liens =
            b->XiRelationProfPoleDisciplinaire()->NumerosProfesseursDePole(ANumeroPoleDisciplinaire);
        SupprimerParLeurService<IServiceRelationProfPoleDisciplinaire>(*this, liens);
        t->Supprimer(ANumeroPoleDisciplinaire);
    });
}
