#include "services/courses/APISubstitut.h"

#include "data/settings/ParametresBrv_Calculateur.h"
#include "data/settings/ParametresBrv_Configuration.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "data/xi/Publisher.h"
#include "data/xi/TransactionBase.h"
#include "declarations/ErreursServicesCours.h"
#include "declarations/courses/ServiceSubstitutDirect.h"
#include "declarations/family/ServicesCoursDirects.h"
#include "engine/constraints/ContraintesInitialisation.h"
#include "engine/constraints/JeuContraintesCours.h"
#include "engine/foundations/UtilitaireCoursTemporaires.h"
#include "engine/foundations/UtilitaireTraceCalcul.h"
#include "engine/grid/ValeursPlaces.h"
#include "foundation/rtl/Format.h"
#include "queries/cours/RequetesSubstituts.h"
#include "queries/occupation/RequetesCacheOccupation.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/courses/AssociationCardinalSet.h"
#include "services/courses/ServiceSubstitutDirect.h"
#include "services/people/ServicesPersonnes.h"
#include "tables/common/ExceptionsServices.h"
#include "tables/people/TableBrv_PrecisionDroit.h"
#include "tables/timetable/TableBrv_Alternance.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_RelationCoursSubstitut.h"

#include <algorithm>
#include <map>
#include <set>
#include <vector>

TLX_CLASS_IMPL(TAPISubstitut)

namespace {

// The room argument of the server's own code: 0 keeps the rooms, all bits set takes them away,
// any other value is the room that replaces them.
constexpr uint32_t kSansSallesApiSubstitut = 0xFFFFFFFFu;

void SallesDeLApiSubstitut(uint32_t ASalle, bool& ARemplacer, uint32_t& ANoSalle) {
    ARemplacer = ASalle != 0;
    ANoSalle = ASalle == kSansSallesApiSubstitut ? 0 : ASalle;
}

bool EstStatutSubstitutApi(TypeStatutCours AStatut) {
    return AStatut == EnseignementRemplacement || AStatut == EnseignementAnnule ||
           AStatut == EnseignementPermanence;
}

// One element per key, in key order; nothing for no map.
TypeNumerosEtDomaines NumerosEtDomainesDeLApi(const TAssociationCardinalDomaine* AAssociation) {
    TypeNumerosEtDomaines r;
    if (!AAssociation) return r;
    const TypeListeNumerosEtDomaines liste = AAssociation->EnListeNumerosEtDomaines();
    r.assign(liste.FItems.begin(), liste.FItems.begin() + liste.FNbItems);
    return r;
}

TypeNumerosEtDomaines NumerosEtDomainesDeLApi(const std::map<uint32_t, TypeDomaine>& AAssociation) {
    TypeNumerosEtDomaines r;
    for (const auto& [n, d] : AAssociation)
        if (!d.EstVide()) r.push_back({n, d, 0});
    return r;
}

ComPtr<IServiceSubstitutDirect> DirectDeLApiSubstitut(const TServicesBase& AService) {
    ComPtr<IServiceSubstitutDirect> s;
    GetServiceSubstitutDirect(AService.GetListeProxiesServices(), s);
    return s;
}

} // namespace

void TAPISubstitut::DeclarerProxies() {
    EnregistrerServiceLocal(IServiceSubstitut::IID);
}

void TAPISubstitut::VerifierCoursValide(uint32_t ACours) const {
    TypeCours c{};
    if (!Base()->XiCours()->TryLireArticle(ACours, c) || c.Parente == CoursPere)
        throw EArgumentInvalide(u"Le cours est invalide");
}

void TAPISubstitut::SousApiBloquee(const std::function<void()>& AOperation) {
    TPublisherBaseXi* publisher = Base()->Publisher();
    if (publisher) publisher->BloquerApi();
    try {
        AOperation();
    } catch (...) {
        if (publisher) publisher->DebloquerApi();
        throw;
    }
    if (publisher) publisher->DebloquerApi();
}

// --- Forwarded to the direct service

void TAPISubstitut::MettreAJourAnnulationsPourFairePlace(TDomaine ADomaine) {
    SousApiBloquee([&] { DirectDeLApiSubstitut(*this)->MettreAJourAnnulationsPourFairePlace(ADomaine); });
}
void TAPISubstitut::FairePlaceTousSubstituts(TDomaine ADomaine) {
    SousApiBloquee([&] { DirectDeLApiSubstitut(*this)->FairePlaceTousSubstituts(ADomaine); });
}
void TAPISubstitut::VerrouillerMajAnnulationsPourFairePlace() {
    DirectDeLApiSubstitut(*this)->VerrouillerMajAnnulationsPourFairePlace();
}
void TAPISubstitut::DeverrouillerMajAnnulationsPourFairePlace() {
    DirectDeLApiSubstitut(*this)->DeverrouillerMajAnnulationsPourFairePlace();
}

void TAPISubstitut::AnnulerCours(E<uint32_t> ACoursInitial, TDomaine ADomaine,
                                 E<TypeCauseAnnulationCours> AGenreCauseAnnulation,
                                 E<uint32_t> ANumeroCauseAnnulation, E<TypeOptionsAnnulationCours> AOptions) {
    if (!AOptions.Contains(cAutoriserAnnulerCoursPere)) VerifierCoursValide(ACoursInitial);
    SousApiBloquee([&] {
        TypeDomaine annule = ADomaine;
        TCardinalDynArray crees;
        DirectDeLApiSubstitut(*this)->AnnulerCours(ACoursInitial, ADomaine, AGenreCauseAnnulation,
                                                   ANumeroCauseAnnulation, AOptions, annule, crees);
    });
}

bool TAPISubstitut::DesannulerCours(E<uint32_t> ACoursInitial, TDomaine ADomaine,
                                    E<TypeCauseAnnulationCours> AGenreCauseAnnulation,
                                    E<uint32_t> ANumeroCauseAnnulation,
                                    E<bool> ASupprimerSubstitutsStandardSiAbsence) {
    VerifierCoursValide(ACoursInitial);
    bool r = false;
    SousApiBloquee([&] {
        r = DirectDeLApiSubstitut(*this)->DesannulerCours(ACoursInitial, ADomaine, AGenreCauseAnnulation,
                                                          ANumeroCauseAnnulation,
                                                          ASupprimerSubstitutsStandardSiAbsence);
    });
    return r;
}

