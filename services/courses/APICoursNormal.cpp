#include "services/courses/APICoursNormal.h"

#include "data/xi/Publisher.h"
#include "data/xi/TransactionBase.h"
#include "engine/meetings/SauvegardeCourant.h"
#include "engine/resources/SemaineTriCours.h"
#include "foundation/serialisation/Formatter.h"
#include "queries/calendrier/RequetesDomaines.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/people/ServicesPersonnes.h"
#include "tables/common/ExceptionsServices.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_RelationCoursSubstitut.h"

#include <array>

TLX_CLASS_IMPL(ETropCoursCrees)
TLX_CLASS_IMPL(TAPICoursNormal)

namespace {

// Readable by class name, as a raised exception is.
struct TDeclarationTropCoursCrees {
    TDeclarationTropCoursCrees() { ETropCoursCrees::ClassInfo.DeclarerMetaInfoClasse(); }
} g_declarationTropCoursCrees;

constexpr int32_t kNotifCreation = opApresCreation;
constexpr int32_t kNotifModification = opApresModification;
constexpr int32_t kNotifSuppression = opApresSuppression;

constexpr std::array<TypeGenreRessource, 5> kGenresRessourcesApi{Professeur, Groupe, Classe, PartieDivision, Salle};

TypeDomaine AnneeEntiereApi() {
    TypeDomaine d;
    d.AjouterIntervalle(1, 52);
    return d;
}

std::span<const uint32_t> UnCours(const uint32_t& ACours) { return {&ACours, 1}; }

} // namespace

ETropCoursCrees::ETropCoursCrees(const String& AMessage, TCardinalDynArray AListeCours)
    : EExceptionSerialisable(AMessage), FListeCours(std::move(AListeCours)) {}

void ETropCoursCrees::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    EExceptionSerialisable::Serialiser(AFormateur, AFormat);
    AFormateur->WriteLongInt(int32_t(FListeCours.size()));
    for (uint32_t c : FListeCours) AFormateur->WriteLongInt(int32_t(c));
}

void ETropCoursCrees::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    EExceptionSerialisable::Deserialiser(AFormateur, AFormat);
    int32_t n = 0;
    AFormateur->ReadLongInt(n);
    FListeCours.clear();
    for (int32_t i = 0; i < n; ++i) {
        int32_t c = 0;
        AFormateur->ReadLongInt(c);
        FListeCours.push_back(uint32_t(c));
    }
}

// --- The notification frame

// Begin: the API's notifications held back, each known course told with the before-code and
// its own path switched off for the kind; end: the paths switched on again, the notifications
// let go and each course told with the kind. Nothing at all while the base simulates.
class TAPICoursNormal::TCadre {
public:
    TCadre(TAPICoursNormal& AApi, int32_t AGenre, std::span<const uint32_t> ACours)
        : FBase(AApi.Base()), FGenre(AGenre), FActif(!AApi.EnSimulation()) {
        if (!FActif) return;
        Publisher()->BloquerApi();
        for (uint32_t c : ACours) {
            Notifier(c, FGenre - 1);
            Publisher()->ActivationEvenement(TPublisherStd::EvenementApi(evenements::APICoursNormal, FGenre, c), false);
            FDesactives.push_back(c);
        }
    }
    void Terminer(std::span<const uint32_t> ACours) {
        if (!FActif || FTermine) return;
        FTermine = true;
        for (uint32_t c : FDesactives)
            Publisher()->ActivationEvenement(TPublisherStd::EvenementApi(evenements::APICoursNormal, FGenre, c), true);
        Publisher()->DebloquerApi();
        for (uint32_t c : ACours) Notifier(c, FGenre);
    }

private:
    TPublisherBaseXi* Publisher() const { return FBase->Publisher(); }
    // A course that is gone is told only as deleted; a creation tells nothing of a missing one.
    void Notifier(uint32_t ACours, int32_t ACode) {
        TSauvegardeCourant cours(FBase->XiCours());
        TSauvegardeCourant liens(FBase->XiRelationCoursRessource());
        if (ACours != 0 && FBase->XiCours()->Existe(ACours)) {
            TypeCours c;
            FBase->XiCours()->LireArticle(ACours, c);
            Publisher()->NotifierApi(evenements::APICoursNormal, ACode, &c, ACours);
        } else if (FGenre != kNotifCreation) {
            const int32_t suppression = ACode == FGenre ? kNotifSuppression : kNotifSuppression - 1;
            Publisher()->NotifierApi(evenements::APICoursNormal, suppression, nullptr, ACours);
        }
    }

    TBaseXiBrv* FBase;
    int32_t FGenre;
    bool FActif;
    bool FTermine = false;
    std::vector<uint32_t> FDesactives;
};

// The sort values of the courses an operation changed, kept as the course list sorts them.
static void MettreAJourTris(TBaseXiBrv* ABase, std::span<const uint32_t> ACours) {
    for (uint32_t c : ACours) MettreAJourValeursTriCours(ABase, c, cTriCours1 | cTriCours2);
}

template <class F>
auto TAPICoursNormal::Encadrer(int32_t AGenre, std::span<const uint32_t> ACours, F&& AOperation) {
    const std::vector<uint32_t> cours(ACours.begin(), ACours.end());
    TCadre cadre(*this, AGenre, cours);
    try {
        if constexpr (std::is_void_v<decltype(AOperation())>) {
            AOperation();
            MettreAJourTris(Base(), cours);
            cadre.Terminer(cours);
        } else {
            auto resultat = AOperation();
            MettreAJourTris(Base(), cours);
            cadre.Terminer(cours);
            return resultat;
        }
    } catch (...) {
        cadre.Terminer(cours);
        throw;
    }
}

