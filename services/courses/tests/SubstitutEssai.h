#pragma once
// A stand-in of the substitutes' service, which this server does not have yet: cancelling and
// lifting a course for a cause go to the cancellation rules (what the real service does for an
// absence when it creates no substitute course); every other operation answers that it is not
// available. Counts the calls it serves; records the cancellations and the resources taken out
// of courses (refused unless asked).

#include "declarations/courses/ServiceSubstitut.h"
#include "declarations/family/ServicesCoursDirects.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/rtl/Format.h"
#include "tables/common/ExceptionsServices.h"
#include "transport/invocation/ListeProxiesServices.h"

#include <vector>

class TSubstitutEssai : public TObjetInterfacable, public virtual IServiceSubstitut {
public:
    explicit TSubstitutEssai(IListeServicesInvocables* AListe) : TObjetInterfacable(true), FListe(AListe) {}
    bool ChercherInterface(const TGUID& IID, void** Obj) override {
        return InterfacesDe<IServiceSubstitut>(this, IID, Obj) ||
               TObjetInterfacable::ChercherInterface(IID, Obj);
    }

    void MettreAJourAnnulationsPourFairePlace(TPassageEntree<TypeDomaine>) override {
        Indisponible(u"MettreAJourAnnulationsPourFairePlace");
    }
    void FairePlaceTousSubstituts(TPassageEntree<TypeDomaine>) override {
        Indisponible(u"FairePlaceTousSubstituts");
    }
    void VerrouillerMajAnnulationsPourFairePlace() override {
        Indisponible(u"VerrouillerMajAnnulationsPourFairePlace");
    }
    void DeverrouillerMajAnnulationsPourFairePlace() override {
        Indisponible(u"DeverrouillerMajAnnulationsPourFairePlace");
    }
    void AnnulerCours(TPassageEntree<uint32_t> ACours, TPassageEntree<TypeDomaine> ADomaine,
                      TPassageEntree<TypeCauseAnnulationCours> ACause, TPassageEntree<uint32_t> ANumeroCause,
                      TPassageEntree<TypeOptionsAnnulationCours> AOptions) override {
        ++Annulations;
        CoursAnnules.push_back({ACours, ADomaine, AOptions});
        Regles()->AjouterPourLeCours(ACours, ACause, ANumeroCause, ADomaine);
    }
    bool DesannulerCours(TPassageEntree<uint32_t> ACours, TPassageEntree<TypeDomaine> ADomaine,
                         TPassageEntree<TypeCauseAnnulationCours> ACause,
                         TPassageEntree<uint32_t> ANumeroCause, TPassageEntree<bool>) override {
        ++Desannulations;
        Regles()->EnleverPourLeCours(ACours, ACause, ANumeroCause, ADomaine);
        return true;
    }
    ComPtr<IResultat> AnnulerOuSupprimer(TPassageEntree<std::span<const uint32_t>>,
                                         TPassageEntree<TypeDomaine>,
                                         TPassageEntree<TypeCauseAnnulationCours>, TPassageEntree<uint32_t>,
                                         TPassageEntree<TypeOptionOperationTableau>) override {
        Indisponible(u"AnnulerOuSupprimer");
    }
    ComPtr<IResultat> DesannulerListeCours(TPassageEntree<std::span<const uint32_t>>,
                                           TPassageEntree<TypeDomaine>,
                                           TPassageEntree<TypeCauseAnnulationCours>, TPassageEntree<uint32_t>,
                                           TPassageEntree<TypeOptionOperationTableau>) override {
        Indisponible(u"DesannulerListeCours");
    }
    uint32_t CreerSubstitutPlace(TPassageEntree<uint32_t>, TPassageEntree<TypeDomaine>,
                                 TPassageEntree<TypeDomaine>, TPassageEntree<uint32_t>,
                                 TPassageEntree<uint32_t>, TPassageEntree<bool>, TPassageEntree<bool>,
                                 TPassageEntree<bool>) override {
        Indisponible(u"CreerSubstitutPlace");
    }
    uint32_t CreerSubstitutTmp(TPassageEntree<uint32_t>, TPassageEntree<TypeDomaine>,
                               TPassageEntree<TypeDomaine>, TPassageEntree<uint32_t>) override {
        Indisponible(u"CreerSubstitutTmp");
    }
    uint32_t CreerSubstitutTmpAvecDroitSuppression(TPassageEntree<uint32_t>, TPassageEntree<TypeDomaine>,
                                                   TPassageEntree<TypeDomaine>, TPassageEntree<uint32_t>,
                                                   TPassageEntree<TypePrecisionDroitPour>) override {
        Indisponible(u"CreerSubstitutTmpAvecDroitSuppression");
    }
    void LibererSubstitutTmp(TPassageEntree<uint32_t>) override { Indisponible(u"LibererSubstitutTmp"); }
    uint32_t PlacerSubstitut(TPassageEntree<uint32_t>, TPassageEntree<TypeDomaine>,
                             TPassageEntree<TypeDomaine>, TPassageEntree<uint32_t>, TPassageEntree<uint32_t>,
                             TPassageEntree<bool>) override {
        Indisponible(u"PlacerSubstitut");
    }
    void PermuterSubstituts(TPassageEntree<uint32_t>, TPassageEntree<uint32_t>, TPassageEntree<bool>,
                            TPassageEntree<bool>, TPassageEntree<TypeDomaine>, uint32_t&,
                            uint32_t&) override {
        Indisponible(u"PermuterSubstituts");
    }
    // Recorded; answers as not available unless RetraitsAcceptes.
    uint32_t ModifierRessourceSubstitut(TPassageEntree<uint32_t> ACours, TPassageEntree<TypeGenreRessource> AGenre,
                                        TPassageEntree<uint32_t> ARemplacee, TPassageEntree<uint32_t> ARemplacante,
                                        TPassageEntree<uint32_t> ASalle, TPassageEntree<TypeDomaine> ADomaine,
                                        TPassageEntree<TypeDomaine>, TPassageEntree<uint32_t> APlace,
                                        TPassageEntree<uint32_t> ADuree, TPassageEntree<bool> AForcer,
                                        TPassageEntree<TypeOptionsModificationRessourceCours>) override {
        Retraits.push_back({ACours, AGenre, ARemplacee, ARemplacante, ASalle, ADomaine, APlace, ADuree, AForcer});
        if (!RetraitsAcceptes) Indisponible(u"ModifierRessourceSubstitut");
        return ACours;
    }
    uint32_t ModifierMatiere(TPassageEntree<uint32_t>, TPassageEntree<uint32_t>, TPassageEntree<uint32_t>,
                             TPassageEntree<TypeDomaine>) override {
        Indisponible(u"ModifierMatiere");
    }
    void FairePlaceRessource(TPassageEntree<TypeGenreRessource>, TPassageEntree<uint32_t>,
                             TPassageEntree<TypeDomaine>, TPassageEntree<uint32_t>, TPassageEntree<uint32_t>,
                             TPassageEntree<uint32_t>, TPassageEntree<bool>) override {
        Indisponible(u"FairePlaceRessource");
    }
    bool SubstitutTmpEstPlacable(TPassageEntree<uint32_t>, TPassageEntree<uint32_t>, TPassageEntree<uint32_t>,
                                 TPassageEntree<TypeDomaine>) override {
        Indisponible(u"SubstitutTmpEstPlacable");
    }
    uint32_t CreerSubstitutComplementaire(TPassageEntree<uint32_t>, TPassageEntree<uint32_t>,
                                          TPassageEntree<bool>) override {
        Indisponible(u"CreerSubstitutComplementaire");
    }
    uint32_t PoserSubstitutTmp(TPassageEntree<uint32_t>, uint32_t&, TPassageEntree<TypeDomaine>,
                               TPassageEntree<uint32_t>, TPassageEntree<bool>,
                               TPassageEntree<bool>) override {
        Indisponible(u"PoserSubstitutTmp");
    }
    bool EnleverDomaineSubstitut(TPassageEntree<uint32_t>, TPassageEntree<TypeDomaine>,
                                 TPassageEntree<uint32_t>) override {
        Indisponible(u"EnleverDomaineSubstitut");
    }
    // Recorded (substitute, weeks), nothing written.
    void EnleverDomaineSubstitutMemeVerrouille(TPassageEntree<uint32_t> ASubstitut, TPassageEntree<TypeDomaine> ADomaine,
                                               TPassageEntree<uint32_t>) override {
        SubstitutsEnleves.push_back({ASubstitut, ADomaine});
    }
    void EvaluerSubstitut(TPassageEntree<uint32_t>, TPassageEntree<TypeModeEvaluationCours>,
                          TPassageEntree<bool>, TPassageEntree<TypeDiagnostics>, TPassageEntree<uint32_t>,
                          TPassageEntree<TypeDomaine>, TPassageEntree<TypeDomaine>) override {
        Indisponible(u"EvaluerSubstitut");
    }
    void EvaluerSubstitut(TPassageEntree<uint32_t>, TPassageEntree<TypeModeEvaluationCours>,
                          TPassageEntree<bool>, TPassageEntree<TypeDiagnostics>, TPassageEntree<uint32_t>,
                          TPassageEntree<TypeDomaine>) override {
        Indisponible(u"EvaluerSubstitut");
    }
    TCardinalDynArray RemplacantsSurPlacePourCours(TPassageEntree<uint32_t>,
                                                   TPassageEntree<TypeDomaine>) override {
        Indisponible(u"RemplacantsSurPlacePourCours");
    }
    void AjouterRemplacantsPourCours(TPassageEntree<uint32_t>, TPassageEntree<TypeDomaine>,
                                     TPassageEntree<TypeDeterminationRemplacement>,
                                     TPassageEntree<TMultiAssociationCardinalCardinal*>,
                                     TPassageEntree<TTableauIndices*>,
                                     TPassageEntree<TTableauIndices*>) override {
        Indisponible(u"AjouterRemplacantsPourCours");
    }
    uint32_t GetMatierePourSubstitut(TPassageEntree<uint32_t>, TPassageEntree<uint32_t>) override {
        Indisponible(u"GetMatierePourSubstitut");
    }
    uint32_t MettreEnPermanence(TPassageEntree<uint32_t>, TPassageEntree<TypeDomaine>,
                                TPassageEntree<uint32_t>, TPassageEntree<uint32_t>) override {
        Indisponible(u"MettreEnPermanence");
    }
    void EnleverPermanence(TPassageEntree<uint32_t>, TPassageEntree<TypeDomaine>) override {
        Indisponible(u"EnleverPermanence");
    }
    void MettreSubstitutEnPermanence(TPassageEntree<uint32_t>, TPassageEntree<TypeDomaine>) override {
        Indisponible(u"MettreSubstitutEnPermanence");
    }
    void ModifierPonderationSubstitut(TPassageEntree<uint32_t>, TPassageEntree<uint32_t>,
                                      TPassageEntree<TypeDomaine>) override {
        Indisponible(u"ModifierPonderationSubstitut");
    }
    void SupprimerAmenagementsALaSemaine(TPassageEntree<uint32_t>, TPassageEntree<bool>, TPassageEntree<bool>,
                                         TPassageEntree<bool>, TPassageEntree<TypeDomaine>) override {
        Indisponible(u"SupprimerAmenagementsALaSemaine");
    }
    uint32_t TransfererElevesVersCours(TPassageEntree<uint32_t>, TPassageEntree<uint32_t>,
                                       TPassageEntree<TypeDomaine>, TPassageEntree<TypeDomaine>,
                                       TPassageEntree<uint32_t>, TPassageEntree<bool>) override {
        Indisponible(u"TransfererElevesVersCours");
    }
    TypeTableauRemplissage GetRemplissageServices(TPassageEntree<TypeDomaine>) override {
        Indisponible(u"GetRemplissageServices");
    }
    void TransfererRelationsCoursRessource(TPassageEntree<uint32_t>, TPassageEntree<uint32_t>,
                                           TPassageEntree<TypeDomaine>, TPassageEntree<TypeDomaine>,
                                           TPassageEntree<bool>) override {
        Indisponible(u"TransfererRelationsCoursRessource");
    }
    void TransfererRelationsCoursRessourceSauf(TPassageEntree<uint32_t>, TPassageEntree<uint32_t>,
                                               TPassageEntree<TypeDomaine>, TPassageEntree<TypeDomaine>,
                                               TPassageEntree<TypeEnsemblesRessources>,
                                               TPassageEntree<bool>) override {
        Indisponible(u"TransfererRelationsCoursRessourceSauf");
    }
    TCardinalDynArray DeplacerCoursSolidairement(TPassageEntree<std::span<const uint32_t>>,
                                                 TPassageEntree<std::span<const uint32_t>>,
                                                 TPassageEntree<TypeDomaine>, TPassageEntree<TypeDomaine>,
                                                 TPassageEntree<int32_t>, TPassageEntree<bool>,
                                                 TPassageEntree<bool>) override {
        Indisponible(u"DeplacerCoursSolidairement");
    }
    TCardinalDynArray DeplacerCoursSolidairementSurJour(TPassageEntree<std::span<const uint32_t>>,
                                                        TPassageEntree<std::span<const uint32_t>>,
                                                        TPassageEntree<TypeDomaine>,
                                                        TPassageEntree<TypeDomaine>, TPassageEntree<int32_t>,
                                                        TPassageEntree<bool>, TPassageEntree<bool>) override {
        Indisponible(u"DeplacerCoursSolidairementSurJour");
    }
    TCardinalDynArray DeplacerCoursSolidairementSurJourAHeure(
        TPassageEntree<std::span<const uint32_t>>, TPassageEntree<std::span<const uint32_t>>,
        TPassageEntree<TypeDomaine>, TPassageEntree<TypeDomaine>, TPassageEntree<int32_t>,
        TPassageEntree<int32_t>, TPassageEntree<bool>, TPassageEntree<bool>) override {
        Indisponible(u"DeplacerCoursSolidairementSurJourAHeure");
    }
    void SupprimerCoursDeSubstitutionEtAnnulations(TPassageEntree<TAssociationCardinalDomaine*>,
                                                   TPassageEntree<TAssociationCardinalDomaine*>) override {
        Indisponible(u"SupprimerCoursDeSubstitutionEtAnnulations");
    }
    void SupprimerCoursDeSubstitutionEtAnnulationsEntreLesDates(
        TPassageEntree<TDateTime>, TPassageEntree<TDateTime>,
        TPassageEntree<TypeCausesAnnulationCours>) override {
        Indisponible(u"SupprimerCoursDeSubstitutionEtAnnulationsEntreLesDates");
    }
    void
    TransformerCoursDeSubstitutionEnExceptionnels(TPassageEntree<TAssociationCardinalDomaine*>) override {
        Indisponible(u"TransformerCoursDeSubstitutionEnExceptionnels");
    }
    void RemplacementCoursRefEnAnnulationCoursNormal(TPassageEntree<uint32_t>, TPassageEntree<TypeDomaine>,
                                                     uint32_t&, TypeDomaine&) override {
        Indisponible(u"RemplacementCoursRefEnAnnulationCoursNormal");
    }
    TypeDomaine DomaineNonVerrouille(TPassageEntree<TypeDomaine>) override {
        Indisponible(u"DomaineNonVerrouille");
    }
    uint32_t RemplacerRessource(TPassageEntree<uint32_t>, TPassageEntree<TypeGenreRessource>,
                                TPassageEntree<uint32_t>,
                                TPassageEntree<TypeGenreAnnulationRemplacementProfesseur>,
                                TPassageEntree<uint32_t>, TPassageEntree<uint32_t>,
                                TPassageEntree<TypeDomaine>, TPassageEntree<TypePlaceEtDuree>,
                                TPassageEntree<TypeOptionForcageRemplacement>) override {
        Indisponible(u"RemplacerRessource");
    }

    struct TAnnulationEssai {
        uint32_t Cours;
        TypeDomaine Domaine;
        TypeOptionsAnnulationCours Options;
    };
    struct TRetraitEssai {
        uint32_t Cours;
        TypeGenreRessource Genre;
        uint32_t Remplacee, Remplacante, Salle;
        TypeDomaine Domaine;
        uint32_t Place, Duree;
        bool Forcer;
    };
    int Annulations = 0;
    int Desannulations = 0;
    std::vector<TAnnulationEssai> CoursAnnules;
    std::vector<TRetraitEssai> Retraits;
    std::vector<std::pair<uint32_t, TypeDomaine>> SubstitutsEnleves;
    bool RetraitsAcceptes = false;

private:
    ComPtr<IServiceAnnulationCours> Regles() const {
        ComPtr<IServiceAnnulationCours> regles;
        GetServiceDeListe(FListe, regles);
        return regles;
    }
    [[noreturn]] static void Indisponible(const char16_t* AOperation) {
        throw EExceptionSerialisable(
            Format(u"L'opération %s n'est pas disponible sur ce serveur", AOperation));
    }
    IListeServicesInvocables* FListe;
};