ComPtr<IResultat> TAPISubstitut::AnnulerOuSupprimer(E<std::span<const uint32_t>> ANumerosCours,
                                                    TDomaine ADomaine,
                                                    E<TypeCauseAnnulationCours> AGenreCauseAnnulation,
                                                    E<uint32_t> ANumeroCauseAnnulation,
                                                    E<TypeOptionOperationTableau> AOption) {
    ComPtr<IResultat> r;
    SousApiBloquee([&] {
        r = DirectDeLApiSubstitut(*this)->AnnulerOuSupprimer(ANumerosCours, ADomaine, AGenreCauseAnnulation,
                                                             ANumeroCauseAnnulation, AOption);
    });
    return r;
}

ComPtr<IResultat> TAPISubstitut::DesannulerListeCours(E<std::span<const uint32_t>> ANumerosCours,
                                                      TDomaine ADomaine,
                                                      E<TypeCauseAnnulationCours> AGenreCauseAnnulation,
                                                      E<uint32_t> ANumeroCauseAnnulation,
                                                      E<TypeOptionOperationTableau> AOption) {
    ComPtr<IResultat> r;
    SousApiBloquee([&] {
        r = DirectDeLApiSubstitut(*this)->DesannulerListeCours(ANumerosCours, ADomaine, AGenreCauseAnnulation,
                                                               ANumeroCauseAnnulation, AOption);
    });
    return r;
}

uint32_t TAPISubstitut::CreerSubstitutPlace(E<uint32_t> ACoursNormal, TDomaine ADomaineAnnule,
                                            TDomaine ADomaineSubstitue, E<uint32_t> APlace,
                                            E<uint32_t> ADuree, E<bool> AForcer, E<bool> APourPermanence,
                                            E<bool> AEnleverRessourcesGenantes) {
    uint32_t cree = 0;
    SousApiBloquee([&] {
        DirectDeLApiSubstitut(*this)->CreerSubstitutPlace(ACoursNormal, ADomaineAnnule, ADomaineSubstitue,
                                                          APlace, ADuree, AForcer, cree, APourPermanence,
                                                          AEnleverRessourcesGenantes);
    });
    return cree;
}

uint32_t TAPISubstitut::PlacerSubstitut(E<uint32_t> ACoursModele, TDomaine ADomaineRemplace,
                                        TDomaine ADomaineRemplacant, E<uint32_t> APlace, E<uint32_t> ADuree,
                                        E<bool> AForcer) {
    return ModifierRessourceSubstitut(ACoursModele, Groupe, 0, 0, 0, ADomaineRemplace, ADomaineRemplacant,
                                      APlace, ADuree, AForcer, {});
}

void TAPISubstitut::PermuterSubstituts(E<uint32_t> ANumeroSource, E<uint32_t> ANumeroCible,
                                       E<bool> ASourceSansSalles, E<bool> ACibleSansSalles,
                                       TDomaine ADomainePermutation, uint32_t& ARemplacantSource,
                                       uint32_t& ARemplacantCible) {
    SousApiBloquee([&] {
        DirectDeLApiSubstitut(*this)->PermuterSubstituts(ANumeroSource, ANumeroCible, ASourceSansSalles,
                                                         ACibleSansSalles, ADomainePermutation,
                                                         ARemplacantSource, ARemplacantCible);
    });
}

uint32_t TAPISubstitut::ModifierRessourceSubstitut(
    E<uint32_t> ACoursModele, E<TypeGenreRessource> AGenreRessource, E<uint32_t> ANumeroRessourceRemplacee,
    E<uint32_t> ANumeroRessourceRemplacante, E<uint32_t> ASalleRemplacante, TDomaine ADomaineRemplace,
    TDomaine ADomaineRemplacant, E<uint32_t> APlace, E<uint32_t> ADuree, E<bool> AForcer,
    E<TypeOptionsModificationRessourceCours> AOptions) {
    VerifierCoursValide(ACoursModele);
    bool remplacerSalles = false;
    uint32_t salle = 0;
    SallesDeLApiSubstitut(ASalleRemplacante, remplacerSalles, salle);
    uint32_t r = 0;
    SousApiBloquee([&] {
        r = DirectDeLApiSubstitut(*this)->ModifierRessourceSubstitut(
            ACoursModele, AGenreRessource, ANumeroRessourceRemplacee, ANumeroRessourceRemplacante,
            remplacerSalles, salle, ADomaineRemplace, ADomaineRemplacant, APlace, ADuree, AForcer, AOptions);
    });
    return r;
}

uint32_t TAPISubstitut::ModifierMatiere(E<uint32_t> ACoursModele, E<uint32_t> AMatiere, E<uint32_t> APourProf,
                                        TDomaine ADomaine) {
    uint32_t r = 0;
    SousApiBloquee([&] {
        DirectDeLApiSubstitut(*this)->ModifierMatiereSubstitut(ACoursModele, AMatiere, APourProf, ADomaine,
                                                               r);
    });
    return r;
}

void TAPISubstitut::FairePlaceRessource(E<TypeGenreRessource> AGenre, E<uint32_t> ARessource,
                                        TDomaine ADomaine, E<uint32_t> APlace, E<uint32_t> ADuree,
                                        E<uint32_t> ACoursGenantNormal, E<bool> AForcer) {
    if ((ADomaine * CDomainePlein).EstVide()) return;
    SousApiBloquee([&] {
        DirectDeLApiSubstitut(*this)->FairePlaceRessource(AGenre, ARessource, ADomaine, APlace, ADuree,
                                                          ACoursGenantNormal, AForcer);
    });
}

void TAPISubstitut::EnleverDomaineSubstitutMemeVerrouille(E<uint32_t> ASubstitut, TDomaine ADomaine,
                                                          E<uint32_t> ADeposePar) {
    VerifierCoursValide(ASubstitut);
    SousApiBloquee([&] {
        DirectDeLApiSubstitut(*this)->EnleverDomaineSubstitut(ASubstitut, ADomaine, ADeposePar, true);
    });
}