template <class F>
auto TAPICoursNormal::EncadrerCreation(F&& AOperation) {
    TCadre cadre(*this, kNotifCreation, {});
    try {
        auto resultat = AOperation();
        if constexpr (std::is_same_v<decltype(resultat), uint32_t>) {
            MettreAJourTris(Base(), UnCours(resultat));
            cadre.Terminer(UnCours(resultat));
        } else {
            MettreAJourTris(Base(), resultat);
            cadre.Terminer(resultat);
        }
        return resultat;
    } catch (...) {
        cadre.Terminer({});
        throw;
    }
}

bool TAPICoursNormal::EnSimulation() const {
    IBaseTrans* transactions = Base()->GestionnaireTransactions();
    return transactions && transactions->EstEnSimulation();
}

void TAPICoursNormal::NotifierRessources(TypeGenreRessource AGenre, std::vector<uint32_t> ARessources,
                                         std::vector<uint32_t> ARemplacantes, int32_t AOperation) {
    if (EnSimulation()) return;
    TEvenementRessourcesCours e{AGenre, std::move(ARessources), std::move(ARemplacantes)};
    Base()->Publisher()->NotifierApi(evenements::RESSOURCE, AOperation, &e, 0);
}

void TAPICoursNormal::NotifierRessourcesDesCours(std::span<const uint32_t> ACours, const TypeDomaine& ADomaine,
                                                 int32_t AOperation) {
    if (EnSimulation()) return;
    TXiRelationCoursRessource* liens = Base()->XiRelationCoursRessource();
    for (TypeGenreRessource genre : kGenresRessourcesApi) {
        TypeEnsembleCardinal ressources;
        for (uint32_t c : ACours)
            if (Base()->XiCours()->Existe(c))
                ressources.Add(liens->NumerosRessourcesDuCoursParGenreSurDomaine(c, genre, ADomaine));
        NotifierRessources(genre, ressources.GetItems(), {}, AOperation);
    }
}

void TAPICoursNormal::PreparerSubstitutsAvantDepose(std::span<const uint32_t>) {
    // Nothing to prepare: the placement takes the substitutes of a course off the weeks it unplaces
    // (those of the protected weeks stay).
}

ComPtr<IServiceCoursDirect> TAPICoursNormal::Direct() {
    ComPtr<IServiceCoursDirect> s;
    GetServiceDeListe(GetListeProxiesServices(), s);
    return s;
}

ComPtr<IServicePlacementCoursDirect> TAPICoursNormal::Placement() {
    ComPtr<IServicePlacementCoursDirect> s;
    GetServicePlacementCoursDirect(GetListeProxiesServices(), s);
    return s;
}

ComPtr<IServiceRessourceCoursDirect> TAPICoursNormal::Ressources() {
    ComPtr<IServiceRessourceCoursDirect> s;
    GetServiceDeListe(GetListeProxiesServices(), s);
    return s;
}

void TAPICoursNormal::DeclarerProxies() {
    EnregistrerServiceLocal(IServiceCours::IID);
}

// --- Creation and deletion

TCardinalDynArray TAPICoursNormal::CreerCoursSimples(int32_t ANombreCours, TypeGenrePeriode AQuinzainesPotentielles,
                                                     const TypeDomaineHebdomadaire& ADomainePotentiel, uint32_t ADuree,
                                                     uint32_t AMatiere, std::span<const uint32_t> ANumerosRessources,
                                                     TypeGenreRessource AGenreRessources, uint32_t ACalendrier,
                                                     bool AAutoriserCreationVide, uint32_t AIdentifiantCours) {
    return EncadrerCreation([&] {
        return Direct()->CreerCoursSimples(ANombreCours, AQuinzainesPotentielles, ADomainePotentiel, ADuree, AMatiere,
                                           ANumerosRessources, AGenreRessources, ACalendrier, AAutoriserCreationVide,
                                           AIdentifiantCours);
    });
}

TCardinalDynArray TAPICoursNormal::CreerCoursSimplesParRessource(
    int32_t ANombreCours, TypeGenrePeriode AQuinzainesPotentielles, const TypeDomaineHebdomadaire& ADomainePotentiel,
    uint32_t ADuree, uint32_t AMatiere, std::span<const uint32_t> ANumerosRessources, TypeGenreRessource AGenreRessources,
    uint32_t ACalendrier, bool AAutoriserCreationVide, uint32_t AIdentifiantCours) {
    return EncadrerCreation([&] {
        TCardinalDynArray crees;
        ComPtr<IServiceCoursDirect> direct = Direct();
        for (const uint32_t& r : ANumerosRessources) {
            const TCardinalDynArray c =
                direct->CreerCoursSimples(ANombreCours, AQuinzainesPotentielles, ADomainePotentiel, ADuree, AMatiere,
                                          UnCours(r), AGenreRessources, ACalendrier, AAutoriserCreationVide,
                                          AIdentifiantCours);
            crees.insert(crees.end(), c.begin(), c.end());
        }
        return crees;
    });
}

uint32_t TAPICoursNormal::CreerCoursSimple(TypeGenrePeriode AQuinzainesPotentielles,
                                           const TypeDomaineHebdomadaire& ADomainePotentiel, uint32_t ADuree,
                                           uint32_t AMatiere, std::span<const uint32_t> ANumerosRessources,
                                           TypeGenreRessource AGenreRessources, uint32_t ACalendrier,
                                           bool AAutoriserCreationVide, uint32_t AIdentifiantCours) {
    const TCardinalDynArray crees = CreerCoursSimples(1, AQuinzainesPotentielles, ADomainePotentiel, ADuree, AMatiere,
                                                      ANumerosRessources, AGenreRessources, ACalendrier,
                                                      AAutoriserCreationVide, AIdentifiantCours);
    return crees.empty() ? 0 : crees.front();
}

TypeRefusMultiple TAPICoursNormal::Supprimer(std::span<const uint32_t> AListeCours,
                                             const TypeOptionsSuppressionCours& AOptions) {
    NotifierRessourcesDesCours(AListeCours, AnneeEntiereApi(), kNotifSuppression - 1);
    return Encadrer(kNotifSuppression, AListeCours, [&] { return Direct()->Supprimer(AListeCours, AOptions); });
}

TypeRefus TAPICoursNormal::SupprimerCours(uint32_t ACours, const TypeOptionsSuppressionCours& AOptions) {
    return EnsembleRefusDeRefusMultiple(Supprimer(UnCours(ACours), AOptions));
}

namespace {
// A duplication asked for one course: more is a fault of the target, none answers 0.
uint32_t CoursUniqueDuplique(const TCardinalDynArray& ACrees, const char16_t* AOperation) {
    if (ACrees.size() > 1)
        throw ETropCoursCrees(String(AOperation) + u" a anormalement créé plus d'un cours", ACrees);
    return ACrees.empty() ? 0 : ACrees.front();
}
} // namespace

uint32_t TAPICoursNormal::DupliquerUnique(uint32_t ACoursModele, const TypeDomaineHebdomadaire& ADomainePotentielDuplicata,
                                          uint32_t ADuree, bool ASansLesSalles) {
    return CoursUniqueDuplique(Dupliquer(UnCours(ACoursModele), ADomainePotentielDuplicata, ADuree, ASansLesSalles),
                               u"TAPICoursNormal.DupliquerUnique");
}

TCardinalDynArray TAPICoursNormal::Dupliquer(std::span<const uint32_t> AListeCoursModeles,
                                             const TypeDomaineHebdomadaire& ADomainePotentielDuplicata,
                                             uint32_t ADuree, bool ASansLesSalles) {
    return EncadrerCreation([&] {
        return Direct()->Dupliquer(AListeCoursModeles, 0, ADomainePotentielDuplicata, ADuree,
                                   ASansLesSalles ? dupCreerSurModeleSansLesSalles : dupCreerSurModele);
    });
}

uint32_t TAPICoursNormal::DupliquerCoursEnSimple(uint32_t ACoursModele,
                                                 const TypeDomaineHebdomadaire& ADomainePotentielDuplicata,
                                                 uint32_t ADuree) {
    const TCardinalDynArray crees = EncadrerCreation([&] {
        return Direct()->Dupliquer(UnCours(ACoursModele), 0, ADomainePotentielDuplicata, ADuree, dupDupliquerEnSimple);
    });
    return CoursUniqueDuplique(crees, u"TAPICoursNormal.DupliquerCoursEnSimple");
}

uint32_t TAPICoursNormal::CreerFils(uint32_t ACoursPere, TypeGenrePeriode AQuinzaine, uint32_t APlaceRelative,
                                    uint32_t ADuree, uint32_t AMatiere, uint32_t AAlternance, uint32_t APonderation) {
    return EncadrerCreation([&] {
        return Direct()->CreerFils(ACoursPere, AQuinzaine, APlaceRelative, ADuree, AMatiere, AAlternance, APonderation);
    });
}

uint32_t TAPICoursNormal::DupliquerFils(uint32_t ACoursFils) {
    return EncadrerCreation([&] { return Direct()->DupliquerFils(ACoursFils); });
}

TCardinalDynArray TAPICoursNormal::CreerCoursImportCoenseignement(uint32_t ADureeAGenerer, uint32_t AMatiereGenerique,
                                                                  std::span<const uint32_t> AClasses,
                                                                  std::span<const uint32_t> AProfs,
                                                                  std::span<const uint32_t> AMatieresPrecisees,
                                                                  uint32_t AModalite, const String& ANomGroupeGEP) {
    return EncadrerCreation([&] {
        return Direct()->CreerCoursImportCoenseignement(ADureeAGenerer, AMatiereGenerique, AClasses, AProfs,
                                                        AMatieresPrecisees, AModalite, ANomGroupeGEP);
    });
}

TCardinalDynArray TAPICoursNormal::CreerCoursImportNonCoenseignement(uint32_t AMatiere,
                                                                     std::span<const uint32_t> AClasses,
                                                                     std::span<const uint32_t> AProfs,
                                                                     std::span<const uint32_t> ADurees,
                                                                     uint32_t AModalite, const String& ANomGroupeGEP) {
    return EncadrerCreation([&] {
        return Direct()->CreerCoursImportNonCoenseignement(AMatiere, AClasses, AProfs, ADurees, AModalite,
                                                           ANomGroupeGEP);
    });
}

// --- Setters over the list of courses, and their single forms

#define TLX_API_SETTER_(Nom, ...)                                                                             \
    return Encadrer(kNotifModification, AListeCours, [&] { return Direct()->Nom(AListeCours, __VA_ARGS__); })