void TAPISubstitut::EnleverPermanence(E<uint32_t> ASubstitut, TDomaine ADomaine) {
    SousApiBloquee([&] { DirectDeLApiSubstitut(*this)->PermanenceSubstitut(ASubstitut, ADomaine, false); });
}
void TAPISubstitut::MettreSubstitutEnPermanence(E<uint32_t> ASubstitut, TDomaine ADomaine) {
    SousApiBloquee([&] { DirectDeLApiSubstitut(*this)->PermanenceSubstitut(ASubstitut, ADomaine, true); });
}
void TAPISubstitut::ModifierPonderationSubstitut(E<uint32_t> ASubstitut, E<uint32_t> APonderation,
                                                 TDomaine ADomaine) {
    SousApiBloquee([&] {
        DirectDeLApiSubstitut(*this)->ModifierPonderationSubstitut(ASubstitut, APonderation, ADomaine);
    });
}

void TAPISubstitut::SupprimerAmenagementsALaSemaine(E<uint32_t> ANumeroCours,
                                                    E<bool> AConserverLesAnnulations,
                                                    E<bool> AConserverLesMemos,
                                                    E<bool> AConserverAnnulationsPourFairePlace,
                                                    TDomaine ADomaineConcerne) {
    SousApiBloquee([&] {
        DirectDeLApiSubstitut(*this)->SupprimerAmenagementsALaSemaine(
            ANumeroCours, AConserverLesAnnulations, AConserverLesMemos, AConserverAnnulationsPourFairePlace,
            ADomaineConcerne);
    });
}

uint32_t TAPISubstitut::TransfererElevesVersCours(E<uint32_t> ACoursSource, E<uint32_t> ACoursCible,
                                                  TDomaine ADomaineSource, TDomaine ADomaineCible,
                                                  E<uint32_t> ASalleRemplacante, E<bool> AForcer) {
    bool remplacerSalles = false;
    uint32_t salle = 0;
    SallesDeLApiSubstitut(ASalleRemplacante, remplacerSalles, salle);
    uint32_t r = 0;
    SousApiBloquee([&] {
        r = DirectDeLApiSubstitut(*this)->TransfererElevesVersCours(
            ACoursSource, ACoursCible, ADomaineSource, ADomaineCible, remplacerSalles, salle, AForcer);
    });
    return r;
}

TCardinalDynArray TAPISubstitut::DeplacerCoursSolidairement(
    E<std::span<const uint32_t>> AListeCours, E<std::span<const uint32_t>> ACoursPotentiellementAnnules,
    TDomaine ADomaineRemplace, TDomaine ADomaineRemplacant, E<int32_t> ADeltaPlace,
    E<bool> AGarderPotentielsAnnules, E<bool> AForcer) {
    TCardinalDynArray r;
    SousApiBloquee([&] {
        r = DirectDeLApiSubstitut(*this)->DeplacerCoursSolidairement(
            AListeCours, ACoursPotentiellementAnnules, ADomaineRemplace, ADomaineRemplacant, ADeltaPlace,
            AGarderPotentielsAnnules, AForcer);
    });
    return r;
}

void TAPISubstitut::SupprimerCoursDeSubstitutionEtAnnulations(
    E<TAssociationCardinalDomaine*> ACoursEtDomaines,
    E<TAssociationCardinalDomaine*> AAnnulationsEtDomaines) {
    const TypeNumerosEtDomaines cours = NumerosEtDomainesDeLApi(ACoursEtDomaines);
    const TypeNumerosEtDomaines annulations = NumerosEtDomainesDeLApi(AAnnulationsEtDomaines);
    SousApiBloquee(
        [&] { DirectDeLApiSubstitut(*this)->SupprimerCoursDeSubstitutionEtAnnulations(cours, annulations); });
}

void TAPISubstitut::TransformerCoursDeSubstitutionEnExceptionnels(
    E<TAssociationCardinalDomaine*> ACoursEtDomaines) {
    const TypeNumerosEtDomaines cours = NumerosEtDomainesDeLApi(ACoursEtDomaines);
    SousApiBloquee(
        [&] { DirectDeLApiSubstitut(*this)->TransformerCoursDeSubstitutionEnExceptionnels(cours); });
}

uint32_t TAPISubstitut::RemplacerRessource(E<uint32_t> ANoCours, E<TypeGenreRessource> AGenreRessource,
                                           E<uint32_t> ANoRemplace,
                                           E<TypeGenreAnnulationRemplacementProfesseur> ATypeAnnulation,
                                           E<uint32_t> ANoRemplacant, E<uint32_t> ANoAbsence,
                                           TDomaine ADomaineInitial, E<TypePlaceEtDuree> AZonePossible,
                                           E<TypeOptionForcageRemplacement> AOptionForcage) {
    uint32_t r = 0;
    SousApiBloquee([&] {
        r = DirectDeLApiSubstitut(*this)->RemplacerRessource(ANoCours, AGenreRessource, ANoRemplace,
                                                             ATypeAnnulation, ANoRemplacant, ANoAbsence,
                                                             ADomaineInitial, AZonePossible, AOptionForcage);
    });
    return r;
}

// --- Weeks and reference courses

TypeDomaine TAPISubstitut::DomaineNonVerrouille(TDomaine ADomaine) {
    return (ADomaine - Base()->ParametresConfiguration()->Valeurs().VerrouSemaines.FDomaineVerrouillage) *
           CDomainePlein;
}