TypeRefusMultiple TAPICoursNormal::ModifierLibelle(std::span<const uint32_t> AListeCours,
                                                   const TypeDomaineHebdomadaire& ADomaine, uint32_t ALibelle) {
    TLX_API_SETTER_(ModifierLibelle, ADomaine, ALibelle);
}
TypeRefusMultiple TAPICoursNormal::ModifierSite(std::span<const uint32_t> AListeCours,
                                                const TypeDomaineHebdomadaire& ADomaine, uint32_t ASite) {
    TLX_API_SETTER_(ModifierSite, ADomaine, ASite);
}
TypeRefusMultiple TAPICoursNormal::ModifierPonderation(std::span<const uint32_t> AListeCours,
                                                       const TypeDomaineHebdomadaire& ADomaine, uint32_t APonderation) {
    TLX_API_SETTER_(ModifierPonderation, ADomaine, APonderation);
}
TypeRefusMultiple TAPICoursNormal::ModifierAlternance(std::span<const uint32_t> AListeCours,
                                                      const TypeDomaineHebdomadaire& ADomaine, uint32_t AAlternance) {
    TLX_API_SETTER_(ModifierAlternance, ADomaine, AAlternance);
}
TypeRefusMultiple TAPICoursNormal::ModifierModalite(std::span<const uint32_t> AListeCours,
                                                    const TypeDomaineHebdomadaire& ADomaine, uint32_t AModalite) {
    TLX_API_SETTER_(ModifierModalite, ADomaine, AModalite);
}
TypeRefusMultiple TAPICoursNormal::ModifierCoEnseignement(std::span<const uint32_t> AListeCours,
                                                          const TypeDomaineHebdomadaire& ADomaine, bool AValeur) {
    TLX_API_SETTER_(ModifierCoEnseignement, ADomaine, AValeur);
}
TypeRefusMultiple TAPICoursNormal::ModifierAvecInterClasse(std::span<const uint32_t> AListeCours,
                                                           const TypeDomaineHebdomadaire& ADomaine, bool AValeur) {
    TLX_API_SETTER_(ModifierAvecInterClasse, ADomaine, AValeur);
}
TypeRefusMultiple TAPICoursNormal::ModifierModeRepartitionReel(std::span<const uint32_t> AListeCours,
                                                               TypeModeRepartition AMode) {
    TLX_API_SETTER_(ModifierModeRepartitionReel, AMode);
}
TypeRefusMultiple TAPICoursNormal::ModifierCalendrier(std::span<const uint32_t> AListeCours, uint32_t ACalendrier) {
    TLX_API_SETTER_(ModifierCalendrier, ACalendrier);
}
TypeRefusMultiple TAPICoursNormal::ModifierStatutExportationVarenta(std::span<const uint32_t> AListeCours,
                                                                    TypeStatusExportationVarenta AStatutExport) {
    TLX_API_SETTER_(ModifierStatutExportationVarenta, AStatutExport);
}
TypeRefusMultiple TAPICoursNormal::ModifierStatutExportationSTS(std::span<const uint32_t> AListeCours,
                                                                TypeStatutExportationSTSWEB AValeur,
                                                                const TypeDomaineHebdomadaire& ADomaine) {
    TLX_API_SETTER_(ModifierStatutExportationSTS, AValeur, ADomaine);
}
TypeRefusMultiple TAPICoursNormal::ModifierImpressionMonoBloc(std::span<const uint32_t> AListeCours,
                                                              const TypeImpsMonoBloc& AMode) {
    TLX_API_SETTER_(ModifierImpressionMonoBloc, AMode);
}
TypeRefusMultiple TAPICoursNormal::ModifierImpressionSeancesProfs(std::span<const uint32_t> AListeCours,
                                                                  TypeImpSeancesProfs AMode) {
    TLX_API_SETTER_(ModifierImpressionSeancesProfs, AMode);
}
TypeRefusMultiple TAPICoursNormal::ModifierRaisonEchec(std::span<const uint32_t> AListeCours, TypeRaisonEchec ARaison) {
    TLX_API_SETTER_(ModifierRaisonEchec, ARaison);
}
TypeRefusMultiple TAPICoursNormal::ModifierFractionnabilite(std::span<const uint32_t> AListeCours, bool AFractionnable) {
    TLX_API_SETTER_(ModifierFractionnabilite, AFractionnable);
}
TypeRefusMultiple TAPICoursNormal::ModifierMatiere(std::span<const uint32_t> AListeCours, uint32_t AMatiere,
                                                   TypeModaliteDElection AModaliteDElection) {
    TLX_API_SETTER_(ModifierMatiere, AMatiere, AModaliteDElection);
}
TypeRefusMultiple TAPICoursNormal::ModifierVerrou(std::span<const uint32_t> AListeCours, TypeVerrou AVerrou) {
    TLX_API_SETTER_(ModifierVerrou, AVerrou);
}
TypeRefusMultiple TAPICoursNormal::ModifierVerrouSurDomaine(std::span<const uint32_t> AListeCours,
                                                            const TypeDomaineHebdomadaire& ADomaine, TypeVerrou AVerrou) {
    TLX_API_SETTER_(ModifierVerrouSurDomaine, ADomaine, AVerrou);
}
TypeRefusMultiple TAPICoursNormal::SetVerrouJaune(std::span<const uint32_t> AListeCours, bool AVal) {
    TLX_API_SETTER_(SetVerrouJaune, AVal);
}

#undef TLX_API_SETTER_