void TAPISubstitut::RemplacementCoursRefEnAnnulationCoursNormal(E<uint32_t> ACoursRef,
                                                                TDomaine ADomaineRemplacement,
                                                                uint32_t& ACoursNormal,
                                                                TypeDomaine& ADomaineAnnulation) {
    TBaseXiBrv* b = Base();
    ACoursNormal = 0;
    ADomaineAnnulation = CDomaineVide;
    if (ACoursRef == 0) return;
    TypeCours reference{};
    if (!b->XiCours()->TryLireArticle(ACoursRef, reference))
        throw EErreurPoseSubstitut(u"Cours réf inexistant: " + IntToStr(int64_t(ACoursRef)));
    if (reference.StatutCours == EnseignementNormal) {
        ACoursNormal = ACoursRef;
        ADomaineAnnulation = ADomaineRemplacement;
        return;
    }
    // The last link of the substitute decides.
    for (uint32_t l : b->XiRelationCoursSubstitut()->NumerosRelationsDuCoursSubstitut(ACoursRef)) {
        const TypeRelationCoursSubstitut r = b->XiRelationCoursSubstitut()->GetArticleExistant(l)->Contenu();
        ACoursNormal = r.NumeroCoursNormal;
        ADomaineAnnulation =
            r.Domaine.EstDisjoint(ADomaineRemplacement) ? r.Domaine : r.Domaine * ADomaineRemplacement;
    }
}

// --- Temporary substitutes

uint32_t TAPISubstitut::CreerSubstitutTmp(E<uint32_t> ACoursModele, TDomaine ADomaineModele,
                                          TDomaine ADomainePotentiel, E<uint32_t> ADuree) {
    TBaseXiBrv* b = Base();
    if ((ADomainePotentiel * CDomainePlein).EstVide())
        throw EArgumentInvalide(u"Création cours sans domaine ");
    TypeCours modele{};
    b->XiCours()->RemplirArticleDefaut(modele);
    TypeStatutCours statut = EnseignementRemplacement;
    if (ACoursModele != 0) {
        VerifierCoursValide(ACoursModele);
        b->XiCours()->LireArticle(ACoursModele, modele);
        if (modele.StatutCours != EnseignementNormal) statut = modele.StatutCours;
    }
    TypeCours c{};
    b->XiCours()->RemplirArticleDefaut(c);
    c.StatutCours = statut;
    c.Duree = ADuree;
    c.Place = b->ParametresGrille()->PlacesParSemaine();
    c.DomaineCours = CDomaineVide;
    c.Periode = SemaineAB;
    c.ChoixSemaine = TypeChoixSemaine{S1, S2};
    c.DomainePotentiel = ADomainePotentiel;
    c.Etat = APoser;
    c.NumeroMatiere = modele.NumeroMatiere;
    c.NumeroSite = modele.NumeroSite;
    c.NumeroPonderation = modele.NumeroPonderation;
    c.DomaineAppel = modele.DomaineAppel * ADomaineModele;
    c.DomaineAppelSaisieProf = modele.DomaineAppelSaisieProf * ADomaineModele;
    const uint32_t t = CreerCoursTemporaire(b, c);
    if (t == 0) throw EErreurAnormale(u"Création cours local refusée");
    if (ACoursModele != 0 && !(ADomaineModele * CDomainePlein).EstVide())
        TransfererRelationsCoursRessource(ACoursModele, t, ADomaineModele, ADomainePotentiel, true);
    return t;
}

uint32_t TAPISubstitut::CreerSubstitutTmpAvecDroitSuppression(E<uint32_t> ACoursModele,
                                                              TDomaine ADomaineModele,
                                                              TDomaine ADomainePotentiel, E<uint32_t> ADuree,
                                                              E<TypePrecisionDroitPour> ADroitPour) {
    const uint32_t t = CreerSubstitutTmp(ACoursModele, ADomaineModele, ADomainePotentiel, ADuree);
    // The right to delete it is a convenience: a precision the table refuses leaves the substitute.
    try {
        CreerPrecisionDroitTemporaire(Base(), GPD_SuppressionCours, ADroitPour,
                                      TypePrecisionDroitSur{GPDS_Cours, t});
    } catch (const Exception&) {
    }
    return t;
}

void TAPISubstitut::LibererSubstitutTmp(E<uint32_t> ASubstitut) {
    TBaseXiBrv* b = Base();
    for (uint32_t p : b->XiPrecisionDroit()->NumerosParCours(ASubstitut)) SupprimerPrecisionDroit(b, p);
    for (uint32_t l : b->XiRelationCoursRessource()->NumerosRelationsDuCours(ASubstitut))
        SupprimerRelation(b, l);
    SupprimerCoursTemporaire(b, ASubstitut);
}

void TAPISubstitut::TransfererRelationsCoursRessource(E<uint32_t> ANoSource, E<uint32_t> ANoCible,
                                                      TDomaine ADomaineDepart, TDomaine ADomaineCible,
                                                      E<bool> ACibleEstLocalTmp) {
    TypeEnsemblesRessources aucune;
    InitEnsemblesParGenreRessource(aucune);
    TransfererRelationsCoursRessourceSauf(ANoSource, ANoCible, ADomaineDepart, ADomaineCible, aucune,
                                          ACibleEstLocalTmp);
}

void TAPISubstitut::TransfererRelationsCoursRessourceSauf(E<uint32_t> ANoSource, E<uint32_t> ANoCible,
                                                          TDomaine ADomaineDepart, TDomaine ADomaineCible,
                                                          E<TypeEnsemblesRessources> ASaufRessources,
                                                          E<bool> ACibleEstLocalTmp) {
    TBaseXiBrv* b = Base();
    TXiRelationCoursRessource* liens = b->XiRelationCoursRessource();
    const uint32_t alternance =
        b->XiAlternance()->NumeroAlternancePredefinie(TypeOrigineCreationAlternance(1));
    ComPtr<IServiceCorrectionCoursDirect> correction;
    for (uint32_t l : liens->NumerosRelationsDuCours(ANoSource)) {
        TypeRelationCoursRessource r = liens->GetArticleExistant(l)->Contenu();
        if (r.DomaineRelation.EstDisjoint(ADomaineDepart) ||
            ASaufRessources[r.GenreRessource].Contains(r.NumeroRessource))
            continue;
        r.NumeroCours = ANoCible;
        r.DomaineRelation = ADomaineCible;
        r.NumeroAlternance = alternance;
        if (ACibleEstLocalTmp) {
            CreerRelationTemporaire(b, r);
        } else {
            if (!correction) GetServiceDeListe(GetListeProxiesServices(), correction);
            r.Ident = 0;
            correction->DoCreerRelationCoursRessource_Corr(r);
        }
    }
}

uint32_t TAPISubstitut::PoserSubstitutTmp(E<uint32_t> ANumeroSubstitut, uint32_t& ANoCoursRef,
                                          TDomaine ADomaineRemplace, E<uint32_t> APlace,
                                          E<bool> AAutoriserEnleverDerniereRessource, E<bool> AForcer) {
    TBaseXiBrv* b = Base();
    uint32_t normal = 0;
    TypeDomaine annule;
    RemplacementCoursRefEnAnnulationCoursNormal(ANoCoursRef, ADomaineRemplace, normal, annule);
    TypeCours c;
    b->XiCours()->LireArticle(ANumeroSubstitut, c);
    const bool tracer = TraceCalculActive(tcPoserCoursCourant);
    if (tracer) {
        const TypeDomaine nouveau =
            normal == 0 ? TypeDomaine()
                        : annule - b->RequetesSubstituts()->DomaineCoursTouche(normal, CDomainePlein,
                                                                               CToutesCausesAnnulation);
        TracerFormatCalcul(u"<pose substitut tmp %u place %u durée %u dom %s (normal %u annulé sur %s, dont nouveau %s)>",
                           {uint32_t(ANumeroSubstitut), c.Place, c.Duree, c.DomainePotentiel.ToString(), normal,
                            annule.ToString(), nouveau.ToString()});
    }
    TypeModeleSubstitutTmp modele;
    modele.StatutCours = c.StatutCours;
    modele.Duree = c.Duree;
    modele.Domaine = c.DomainePotentiel;
    modele.NumeroMatiere = c.NumeroMatiere;
    modele.NumeroSite = c.NumeroSite;
    modele.NumeroPonderation = c.NumeroPonderation;
    modele.NumeroModalite = c.NumeroModalite;
    modele.CoEnseignement = c.CoEnseignement;
    modele.DomaineAppel = c.DomaineAppel;
    modele.DomaineAppelSaisieProf = c.DomaineAppelSaisieProf;
    TypeModelesRCRTmp parGenre;
    std::vector<TypeRelationCoursRessource> liens;
    for (TypeGenreRessource g : {Professeur, Groupe, Classe, PartieDivision, Salle})
        for (uint32_t l :
             b->XiRelationCoursRessource()->NumerosRelationsDuCoursParGenre(ANumeroSubstitut, g)) {
            const TypeRelationCoursRessource& r =
                b->XiRelationCoursRessource()->GetArticleExistant(l)->Contenu();
            parGenre[g].push_back({r.NumeroRessource, r.DomaineRelation});
            liens.push_back(r);
        }
    TypeModelePrecisionsDroitsTmp precisions;
    for (uint32_t p : b->XiPrecisionDroit()->NumerosParCours(ANumeroSubstitut)) {
        const TypePrecisionDroit& d = b->XiPrecisionDroit()->GetArticleExistant(p)->Contenu();
        precisions.push_back({d.Genre, d.Pour.Genre, d.Pour.NumeroPour});
    }
    uint32_t r = 0;
    SousApiBloquee([&] {
        const ComPtr<IServiceSubstitutDirect> direct = DirectDeLApiSubstitut(*this);
        // The model a client hands over names each link by resource and weeks only; in process
        // the links go whole, so that a link's own subject (a teacher's in a shared course) and
        // the rest of it reach the substitute, before it is merged with its neighbours.
        if (auto* service = dynamic_cast<TServiceSubstitutDirect*>(direct.get()))
            r = service->PoserSubstitutTmpAvecLiens(
                modele, liens, TypeRecModelePrecisionsDroitsTmp(precisions), ANoCoursRef, APlace,
                ADomaineRemplace, AAutoriserEnleverDerniereRessource, AForcer);
        else
            r = direct->PoserModeleSubstitutTmp(
                modele, TypeRecModelesRCRTmp(parGenre), TypeRecModelePrecisionsDroitsTmp(precisions),
                ANoCoursRef, APlace, ADomaineRemplace, AAutoriserEnleverDerniereRessource, AForcer);
    });
    if (tracer) {
        TypeCours devenu{};
        b->XiCours()->TryLireArticle(r, devenu);
        TracerFormatCalcul(u"<substitut tmp devenu %u, compacté sur %s>", {r, devenu.DomaineCours.ToString()});
    }
    return r;
}

bool TAPISubstitut::SubstitutTmpEstPlacable(E<uint32_t> ASubstitut, E<uint32_t> APlace,
                                            E<uint32_t> ACoursGenantAccepte,
                                            TDomaine ADomaineOuCoursGenantAccepte) {
    TypeCours c{};
    if (!Base()->XiCours()->TryLireArticle(ASubstitut, c) || !EstStatutSubstitutApi(c.StatutCours) ||
        (c.Etat != EnEchec && c.Etat != APoser))
        throw EArgumentInvalide(u"SubstitutTmpEstPlacable appelé sur autre que substitut tmp");
    // The trial is always taken back.
    ComPtr<ITransactionBase> simulation;
    CreerTransaction(simulation, true);
    bool placable = true;
    try {
        DirectDeLApiSubstitut(*this)->FairePlaceSubstitut(ASubstitut, c.DomainePotentiel, APlace, c.Duree,
                                                          false, ACoursGenantAccepte,
                                                          ADomaineOuCoursGenantAccepte, false);
    } catch (const EErreurPoseSubstitut&) {
        placable = false;
    } catch (...) {
        simulation->Annuler();
        throw;
    }
    simulation->Annuler();
    return placable;
}