TypeRefus TAPICoursNormal::ModifierChoixSemaineCours(uint32_t ACours, const TypeChoixSemaine& AValeur,
                                                     const TypeDomaineHebdomadaire& ADomaine) {
    return EnsembleRefusDeRefusMultiple(Encadrer(kNotifModification, UnCours(ACours), [&] {
        return Direct()->ModifierChoixSemaine(UnCours(ACours), AValeur, ADomaine);
    }));
}

TypeRefusMultiple TAPICoursNormal::AncrerSeancesPere(uint32_t ACours, bool AAncrer) {
    return Encadrer(kNotifModification, UnCours(ACours), [&] { return Direct()->AncrerSeancesPere(ACours, AAncrer); });
}

TypeRefus TAPICoursNormal::ModifierPonderationCours(uint32_t ACours, const TypeDomaineHebdomadaire& ADomaine,
                                                    uint32_t APonderation) {
    return EnsembleRefusDeRefusMultiple(ModifierPonderation(UnCours(ACours), ADomaine, APonderation));
}
TypeRefus TAPICoursNormal::ModifierAlternanceCours(uint32_t ACours, const TypeDomaineHebdomadaire& ADomaine,
                                                   uint32_t AAlternance) {
    return EnsembleRefusDeRefusMultiple(ModifierAlternance(UnCours(ACours), ADomaine, AAlternance));
}
TypeRefus TAPICoursNormal::ModifierCoEnseignementCours(uint32_t ACours, const TypeDomaineHebdomadaire& ADomaine,
                                                       bool AValeur) {
    return EnsembleRefusDeRefusMultiple(ModifierCoEnseignement(UnCours(ACours), ADomaine, AValeur));
}
TypeRefus TAPICoursNormal::ModifierModeRepartitionReelCours(uint32_t ACours, TypeModeRepartition AMode) {
    return EnsembleRefusDeRefusMultiple(ModifierModeRepartitionReel(UnCours(ACours), AMode));
}
TypeRefus TAPICoursNormal::ModifierMatiereCours(uint32_t ACours, uint32_t AMatiere,
                                                TypeModaliteDElection AModaliteDElection) {
    return EnsembleRefusDeRefusMultiple(ModifierMatiere(UnCours(ACours), AMatiere, AModaliteDElection));
}
TypeRefus TAPICoursNormal::ModifierVerrouCours(uint32_t ACours, TypeVerrou AVerrou) {
    return EnsembleRefusDeRefusMultiple(ModifierVerrou(UnCours(ACours), AVerrou));
}
TypeRefus TAPICoursNormal::ModifierVerrouSurDomaineCours(uint32_t ACours, const TypeDomaineHebdomadaire& ADomaine,
                                                         TypeVerrou AVerrou) {
    return EnsembleRefusDeRefusMultiple(ModifierVerrouSurDomaine(UnCours(ACours), ADomaine, AVerrou));
}
TypeRefus TAPICoursNormal::SetVerrouJauneCours(uint32_t ACours, bool AVal) {
    return EnsembleRefusDeRefusMultiple(SetVerrouJaune(UnCours(ACours), AVal));
}
TypeRefus TAPICoursNormal::ModifierRaisonEchecCours(uint32_t ACours, TypeRaisonEchec ARaison) {
    return EnsembleRefusDeRefusMultiple(ModifierRaisonEchec(UnCours(ACours), ARaison));
}
TypeRefus TAPICoursNormal::ModifierFractionnabiliteCours(uint32_t ACours, bool AFractionnable) {
    return EnsembleRefusDeRefusMultiple(ModifierFractionnabilite(UnCours(ACours), AFractionnable));
}

// --- Calendars, periods, father sessions and splits

void TAPICoursNormal::MajDomainesTousCoursSurModificationPeriode(uint32_t ANumeroCalendrier,
                                                                 const TypeDomaine& AAncienDomaine1,
                                                                 const TypeDomaine& ANouveauDomaine1,
                                                                 const TypeDomaine& AAncienDomaine2,
                                                                 const TypeDomaine& ANouveauDomaine2,
                                                                 bool AForcerSuppressionSubstituts) {
    Direct()->MajDomainesTousCoursSurModificationPeriode(ANumeroCalendrier, AAncienDomaine1, ANouveauDomaine1,
                                                         AAncienDomaine2, ANouveauDomaine2, AForcerSuppressionSubstituts);
}

void TAPICoursNormal::MajAlternancesCoursDuCalendrier(const TypeDomaine& ADomaine, uint32_t ACalendrier, bool AForcer) {
    TXiCours* t = Base()->XiCours();
    std::vector<uint32_t> concernes;
    for (uint32_t c = 1; c <= t->NombreLogique(); ++c) {
        if (!t->Existe(c)) continue;
        const TypeCours& k = t->GetArticleExistant(c)->Contenu();
        if (k.NumeroCalendrier == ACalendrier && !k.DomainePotentiel.EstDisjoint(ADomaine) &&
            (k.AlternanceAutomatique || !AForcer))
            concernes.push_back(c);
    }
    const TypeDomaine annee = AnneeEntiereApi();
    for (uint32_t c : concernes) {
        // One course that refuses its alternation leaves the others to theirs.
        try {
            if (!t->Existe(c)) continue;
            TypeCours k;
            t->LireArticle(c, k);
            ModifierAlternanceCours(c, annee, Base()->RequetesAlternance()->AlternanceDuCours(k));
        } catch (Exception&) {
        }
    }
}

TypeRefusMultiple TAPICoursNormal::RemplacerCalendrier(uint32_t ACalendrierInitial, uint32_t ACalendrierRemplacant) {
    return Direct()->RemplacerCalendrier(ACalendrierInitial, ACalendrierRemplacant);
}

TypeRefusMultiple TAPICoursNormal::CoursFilsEnSimples(std::span<const uint32_t> AListeCoursPeres,
                                                      TCardinalDynArray& ACoursSimplesFinaux) {
    return Direct()->CoursFilsEnSimples(AListeCoursPeres, ACoursSimplesFinaux);
}

TypeRefusMultiple TAPICoursNormal::CoursPeresEnSimples(std::span<const uint32_t> AListeCoursPeres, bool AAutoriserDepose) {
    NotifierRessourcesDesCours(AListeCoursPeres, AnneeEntiereApi(), kNotifModification - 1);
    return Encadrer(kNotifModification, AListeCoursPeres,
                    [&] { return Direct()->CoursPeresEnSimples(AListeCoursPeres, AAutoriserDepose); });
}

TypeRefus TAPICoursNormal::CoursPereEnSimple(uint32_t ACoursPere, bool AAutoriserDepose) {
    return EnsembleRefusDeRefusMultiple(CoursPeresEnSimples(UnCours(ACoursPere), AAutoriserDepose));
}

TCardinalDynArray TAPICoursNormal::DupliquerPermuter(uint32_t ACours, const TypeDomaineHebdomadaire& ADomaine) {
    return Encadrer(kNotifModification, UnCours(ACours), [&] { return Direct()->DupliquerPermuter(ACours, ADomaine); });
}

namespace {
// A split is needed unless the weeks are the whole year, when some course may be used outside
// them.
bool FractionnementNecessaire(TBaseXiBrv* ABase, std::span<const uint32_t> ACours, const TypeDomaine& ADomaine) {
    if (ADomaine == AnneeEntiereApi()) return false;
    for (uint32_t c : ACours)
        if (ABase->XiCours()->Existe(c) && !(ABase->XiCours()->GetArticleExistant(c)->Contenu().DomainePotentiel <= ADomaine))
            return true;
    return false;
}
} // namespace

TypeRefus TAPICoursNormal::Fractionner(uint32_t ACours, const TypeDomaineHebdomadaire& ADomaine, uint32_t& ANumeroCree) {
    ANumeroCree = 0;
    if (!FractionnementNecessaire(Base(), UnCours(ACours), ADomaine)) return {};
    return Encadrer(kNotifModification, UnCours(ACours),
                    [&] { return Direct()->Fractionner(ACours, ADomaine, ANumeroCree); });
}

void TAPICoursNormal::FractionnerSurDomaine(uint32_t ACours, const TypeDomaineHebdomadaire& ADomaine, TypeRefus& ARefus,
                                            uint32_t& ANumeroCree) {
    ARefus = Fractionner(ACours, ADomaine, ANumeroCree);
}

void TAPICoursNormal::FractionnerCoursDuTableau(std::span<const uint32_t> ATableauCours, uint32_t ANumeroPeriodeFraction) {
    TypeDomaine domaine = AnneeEntiereApi();
    if (Base()->XiPeriodeCalendrier()->Existe(ANumeroPeriodeFraction))
        domaine = Base()->XiPeriodeCalendrier()->GetArticleExistant(ANumeroPeriodeFraction)->Contenu().DomainePeriode;
    if (!FractionnementNecessaire(Base(), ATableauCours, domaine)) return;
    Encadrer(kNotifModification, ATableauCours,
             [&] { Direct()->FractionnerCoursDuTableau(ATableauCours, ANumeroPeriodeFraction); });
}

// --- Compaction

void TAPICoursNormal::VerrouillerCompactage() {
    Direct()->VerrouillerCompactage(1, {}, FIdentifiantConnexion);
}

void TAPICoursNormal::DeverrouillerCompactageCours(std::span<const uint32_t> ACours) {
    Direct()->VerrouillerCompactage(-1, ACours, FIdentifiantConnexion);
}

void TAPICoursNormal::DeverrouillerCompactage() {
    Direct()->VerrouillerCompactage(-1, {}, FIdentifiantConnexion);
}

void TAPICoursNormal::RecompacterCours(std::span<const uint32_t> ACours) {
    Direct()->VerrouillerCompactage(0, ACours, 0);
}

void TAPICoursNormal::RecompacterTousCours() {
    const uint32_t tous = 0;
    Direct()->VerrouillerCompactage(0, UnCours(tous), 0);
}

void TAPICoursNormal::DesactiverRecompactageCoursNumero(uint32_t ANumeroCours) {
    Direct()->DesactiverRecompactageCoursNumero(ANumeroCours);
}

bool TAPICoursNormal::ForcerCompactageCours(uint32_t ACours1, uint32_t ACours2) {
    return Direct()->ForcerCompactageCours(ACours1, ACours2);
}

// --- Placement

void TAPICoursNormal::Placer(uint32_t ACours, uint32_t APlace, TypeGenrePeriode AQuinzaine, uint32_t ADuree,
                             const TypeDomaine& ADomaine, const TypeOptionsPlacementCours& AOptions,
                             TypeResultatPlacement& AResultat) {
    NotifierRessourcesDesCours(UnCours(ACours), ADomaine, kNotifModification - 1);
    Encadrer(kNotifModification, UnCours(ACours), [&] {
        TCardinalDynArray cousins;
        AResultat.ConditionsBloquantes =
            Placement()->Placer(ACours, APlace, AQuinzaine, ADuree, ADomaine, CDomaineVide, AOptions, cousins);
        AResultat.CousinsGenants = std::move(cousins);
    });
}