uint32_t TAPISubstitut::CreerSubstitutComplementaire(E<uint32_t> ACoursInitial, E<uint32_t> ASemaine,
                                                     E<bool> AForcer) {
    TBaseXiBrv* b = Base();
    TypeDomaine semaine;
    semaine.AjouterSemaine(ASemaine);
    TypeCours cours;
    b->XiCours()->LireArticle(ACoursInitial, cours);
    const uint32_t p0 = cours.Place, d0 = cours.Duree;
    std::vector<bool> occupe(d0, false);
    for (uint32_t l : b->XiRelationCoursSubstitut()->NumerosRelationsDuCoursNormal(ACoursInitial)) {
        const TypeRelationCoursSubstitut r = b->XiRelationCoursSubstitut()->GetArticleExistant(l)->Contenu();
        if (r.Domaine.EstDisjoint(semaine)) continue;
        TypeCours s{};
        if (!b->XiCours()->TryLireArticle(r.NumeroCoursSubstitut, s)) continue;
        if (s.Duree == 0 || s.Place >= p0 + d0 || s.Place + s.Duree <= p0) continue;
        for (uint32_t o = std::max(s.Place, p0) - p0; o <= std::min(p0 + d0 - 1, s.Place + s.Duree - 1) - p0;
             ++o)
            occupe[o] = true;
    }
    // The longest run of free offsets, the first of equal ones; none free: the whole course.
    uint32_t debut = 0, longueur = 0;
    for (uint32_t o = 0; o < d0;) {
        if (occupe[o]) {
            ++o;
            continue;
        }
        uint32_t f = o;
        while (f < d0 && !occupe[f]) ++f;
        if (f - o > longueur) {
            debut = o;
            longueur = f - o;
        }
        o = f;
    }
    if (longueur == 0) {
        debut = 0;
        longueur = d0;
    }
    return CreerSubstitutPlace(ACoursInitial, semaine, semaine, p0 + debut, longueur, AForcer, false, true);
}

bool TAPISubstitut::EnleverDomaineSubstitut(E<uint32_t> ASubstitut, TDomaine ADomaine,
                                            E<uint32_t> ADeposePar) {
    VerifierCoursValide(ASubstitut);
    const TypeDomaine libres =
        DomaineNonVerrouille(ADomaine * Base()->XiCours()->GetDomaineCours(ASubstitut));
    if (!libres.EstVide())
        SousApiBloquee([&] {
            DirectDeLApiSubstitut(*this)->EnleverDomaineSubstitut(ASubstitut, ADomaine, ADeposePar, false);
        });
    return libres == ADomaine;
}

uint32_t TAPISubstitut::MettreEnPermanence(E<uint32_t> ACours, TDomaine ADomaine, E<uint32_t> APlace,
                                           E<uint32_t> ADuree) {
    try {
        const bool substitut = EstStatutSubstitutApi(Base()->XiCours()->GetStatutCours(ACours));
        return CreerSubstitutPlace(ACours, ADomaine, ADomaine, APlace, ADuree, substitut, true, false);
    } catch (const Exception&) {
        return 0;
    }
}

TCardinalDynArray TAPISubstitut::DeplacerCoursSolidairementSurJour(
    E<std::span<const uint32_t>> AListeCours, E<std::span<const uint32_t>> ACoursPotentiellementAnnules,
    TDomaine ADomaineRemplace, TDomaine ADomaineRemplacant, E<int32_t> AJourCible,
    E<bool> AGarderPotentielsAnnules, E<bool> AForcer) {
    return DeplacerCoursSolidairementSurJourAHeure(AListeCours, ACoursPotentiellementAnnules,
                                                   ADomaineRemplace, ADomaineRemplacant, AJourCible, 0,
                                                   AGarderPotentielsAnnules, AForcer);
}

TCardinalDynArray TAPISubstitut::DeplacerCoursSolidairementSurJourAHeure(
    E<std::span<const uint32_t>> AListeCours, E<std::span<const uint32_t>> ACoursPotentiellementAnnules,
    TDomaine ADomaineRemplace, TDomaine ADomaineRemplacant, E<int32_t> AJourCible, E<int32_t> APartirDePlace,
    E<bool> AGarderPotentielsAnnules, E<bool> AForcer) {
    TBaseXiBrv* b = Base();
    const int32_t placesParJour = int32_t(b->ParametresGrille()->PlacesParJour());
    int32_t jour = -1;
    for (uint32_t k : AListeCours) {
        TypeCours c;
        b->XiCours()->LireArticle(k, c);
        if (c.Etat == EnEchec || c.Etat == APoser) continue;
        const int32_t j = placesParJour ? int32_t(b->XiCours()->PlaceEffective(c)) / placesParJour : 0;
        if (jour >= 0 && j != jour)
            throw EOperationNonApplicable(u"Les cours ne sont pas tous du même jour initial");
        jour = j;
    }
    if (jour < 0) jour = 0;
    return DeplacerCoursSolidairement(
        AListeCours, ACoursPotentiellementAnnules, ADomaineRemplace, ADomaineRemplacant,
        APartirDePlace + (AJourCible - jour) * placesParJour, AGarderPotentielsAnnules, AForcer);
}

void TAPISubstitut::SupprimerCoursDeSubstitutionEtAnnulationsEntreLesDates(
    E<TDateTime> ADateMin, E<TDateTime> ADateMax, E<TypeCausesAnnulationCours> AFiltreAnnulation) {
    TypeAssociationCoursDomaine substituts, annulations, remplaces;
    Base()->RequetesSubstituts()->DomainesTouchesEntreDates(&substituts, &annulations, &remplaces,
                                                            AFiltreAnnulation, ADateMin, ADateMax);
    for (const auto& [s, d] : remplaces) substituts[s].AjouterDomaine(d);
    const TypeNumerosEtDomaines cours = NumerosEtDomainesDeLApi(substituts);
    const TypeNumerosEtDomaines lesAnnulations = NumerosEtDomainesDeLApi(annulations);
    SousApiBloquee([&] {
        DirectDeLApiSubstitut(*this)->SupprimerCoursDeSubstitutionEtAnnulations(cours, lesAnnulations);
    });
}

// --- Replacements

uint32_t TAPISubstitut::GetMatierePourSubstitut(E<uint32_t> AProf, E<uint32_t> ASubstitut) {
    TBaseXiBrv* b = Base();
    const uint32_t vide = b->XiMatiere()->NumeroMatiereVide();
    for (uint32_t l :
         b->XiRelationCoursRessource()->NumerosRelationsDuCoursParGenre(ASubstitut, Professeur)) {
        const TypeRelationCoursRessource& r = b->XiRelationCoursRessource()->GetArticleExistant(l)->Contenu();
        if (r.NumeroRessource != AProf) continue;
        if (r.NumeroMatiere != 0 && r.NumeroMatiere != vide) return r.NumeroMatiere;
        break;
    }
    return b->XiCours()->GetArticle(ASubstitut, 2)->Contenu().NumeroMatiere;
}

void TAPISubstitut::AjouterRemplacantsPourCours(
    E<uint32_t> ACoursNormal, TDomaine ADomaine, E<TypeDeterminationRemplacement> ADeterminationRemplacement,
    E<TMultiAssociationCardinalCardinal*> ASubstitutsParRemplacant, E<TTableauIndices*> AListeRemplacants,
    E<TTableauIndices*> AListeMatieres) {
    TBaseXiBrv* b = Base();
    VerifierCoursValide(ACoursNormal);
    TXiRelationCoursRessource* liens = b->XiRelationCoursRessource();
    const TypeDomaine domaineNormal = b->XiCours()->GetDomaineCours(ACoursNormal);
    const TypeTableauDeRessources normal = liens->RessourcesDuCoursParGenre(ACoursNormal, ADomaine);
    const bool simples = ADeterminationRemplacement == drRemplacantsSimplesSeulement;
    const bool avecEleves = normal[Classe].Count() + normal[PartieDivision].Count() > 0;
    for (uint32_t l : b->XiRelationCoursSubstitut()->NumerosRelationsDuCoursNormal(ACoursNormal)) {
        const TypeRelationCoursSubstitut lien =
            b->XiRelationCoursSubstitut()->GetArticleExistant(l)->Contenu();
        if (lien.Domaine.EstDisjoint(ADomaine)) continue;
        const uint32_t q = lien.NumeroCoursSubstitut;
        TypeCours substitut{};
        if (!b->XiCours()->TryLireArticle(q, substitut)) continue;
        const TypeTableauDeRessources ressources =
            liens->RessourcesDuCoursParGenre(q, substitut.DomaineCours);
        std::vector<uint32_t> profs = ressources[Professeur].Items();
        if (simples) {
            if (substitut.StatutCours != EnseignementPermanence) {
                std::vector<uint32_t> nouveaux;
                for (uint32_t p : profs)
                    if (!normal[Professeur].Contains(p)) nouveaux.push_back(p);
                if (profs.size() != size_t(normal[Professeur].Count()) || nouveaux.size() != 1) continue;
                profs = nouveaux;
            } else if (!profs.empty()) {
                continue;
            }
            if (substitut.Etat == Impose) continue;
        }
        if (avecEleves) {
            bool partage = false;
            for (TypeGenreRessource g : {Classe, PartieDivision})
                for (uint32_t r : ressources[g].Items()) partage = partage || normal[g].Contains(r);
            if (!partage) continue;
        }
        if (simples && substitut.StatutCours == EnseignementPermanence && ASubstitutsParRemplacant)
            ASubstitutsParRemplacant->SetAssocies(0, q, true);
        const bool deplace =
            ADeterminationRemplacement == drProfsNouveauxOuDeplacesSontRemplacants &&
            (!(substitut.DomaineCours <= domaineNormal) ||
             !b->RequetesSubstituts()->SubstitutInclusDansCoursNormal(q, substitut.DomaineCours));
        for (uint32_t p : profs) {
            if (normal[Professeur].Contains(p) && !deplace) continue;
            if (ASubstitutsParRemplacant) ASubstitutsParRemplacant->SetAssocies(p, q, true);
            if (AListeRemplacants) AListeRemplacants->Ajouter(p);
            if (AListeMatieres) AListeMatieres->Ajouter(GetMatierePourSubstitut(p, q));
        }
    }
}

TCardinalDynArray TAPISubstitut::RemplacantsSurPlacePourCours(E<uint32_t> ANoCoursInitial,
                                                              TDomaine ADomaine) {
    TBaseXiBrv* b = Base();
    TMultiAssociationCardinalCardinal parRemplacant(0, false);
    AjouterRemplacantsPourCours(ANoCoursInitial, ADomaine, drRemplacantsSimplesSeulement, &parRemplacant,
                                nullptr, nullptr);
    TypeCours cours;
    b->XiCours()->LireArticle(ANoCoursInitial, cours);
    const uint32_t debut = b->XiCours()->PlaceEffective(cours), fin = debut + cours.Duree;
    std::set<uint32_t> surPlace;
    uint32_t p = 0, q = 0;
    for (bool encore = parRemplacant.PremierCouple(p, q); encore;
         encore = parRemplacant.CoupleSuivant(p, q)) {
        TypeCours s{};
        if (!b->XiCours()->TryLireArticle(q, s)) continue;
        const uint32_t place = b->XiCours()->PlaceEffective(s);
        if (place >= debut && place + s.Duree <= fin) surPlace.insert(q);
    }
    return TCardinalDynArray(surPlace.begin(), surPlace.end());
}

// --- Evaluation and lunch services

void TAPISubstitut::EvaluerSubstitut(E<uint32_t> ANumeroCours, E<TypeModeEvaluationCours> AModeEvaluation,
                                     E<bool> AAvecDiagnostic, E<TypeDiagnostics> ADiagnosticsInactifs,
                                     E<uint32_t> ADureeEvaluee, TDomaine ADomaineSubstitution,
                                     TDomaine ADomaineEvaluation) {
    TBaseXiBrv* b = Base();
    if ((ADomaineEvaluation * CDomainePlein).EstVide() || !b->XiCours()->Existe(ANumeroCours)) return;
    // The calculation objects are made with the base in service.
    if (!G_JeuDeContraintesSubstituts || !G_ValeursPlaces)
        throw EOperationNonApplicable(u"Evaluation des substituts impossible sans les objets de calcul de la base en service");
    const bool normal =
        b->XiCours()->GetStatutCours(ANumeroCours) == EnseignementNormal || ADureeEvaluee != 0;
    const uint32_t coursNormal = normal ? ANumeroCours : 0;
    TypeDiagnostics inactifs = ADiagnosticsInactifs;
    for (TypeDiagnostic d : {DiagRemplacementHorsTrou, DiagRemplacementHorsJourneePresence,
                             DiagRemplacementHorsDemiJourneePresence, DiagRemplacementHorsPriorite1,
                             DiagRemplacementHorsPriorite2})
        inactifs.Include(d);
    const uint32_t evalue = ADureeEvaluee != 0 ? CreerSubstitutTmp(ANumeroCours, ADomaineSubstitution,
                                                                   ADomaineEvaluation, ADureeEvaluee)
                                               : uint32_t(ANumeroCours);
    try {
        // The normal course the substitute would replace does not stand in its way on the weeks replaced.
        G_JeuDeContraintesSubstituts->AppliquerContraintesCoursNumero(
            evalue, ADomaineEvaluation, AModeEvaluation, AAvecDiagnostic, inactifs, *G_ValeursPlaces,
            coursNormal, ADomaineSubstitution, nullptr);
    } catch (...) {
        if (evalue != ANumeroCours) LibererSubstitutTmp(evalue);
        throw;
    }
    if (evalue != ANumeroCours) LibererSubstitutTmp(evalue);
}