void TAPICoursNormal::PlacerSurEmplacement(uint32_t ACours, const TypePlaceEtDuree& AEmplacement,
                                           const TypeOptionsPlacementCours& AOptions, TypeResultatPlacement& AResultat) {
    Placer(ACours, AEmplacement.Place, AEmplacement.Periode, AEmplacement.Duree, AEmplacement.Domaine, AOptions,
           AResultat);
}

void TAPICoursNormal::PoserFils(uint32_t ACoursFils, uint32_t APlaceRelative, TypeGenrePeriode AQuinzaine,
                                uint32_t ADuree, const TypeOptionsPlacementCours& AOptions,
                                TypeResultatPlacement& AResultat) {
    TypeDomaine domaine;
    if (Base()->XiCours()->Existe(ACoursFils))
        domaine = Base()->XiCours()->GetArticleExistant(ACoursFils)->Contenu().DomaineCours;
    NotifierRessourcesDesCours(UnCours(ACoursFils), domaine, kNotifModification - 1);
    Encadrer(kNotifModification, UnCours(ACoursFils), [&] {
        TCardinalDynArray cousins;
        AResultat.ConditionsBloquantes =
            Placement()->PoserFils(ACoursFils, APlaceRelative, AQuinzaine, ADuree, domaine, AOptions, cousins);
        AResultat.CousinsGenants = std::move(cousins);
    });
}

TypeRefusMultiple TAPICoursNormal::Deposer(std::span<const uint32_t> AListeCours, const TypeDomaine& ADomaine,
                                           const TypeOptionsDeposeCours& AOptions) {
    NotifierRessourcesDesCours(AListeCours, ADomaine, kNotifModification - 1);
    return Encadrer(kNotifModification, AListeCours, [&] {
        VerrouillerCompactage();
        try {
            PreparerSubstitutsAvantDepose(AListeCours);
            TypeRefusMultiple refus = Placement()->Deposer(AListeCours, ADomaine, CDomaineVide, AOptions);
            DeverrouillerCompactage();
            return refus;
        } catch (...) {
            DeverrouillerCompactage();
            throw;
        }
    });
}

TypeRefus TAPICoursNormal::DeposerCours(uint32_t ACours, const TypeDomaine& ADomaine,
                                        const TypeOptionsDeposeCours& AOptions) {
    return EnsembleRefusDeRefusMultiple(Deposer(UnCours(ACours), ADomaine, AOptions));
}

TypeRefusMultiple TAPICoursNormal::ModifierDomaine(std::span<const uint32_t> AListeCours,
                                                   const TypeDomaine& ADomainePotentielAjoute,
                                                   const TypeDomaine& ADomainePotentielEnleve, uint32_t ACalendrier,
                                                   bool APourFractionnementSansDepose,
                                                   bool AAutoriserReductionVerrouilles) {
    return Encadrer(kNotifModification, AListeCours, [&] {
        return Placement()->ModifierDomaine(AListeCours, ADomainePotentielAjoute, ADomainePotentielEnleve, ACalendrier,
                                            APourFractionnementSansDepose, AAutoriserReductionVerrouilles);
    });
}

TypeRefus TAPICoursNormal::ModifierDomaineCours(uint32_t ACours, const TypeDomaine& ADomainePotentielAjoute,
                                                const TypeDomaine& ADomainePotentielEnleve, uint32_t ACalendrier,
                                                bool APourFractionnementSansDepose, bool AAutoriserReductionVerrouilles) {
    return EnsembleRefusDeRefusMultiple(
        ModifierDomaine(UnCours(ACours), ADomainePotentielAjoute, ADomainePotentielEnleve, ACalendrier,
                        APourFractionnementSansDepose, AAutoriserReductionVerrouilles));
}

void TAPICoursNormal::ActiverViolations(TypeOptionViolation AAction) {
    Placement()->ActiverViolations(AAction);
}

void TAPICoursNormal::MettreAJourViolations(std::span<const uint32_t> ACours, const TypeDomaine& ADomaineModifie,
                                            uint32_t AAnciennePlaceVraie) {
    Placement()->MettreAJourViolations(ACours, ADomaineModifie, AAnciennePlaceVraie);
}

// --- Resources of courses

TypeRefusMultiple TAPICoursNormal::ModifierRessources(std::span<const uint32_t> AListeCours,
                                                      TypeGenreRessource AGenreRessources,
                                                      const TCardinalDynArray& ARessourcesRemplacees,
                                                      const TCardinalDynArray& ARessourcesRemplacantes,
                                                      const TypeDomaineHebdomadaire& ADomaine,
                                                      const TypeOptionsModifRessource& AOptions) {
    const TypeRefusMultiple refus = Encadrer(kNotifModification, AListeCours, [&] {
        return Ressources()->ModifierRessources(AListeCours, AGenreRessources, ARessourcesRemplacees,
                                                ARessourcesRemplacantes, ADomaine, AOptions);
    });
    if (refus.empty()) NotifierRessources(AGenreRessources, ARessourcesRemplacees, ARessourcesRemplacantes, kNotifModification);
    return refus;
}