void TAPISubstitut::EvaluerSubstitut(E<uint32_t> ANumeroCours, E<TypeModeEvaluationCours> AModeEvaluation,
                                     E<bool> AAvecDiagnostic, E<TypeDiagnostics> ADiagnosticsInactifs,
                                     E<uint32_t> ADureeEvaluee, TDomaine ADomaine) {
    EvaluerSubstitut(ANumeroCours, AModeEvaluation, AAvecDiagnostic, ADiagnosticsInactifs, ADureeEvaluee,
                     ADomaine, ADomaine);
}

TypeTableauRemplissage TAPISubstitut::GetRemplissageServices(TDomaine ADomaine) {
    TBaseXiBrv* b = Base();
    TypeTableauRemplissage r{};
    const TypeDemiPension& dp = b->ParametresGrille()->DemiPension();
    if (!dp.FActivation ||
        !(dp.FActivationRepartition || b->ParametresCalculateur()->Valeurs().RepartitionServicesDP))
        return r;
    const uint32_t placesParJour = b->ParametresGrille()->PlacesParJour();
    const uint32_t jours = std::min<uint32_t>(b->ParametresGrille()->JoursParSemaine(), 7);
    if (placesParJour == 0) return r;
    // (week, day) -> class -> busy services (0 to 3).
    std::map<std::pair<uint32_t, uint32_t>, std::unique_ptr<TAssociationCardinalSet>> occupes;
    TXiRelationCoursRessource* liens = b->XiRelationCoursRessource();
    for (TypeGenreRessource genre : {Classe, PartieDivision}) {
        std::vector<uint32_t> numeros;
        liens->TousLesNumeros(numeros);
        std::sort(numeros.begin(), numeros.end());
        for (uint32_t l : numeros) {
            const TypeRelationCoursRessource lien = liens->GetArticleExistant(l)->Contenu();
            if (lien.GenreRessource != genre) continue;
            TypeDomaine d = lien.DomaineRelation * ADomaine;
            if (d.EstVide()) continue;
            TypeCours c{};
            if (!b->XiCours()->TryLireArticle(lien.NumeroCours, c) || c.StatutCours == ConseilDeClasse ||
                c.Parente == CoursPere || c.Etat == EnEchec || c.Etat == APoser)
                continue;
            const uint32_t place = b->XiCours()->PlaceEffective(c);
            const uint32_t jour = place / placesParJour, debut = place % placesParJour, fin = debut + c.Duree;
            if (jour >= jours || fin <= dp.FDebutDemiPension || debut >= dp.FFinDemiPension) continue;
            TypeEnsembleCardinalSet services;
            for (uint8_t s = 0; s < 4; ++s)
                if (dp.FServices[s].FServiceActif && debut < dp.FServices[s].FFinService &&
                    dp.FServices[s].FDebutService < fin)
                    services.Include(s);
            if (c.StatutCours == EnseignementNormal)
                d = d -
                    b->RequetesSubstituts()->DomaineCoursTouche(lien.NumeroCours, d, CToutesCausesAnnulation);
            uint32_t classe = lien.NumeroRessource;
            if (genre == PartieDivision)
                classe = b->XiPartieDeClasse()->GetArticle(classe, 2)->Contenu().NumeroClasse;
            for (uint32_t w = 1; w <= 52; ++w) {
                if (!d.Contient(w)) continue;
                std::unique_ptr<TAssociationCardinalSet>& classes = occupes[{w, jour}];
                if (!classes) classes = std::make_unique<TAssociationCardinalSet>();
                TypeEnsembleCardinalSet cumul;
                classes->AjouterAValeur(classe, services, cumul);
            }
        }
    }
    TypeEnsembleCardinalSet actifs;
    for (uint8_t s = 0; s < 4; ++s)
        if (dp.FServices[s].FServiceActif) actifs.Include(s);
    for (const auto& [semaineJour, classes] : occupes) {
        uint32_t classe = 0;
        TypeEnsembleCardinalSet services;
        for (bool encore = classes->Premier(classe, services); encore; encore = classes->Suivant(classe, services)) {
            const TypeEnsembleCardinalSet libres = actifs - services;
            if (libres.Count() != 1) continue;
            for (uint8_t s = 0; s < 4; ++s)
                if (libres.Contains(s)) ++r[s][semaineJour.first - 1][semaineJour.second];
        }
    }
    return r;
}

namespace {

// The engine's substitute constraints read the lunch services' filling from the base's substitute
// API; a base without one is read from its occupation cache, as the ordinary constraints are.
class TRemplissageServicesParApiSubstitut : public IRemplissageServicesSubstituts {
public:
    TypeTableauRemplissage GetRemplissageServices(TBaseXiBrv* ABase, const TypeDomaine& ADomaine) override {
        if (ComPtr<IServiceSubstitut> api = ABase->GetService<IServiceSubstitut>())
            return api->GetRemplissageServices(ADomaine);
        TypeTableauRemplissage r{};
        ABase->RequetesCacheOccupation()->CalculerRemplissage(ADomaine, r);
        return r;
    }
};

struct TInstallationRemplissageApiSubstitut {
    TInstallationRemplissageApiSubstitut() {
        static TRemplissageServicesParApiSubstitut remplissage;
        G_RemplissageServicesSubstituts = &remplissage;
    }
} g_installationRemplissageApiSubstitut;

} // namespace