TypeRefus TAPICoursNormal::ModifierRessourceCours(uint32_t ACours, TypeGenreRessource AGenreRessources,
                                                  uint32_t ARessourceRemplacee, uint32_t ARessourceRemplacante,
                                                  const TypeDomaineHebdomadaire& ADomaine,
                                                  const TypeOptionsModifRessource& AOptions) {
    TCardinalDynArray remplacees, remplacantes;
    if (ARessourceRemplacee != 0) remplacees.push_back(ARessourceRemplacee);
    if (ARessourceRemplacante != 0) remplacantes.push_back(ARessourceRemplacante);
    return EnsembleRefusDeRefusMultiple(
        ModifierRessources(UnCours(ACours), AGenreRessources, remplacees, remplacantes, ADomaine, AOptions));
}

void TAPICoursNormal::AppliquerSubstitutionRessources(TSubstitutionRessources* ASubst) {
    Ressources()->AppliquerSubstitutionRessources(ASubst);
}

TypeRefus TAPICoursNormal::SetDomaineRelationCoursRessource(uint32_t ARelation, const TypeDomaineHebdomadaire& ADomaine,
                                                            TypeGenreRessource AGenreRessourcesRemplacantes,
                                                            std::span<const uint32_t> ANumerosRessourcesRemplacantes,
                                                            const TypeOptionsModifRessource& AOptions) {
    TXiRelationCoursRessource* liens = Base()->XiRelationCoursRessource();
    uint32_t cours = 0;
    std::vector<uint32_t> remplacee;
    if (liens->Existe(ARelation)) {
        const TypeRelationCoursRessource& l = liens->GetArticleExistant(ARelation)->Contenu();
        cours = l.NumeroCours;
        remplacee.push_back(l.NumeroRessource);
    }
    std::vector<uint32_t> coursNotifies;
    if (cours != 0) coursNotifies.push_back(cours);
    const TypeRefus refus = Encadrer(kNotifModification, coursNotifies, [&] {
        return Ressources()->SetDomaineRelationCoursRessource(ARelation, ADomaine, AGenreRessourcesRemplacantes,
                                                              ANumerosRessourcesRemplacantes, AOptions);
    });
    if (refus.Empty() && !remplacee.empty())
        NotifierRessources(AGenreRessourcesRemplacantes, remplacee,
                           {ANumerosRessourcesRemplacantes.begin(), ANumerosRessourcesRemplacantes.end()},
                           kNotifModification);
    return refus;
}

void TAPICoursNormal::ModifierMatiereProfDansCours(uint32_t ACours, uint32_t AProf, uint32_t AMatiere) {
    Encadrer(kNotifModification, UnCours(ACours),
             [&] { Ressources()->ModifierMatiereProfDansCours(ACours, AProf, AMatiere); });
}

void TAPICoursNormal::ModifierSemaineDansDomaineAppel(uint32_t ANumeroCours, int32_t ASemaine, bool ASaisieProfesseur) {
    Encadrer(kNotifModification, UnCours(ANumeroCours),
             [&] { Direct()->ModifierSemaineDansDomaineAppel(ANumeroCours, ASemaine, ASaisieProfesseur); });
}

TypeRefus TAPICoursNormal::DifferencierGaev(uint32_t ANoCours, uint32_t ANoGroupeRemplace, uint32_t& ANoGroupeRemplacant,
                                            const String& ANouveauNom, const TypeDomaine& ADomaine,
                                            bool AGroupeCreeDansTLX) {
    return Encadrer(kNotifModification, UnCours(ANoCours), [&] {
        return Ressources()->DifferencierGaev(ANoCours, ANoGroupeRemplace, ANoGroupeRemplacant, ANouveauNom, ADomaine,
                                              AGroupeCreeDansTLX);
    });
}

// --- Making room for a substitute

void TAPICoursNormal::FairePlacePourSubstitut(uint32_t ACours, const TypePlaceEtDuree& AEmplacement,
                                              const TypeDomaine& ADomaine, uint32_t AOptions,
                                              TypeResultatPlacement& AResultat) {
    // Option 4: the cancellations made on the place are not reliable enough for this study.
    constexpr uint32_t cacPourFairePlace = 1u << 4;
    if (AOptions & cacPourFairePlace)
        throw EArgumentInvalide(u"cacPourFairePlace interdite car pas fiable dans DomaineAnnulationSurPlace");
    // A study only: whatever it does is rolled back.
    ComPtr<ITransactionBase> transaction;
    CreerTransaction(transaction, true);
    // The hold is given back before the rollback too, for a base whose transactions do not
    // restore the counters.
    VerrouillerCompactage();
    const auto terminer = [&] {
        DeverrouillerCompactage();
        transaction->Annuler();
    };
    try {
        PreparerSubstitutsAvantDepose(UnCours(ACours));
        constexpr TypeOptionsPlacementCours options{cAutoriserFairePlaceVerrouilles, cConserverTousAmenagements,
                                                    cEtudeAnnulationsGrossiere};
        TypePlaceEtDuree emplacement = AEmplacement;
        emplacement.Domaine = ADomaine;
        TypeCours c;
        const bool existe = Base()->XiCours()->Existe(ACours);
        if (existe) Base()->XiCours()->LireArticle(ACours, c);
        if (existe && c.Parente == CoursFils && Base()->XiCours()->Existe(c.NumeroCoursPere)) {
            const uint32_t placePere = Base()->XiCours()->GetArticleExistant(c.NumeroCoursPere)->Contenu().Place;
            PoserFils(ACours, AEmplacement.Place >= placePere ? AEmplacement.Place - placePere : 0,
                      AEmplacement.Periode, AEmplacement.Duree, options, AResultat);
        } else {
            PlacerSurEmplacement(ACours, emplacement, options, AResultat);
        }
    } catch (...) {
        terminer();
        throw;
    }
    terminer();
}
