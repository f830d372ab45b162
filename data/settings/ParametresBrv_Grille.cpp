#include "data/settings/ParametresBrv_Grille.h"

#include "foundation/math/MethodesMathematique.h"
#include "foundation/rtl/Exceptions.h"
#include "foundation/rtl/Format.h"
#include "foundation/serialisation/DictionnaireParametres.h"

#include <cmath>

TLX_CLASS_IMPL(TParametresGrille)

namespace {
constexpr uint32_t NombreServices = 4;

bool JourValide(uint32_t AJour) {
    return AJour < 7;
}

// The key of a grid day in the change of the worked days.
String CleJour(uint32_t AJour) {
    return Format(u"JO%d", AJour);
}
} // namespace

bool TParametresGrille::MemesValeurs(const TParametresBrv& AAutre) const {
    const auto* autre = dynamic_cast<const TParametresGrille*>(&AAutre);
    return autre && autre->F == F;
}

TypeServiceDemiPension* TParametresGrille::Service(uint32_t AService) {
    return AService < NombreServices ? &F.DemiPension.FServices[AService] : nullptr;
}

// Initialisation ------------------------------------------------------------------------------

void TParametresGrille::InitialiserValeurs() {
    TypeParametresGrilleNouvelleBase grille;
    grille.InitSelonPays();
    InitialiserDepuisGrilleNouvelleBase(grille);
}

void TParametresGrille::VerifierPlacesParJour(uint32_t ASequencesParJour, uint32_t APlacesParSequence) {
    if (ASequencesParJour > PlacesParJourMax || APlacesParSequence > PlacesParJourMax ||
        uint64_t(ASequencesParJour) * APlacesParSequence > PlacesParJourMax)
        throw ERangeError(Format(u"Grille horaire impossible : %d séquences de %d places par jour (%d places au plus)",
                                 {int64_t(ASequencesParJour), int64_t(APlacesParSequence), int64_t(PlacesParJourMax)}));
}

void TParametresGrille::InitialiserDepuisGrilleNouvelleBase(const TypeParametresGrilleNouvelleBase& AGrille) {
    VerifierPlacesParJour(AGrille.SequencesParJour, AGrille.PlacesParSequence);
    F.SequencesParJour = AGrille.SequencesParJour;
    F.PlacesParSequence = AGrille.PlacesParSequence;
    F.DureeSequence = AGrille.DureeSequence;
    F.PremierJourSemaine = AGrille.PremierJourSemaine;
    F.JoursOuvres = AGrille.JoursOuvres;
    Recalculer();
    for (uint32_t r = 0; r < 7; ++r) F.JoursConcernesDemiPension[r] = r < F.JoursParSemaine;
    F.JourneeContinue = false;
    InitialiserDemiPension(true);
    F.PlaceDemiJourneeAbsence = F.DemiPension.FFinDemiPension;
    F.InterClasse.FActive = {false, false};
    F.InterClasse.FPlace = {255, 255};
    TypeParametresSelonPays pays;
    InitialiserParametresSelonPays(pays);
    F.JoursLibres = pays.JoursLibresDef;
    F.AvecHeuresPleinesApresMidi = false;
    F.GrilleImposeeparTlx = false;
}

void TParametresGrille::Recalculer() {
    F.JoursParSemaine = 0;
    for (bool ouvre : F.JoursOuvres) F.JoursParSemaine += ouvre;
    if (F.SequencesParJour == 0 || F.PlacesParSequence == 0 || F.JoursParSemaine == 0) return;
    F.PlacesParJour = F.SequencesParJour * F.PlacesParSequence;
    F.PlacesParJourMoins1 = F.PlacesParJour - 1;
    F.DureePlace = F.DureeSequence / double(F.PlacesParSequence);
    F.JoursParSemaineMoins1 = F.JoursParSemaine - 1;
    F.PlacesParSemaine = F.JoursParSemaine * F.PlacesParJour;
    F.PlacesParSemaineMoins1 = F.PlacesParSemaine - 1;
    F.BitsetsParSemaineMoins1 = F.PlacesParSemaine / 32;
    F.BitsetsParSemaine = F.PlacesParSemaine / 32 + 1;
    F.DureeSequenceEnMinutes = DureeFoisEntierArrondi(F.DureeSequence, 1440);
    F.DureePlaceEnMinutes = DureeFoisEntierArrondi(F.DureePlace, 1440);
    F.PlacesParSemaineComplete = F.PlacesParJour * 7;
}

void TParametresGrille::InitialiserDemiPension(bool AAutoriserJourneeContinue) {
    TypeDemiPension& dp = F.DemiPension;
    if (F.JourneeContinue) {
        dp.FDebutDemiPension = dp.FFinDemiPension = F.PlacesParJour;
    } else {
        // Four hours into the day, rounded up to a whole place.
        const double x = (1.0 / 6) / double(F.DureePlace);
        const int32_t debut = TMethodesMathematique::ReelEnEntier(ArrondiParExces, x);
        dp.FDebutDemiPension = uint32_t(std::max(debut, 0));
        if (dp.FDebutDemiPension >= F.PlacesParJour) {
            if (AAutoriserJourneeContinue) {
                F.JourneeContinue = true;
                InitialiserDemiPension(false);
                return;
            }
            dp.FDebutDemiPension = F.PlacesParJour - F.PlacesParSequence;
        }
        dp.FFinDemiPension = dp.FDebutDemiPension + F.PlacesParSequence;
    }
    dp.FActivation = false;
    dp.FActivationRepartition = false;
    for (TypeServiceDemiPension& s : dp.FServices) {
        s.FDebutService = dp.FDebutDemiPension;
        s.FFinService = dp.FDebutDemiPension + 1;
        s.FEffectifService = 0;
        s.FServiceActif = false;
        s.FRemplissage = {};
    }
}

// Applying a change -----------------------------------------------------------------------------

void TParametresGrille::AppliquerModification(uint32_t AOperation, TDictionnaireParametres& P) {
    switch (AOperation) {
    case opPlacesParSequence:
        SetPlacesParSequence(P.GetCardinal(u""));
        break;
    case opSequencesParJour:
        SetSequencesParJour(P.GetCardinal(u""));
        break;
    case opDureeSequence:
        SetDureeSequence(TypeDuree(P.GetReal(u"")));
        break;
    case opPremierJourSemaine:
        SetPremierJourSemaine(P.GetCardinal(u""));
        break;
    case opDemiPensionServiceRemplissage:
        SetDemiPensionServiceRemplissage(P.GetCardinal(u"NS"), P.GetCardinal(u"SE"), P.GetCardinal(u"JO"),
                                         P.GetCardinal(u"VA"));
        break;
    case opDemiPensionServiceActif:
        SetDemiPensionServiceActif(P.GetCardinal(u"NS"), P.GetBoolean(u"SA"));
        break;
    case opMettreDemiPensionServicesInactifFrom:
        MettreDemiPensionServicesInactifFrom(P.GetCardinal(u"NF"));
        break;
    case opDemiPensionServiceEffectif:
        SetDemiPensionServiceEffectif(P.GetCardinal(u"NS"), P.GetCardinal(u"EF"));
        break;
    case opDemiPensionServiceDebutFin:
        SetDemiPensionServiceDebutFin(P.GetCardinal(u"NS"), P.GetCardinal(u"DE"), P.GetCardinal(u"FI"));
        break;
    case opDemiPensionDebutFin:
        SetDemiPensionDebutFin(P.GetCardinal(u"DB"), P.GetCardinal(u"FN"));
        break;
    case opDemiPensionActivations:
        SetDemiPensionActivations(P.GetBoolean(u"AC"), P.GetBoolean(u"AR"));
        break;
    case opJourneeContinue:
        SetJourneeContinue(P.GetBoolean(u""));
        break;
    case opJoursConcernesDemiPension:
        SetJoursConcernesDemiPension(P.GetCardinal(u"JO"), P.GetBoolean(u"VA"));
        break;
    case opInterClasseActive:
        SetInterClasseActive(P.GetCardinal(u"IN"), P.GetBoolean(u"AC"));
        break;
    case opInterClassePlace:
        SetInterClassePlace(P.GetCardinal(u"IN"), uint8_t(P.GetInteger(u"PL")));
        break;
    case opJoursLibres: {
        const uint32_t demiJour = P.GetCardinal(u"ND");
        const uint32_t jour = P.GetCardinal(u"NJ");
        const bool valeur = P.GetBoolean(u"VA");
        if (demiJour <= uint32_t(ApresMidi)) SetJoursLibres(TypeDemiJournee(demiJour), jour, valeur);
        break;
    }
    case opAvecHeuresPleinesApresMidi:
        SetAvecHeuresPleinesApresMidi(P.GetBoolean(u""));
        break;
    case opGrilleImposeeparTlx:
        SetGrilleImposeeparTlx(P.GetBoolean(u""));
        break;
    case opJoursOuvres: {
        TypeJoursOuvres jours = F.JoursOuvres;
        for (uint32_t j = 0; j < 7; ++j) P.TryGetBoolean(CleJour(j), jours[j]);
        SetJoursOuvres(jours);
        break;
    }
    case opPlaceDemiJourneeAbsence:
        SetPlaceDemiJourneeAbsence(P.GetCardinal(u""));
        break;
    default:
        break;
    }
}

// Publishing setters ------------------------------------------------------------------------------

void TParametresGrille::SetPlacesParSequence(uint32_t AValeur) {
    VerifierPlacesParJour(F.SequencesParJour, AValeur);
    if (!Changer(F.PlacesParSequence, AValeur)) return;
    Recalculer();
    Publier(opPlacesParSequence, {ParametreCardinal(AValeur)});
}

void TParametresGrille::SetSequencesParJour(uint32_t AValeur) {
    VerifierPlacesParJour(AValeur, F.PlacesParSequence);
    if (!Changer(F.SequencesParJour, AValeur)) return;
    Recalculer();
    Publier(opSequencesParJour, {ParametreCardinal(AValeur)});
}

void TParametresGrille::SetDureeSequence(TypeDuree ADuree) {
    if (!Changer(F.DureeSequence, ADuree)) return;
    Recalculer();
    Publier(opDureeSequence, {ParametreReal(double(ADuree))});
}

void TParametresGrille::SetPremierJourSemaine(uint32_t AValeur) {
    if (!Changer(F.PremierJourSemaine, AValeur)) return;
    Recalculer();
    Publier(opPremierJourSemaine, {ParametreCardinal(AValeur)});
}

void TParametresGrille::SetDemiPensionServiceRemplissage(uint32_t AService, uint32_t ASemaine, uint32_t AJour,
                                                         uint32_t AValeur) {
    TypeServiceDemiPension* s = Service(AService);
    if (!s || ASemaine < 1 || ASemaine > 52 || !JourValide(AJour)) return;
    if (!Changer(s->FRemplissage[ASemaine - 1][AJour], AValeur)) return;
    Publier(opDemiPensionServiceRemplissage, {ParametreCardinal(AService, u"NS"), ParametreCardinal(ASemaine, u"SE"),
                                              ParametreCardinal(AJour, u"JO"), ParametreCardinal(AValeur, u"VA")});
}

void TParametresGrille::SetDemiPensionServiceRemplissageTout(uint32_t AService, const TypeRemplissage& ARemplissage) {
    TypeServiceDemiPension* s = Service(AService);
    if (!s || s->FRemplissage == ARemplissage) return;
    AvantModification();
    if (SansEnregistrement()) {
        s->FRemplissage = ARemplissage;
        return;
    }
    for (uint32_t semaine = 1; semaine <= 52; ++semaine)
        for (uint32_t jour = 0; jour < 7; ++jour) {
            const uint32_t valeur = ARemplissage[semaine - 1][jour];
            if (s->FRemplissage[semaine - 1][jour] == valeur) continue;
            s->FRemplissage[semaine - 1][jour] = valeur;
            Publier(opDemiPensionServiceRemplissage,
                    {ParametreCardinal(AService, u"NS"), ParametreCardinal(semaine, u"SE"),
                     ParametreCardinal(jour, u"JO"), ParametreCardinal(valeur, u"VA")});
        }
}

void TParametresGrille::SetDemiPensionServiceActif(uint32_t AService, bool AValeur) {
    TypeServiceDemiPension* s = Service(AService);
    if (!s || !Changer(s->FServiceActif, AValeur)) return;
    Publier(opDemiPensionServiceActif, {ParametreCardinal(AService, u"NS"), ParametreBooleen(AValeur, u"SA")});
}

void TParametresGrille::MettreDemiPensionServicesInactifFrom(uint32_t AService) {
    bool actif = false;
    for (uint32_t s = AService; s < NombreServices; ++s) actif = actif || F.DemiPension.FServices[s].FServiceActif;
    if (!actif) return;
    AvantModification();
    for (uint32_t s = AService; s < NombreServices; ++s) F.DemiPension.FServices[s].FServiceActif = false;
    Publier(opMettreDemiPensionServicesInactifFrom, {ParametreCardinal(AService, u"NF")});
}

void TParametresGrille::SetDemiPensionServiceEffectif(uint32_t AService, uint32_t AValeur) {
    TypeServiceDemiPension* s = Service(AService);
    if (!s || !Changer(s->FEffectifService, AValeur)) return;
    Publier(opDemiPensionServiceEffectif, {ParametreCardinal(AService, u"NS"), ParametreCardinal(AValeur, u"EF")});
}

void TParametresGrille::SetDemiPensionServiceDebutFin(uint32_t AService, uint32_t ADebut, uint32_t AFin) {
    TypeServiceDemiPension* s = Service(AService);
    if (!s || (s->FDebutService == ADebut && s->FFinService == AFin)) return;
    AvantModification();
    s->FDebutService = ADebut;
    s->FFinService = AFin;
    Publier(opDemiPensionServiceDebutFin, {ParametreCardinal(AService, u"NS"), ParametreCardinal(ADebut, u"DE"),
                                           ParametreCardinal(AFin, u"FI")});
}

void TParametresGrille::SetDemiPensionDebutFin(uint32_t ADebut, uint32_t AFin) {
    TypeDemiPension& dp = F.DemiPension;
    if (dp.FDebutDemiPension == ADebut && dp.FFinDemiPension == AFin) return;
    AvantModification();
    dp.FDebutDemiPension = ADebut;
    dp.FFinDemiPension = AFin;
    Publier(opDemiPensionDebutFin, {ParametreCardinal(ADebut, u"DB"), ParametreCardinal(AFin, u"FN")});
}

void TParametresGrille::SetDemiPensionActivations(bool AActivation, bool AActivationRepartition) {
    TypeDemiPension& dp = F.DemiPension;
    if (dp.FActivation == AActivation && dp.FActivationRepartition == AActivationRepartition) return;
    AvantModification();
    dp.FActivation = AActivation;
    dp.FActivationRepartition = AActivationRepartition;
    Publier(opDemiPensionActivations,
            {ParametreBooleen(AActivation, u"AC"), ParametreBooleen(AActivationRepartition, u"AR")});
}

void TParametresGrille::SetJourneeContinue(bool AValeur) {
    if (!Changer(F.JourneeContinue, AValeur)) return;
    InitialiserDemiPension(false);
    Publier(opJourneeContinue, {ParametreBooleen(AValeur)});
}

void TParametresGrille::SetJoursConcernesDemiPension(uint32_t AJour, bool AValeur) {
    if (!JourValide(AJour) || !Changer(F.JoursConcernesDemiPension[AJour], AValeur)) return;
    Publier(opJoursConcernesDemiPension, {ParametreCardinal(AJour, u"JO"), ParametreBooleen(AValeur, u"VA")});
}

void TParametresGrille::SetInterClasseActive(uint32_t AInterClasse, bool AValeur) {
    if (AInterClasse < 1 || AInterClasse > 2 || !Changer(F.InterClasse.FActive[AInterClasse - 1], AValeur)) return;
    Publier(opInterClasseActive, {ParametreCardinal(AInterClasse, u"IN"), ParametreBooleen(AValeur, u"AC")});
}

void TParametresGrille::SetInterClassePlace(uint32_t AInterClasse, uint8_t AValeur) {
    if (AInterClasse < 1 || AInterClasse > 2 || !Changer(F.InterClasse.FPlace[AInterClasse - 1], AValeur)) return;
    Publier(opInterClassePlace, {ParametreCardinal(AInterClasse, u"IN"), ParametreInteger(AValeur, u"PL")});
}

void TParametresGrille::SetJoursLibres(TypeDemiJournee ADemiJour, uint32_t AJour, bool AValeur) {
    if (uint32_t(ADemiJour) > uint32_t(ApresMidi) || !JourValide(AJour) ||
        !Changer(F.JoursLibres[ADemiJour][AJour], AValeur))
        return;
    Publier(opJoursLibres, {ParametreCardinal(uint32_t(ADemiJour), u"ND"), ParametreCardinal(AJour, u"NJ"),
                            ParametreBooleen(AValeur, u"VA")});
}

void TParametresGrille::SetAvecHeuresPleinesApresMidi(bool AValeur) {
    if (Changer(F.AvecHeuresPleinesApresMidi, AValeur)) Publier(opAvecHeuresPleinesApresMidi, {ParametreBooleen(AValeur)});
}

void TParametresGrille::SetGrilleImposeeparTlx(bool AValeur) {
    if (Changer(F.GrilleImposeeparTlx, AValeur)) Publier(opGrilleImposeeparTlx, {ParametreBooleen(AValeur)});
}

void TParametresGrille::SetJoursOuvres(const TypeJoursOuvres& AJoursOuvres) {
    std::vector<ComPtr<ICustomParametre>> changes;
    for (uint32_t j = 0; j < 7; ++j)
        if (AJoursOuvres[j] != F.JoursOuvres[j]) changes.push_back(ParametreBooleen(AJoursOuvres[j], CleJour(j)));
    if (!changes.empty()) {
        AvantModification();
        F.JoursOuvres = AJoursOuvres;
        Publier(opJoursOuvres, changes);
    }
    Recalculer();
}

void TParametresGrille::SetPlaceDemiJourneeAbsence(uint32_t AValeur) {
    if (Changer(F.PlaceDemiJourneeAbsence, AValeur)) Publier(opPlaceDemiJourneeAbsence, {ParametreCardinal(AValeur)});
}

// Loading setters -----------------------------------------------------------------------------------

void TParametresGrille::ChargerSequencesParJour(uint32_t AValeur) {
    VerifierPlacesParJour(AValeur, F.PlacesParSequence);
    F.SequencesParJour = AValeur;
    Recalculer();
}

void TParametresGrille::ChargerPlacesParSequence(uint32_t AValeur) {
    VerifierPlacesParJour(F.SequencesParJour, AValeur);
    F.PlacesParSequence = AValeur;
    Recalculer();
}

void TParametresGrille::ChargerDecoupage(uint32_t ASequencesParJour, uint32_t APlacesParSequence) {
    VerifierPlacesParJour(ASequencesParJour, APlacesParSequence);
    F.SequencesParJour = ASequencesParJour;
    F.PlacesParSequence = APlacesParSequence;
    Recalculer();
}

void TParametresGrille::ChargerDureeSequence(TypeDuree ADuree) {
    F.DureeSequence = ADuree;
    Recalculer();
}

void TParametresGrille::ChargerJoursOuvres(const TypeJoursOuvres& AJoursOuvres) {
    F.JoursOuvres = AJoursOuvres;
    Recalculer();
}

// Days and dates -----------------------------------------------------------------------------------

void TParametresGrille::GetInfoGrilleCalcul(TypeInfoGrilleCalcul& AInfo) const {
    AInfo.JoursParSemaine = F.JoursParSemaine;
    AInfo.JoursParSemaineMoins1 = F.JoursParSemaineMoins1;
    AInfo.SequencesParJour = F.SequencesParJour;
    AInfo.PlacesParSequence = F.PlacesParSequence;
    AInfo.PlacesParJour = F.PlacesParJour;
    AInfo.PlacesParJourMoins1 = F.PlacesParJourMoins1;
    AInfo.PlacesParSemaine = F.PlacesParSemaine;
    AInfo.PlacesParSemaineMoins1 = F.PlacesParSemaineMoins1;
    AInfo.BitsetsParSemaineMoins1 = F.BitsetsParSemaineMoins1;
    AInfo.BitsetsParSemaine = F.BitsetsParSemaine;
}

uint32_t TParametresGrille::JourSemaineEnJourGrille(uint32_t AJour) const {
    const int32_t jour = int32_t(AJour) - int32_t(F.PremierJourSemaine);
    return uint32_t(jour < 0 ? jour + 7 : jour);
}

uint32_t TParametresGrille::JourGrilleEnJourSemaine(uint32_t AJour) const {
    const uint32_t jour = AJour + F.PremierJourSemaine;
    return jour > 7 ? jour - 7 : jour;
}

uint32_t TParametresGrille::JourGrilleDeDate(TDateTime ADate) const {
    return JourSemaineEnJourGrille(uint32_t(DayOfWeek(ADate)));
}

bool TParametresGrille::EstJourOuvre(TDateTime ADate) const {
    const uint32_t jour = JourGrilleDeDate(ADate);
    return JourValide(jour) && F.JoursOuvres[jour];
}

TDateTime TParametresGrille::AjouterJoursOuvres(int32_t ANombre, TDateTime ADate) const {
    if (F.JoursParSemaine == 0) return ADate;
    TDateTime date = ADate;
    for (int32_t i = 0; i < ANombre; ++i) {
        date += 1;
        while (!EstJourOuvre(date)) date += 1;
    }
    return date;
}

TDateTime TParametresGrille::DebutDeSemaine(TDateTime ADate) const {
    if (F.PremierJourSemaine < 1 || F.PremierJourSemaine > 7) return ADate;
    TDateTime date = ADate;
    while (uint32_t(DayOfWeek(date)) != F.PremierJourSemaine) date -= 1;
    return date;
}

TDateTime TParametresGrille::FinDeSemaine(TDateTime ADate) const {
    if (F.PremierJourSemaine < 1 || F.PremierJourSemaine > 7) return ADate;
    const uint32_t dernier = F.PremierJourSemaine == 1 ? 7 : F.PremierJourSemaine - 1;
    TDateTime date = ADate;
    while (uint32_t(DayOfWeek(date)) != dernier) date += 1;
    return date;
}

int32_t TParametresGrille::DernierJourOuvre() const {
    for (int32_t j = 6; j >= 0; --j)
        if (F.JoursOuvres[size_t(j)]) return j;
    return -1;
}

uint32_t TParametresGrille::NombreJoursOuvresParmi(uint32_t N) const {
    uint32_t n = 0;
    for (uint32_t j = 0; j < std::min<uint32_t>(N, 7); ++j) n += F.JoursOuvres[j];
    return n;
}

uint32_t TParametresGrille::RangJourOuvreDeDate(TDateTime ADate) const {
    return NombreJoursOuvresParmi(JourGrilleDeDate(ADate));
}

uint32_t TParametresGrille::JourGrilleDuRangOuvre(uint32_t ARang) const {
    uint32_t rang = 0;
    for (uint32_t j = 0; j < 7; ++j)
        if (F.JoursOuvres[j] && rang++ == ARang) return j;
    return ARang;
}

uint32_t TParametresGrille::JourLundiEnJourGrille(uint32_t AJour) const {
    const int64_t jour = (int64_t(AJour) - int64_t(F.PremierJourSemaine) + 9) % 7;
    return uint32_t(jour < 0 ? jour + 7 : jour);
}

int32_t TParametresGrille::NombreJoursOuvresEntre(TDateTime ADebut, TDateTime AFin) const {
    if (ADebut > AFin) return 0;
    const int32_t semaines = int32_t((std::trunc(AFin) - std::trunc(ADebut)) / 7);
    int32_t resultat = semaines * int32_t(F.JoursParSemaine);
    for (TDateTime d = ADebut + 7.0 * semaines; d <= AFin; d += 1)
        if (EstJourOuvre(d)) ++resultat;
    return resultat;
}

// Places ------------------------------------------------------------------------------------------

bool TParametresGrille::EstPlaceDansDemiJourneeLibreAbsence(uint32_t APlace) const {
    if (F.PlacesParJour == 0) return false;
    const uint32_t r = APlace / F.PlacesParJour, p = APlace % F.PlacesParJour;
    if (!JourValide(r)) return false;
    return F.JoursLibres[p >= F.PlaceDemiJourneeAbsence ? ApresMidi : Matin][r];
}

bool TParametresGrille::EstPlaceDansDemiJourneeLibre(uint32_t APlace) const {
    if (F.PlacesParJour == 0) return false;
    const uint32_t r = APlace / F.PlacesParJour, p = APlace % F.PlacesParJour;
    if (!JourValide(r)) return false;
    const bool matin = F.JoursLibres[Matin][r], apresMidi = F.JoursLibres[ApresMidi][r];
    return (p < F.DemiPension.FDebutDemiPension && matin) || (p >= F.DemiPension.FFinDemiPension && apresMidi) ||
           (matin && apresMidi);
}

uint32_t TParametresGrille::NombrePlacesDansDuree(TypeDuree ADuree) const {
    return uint32_t(Div(ADuree, F.DureePlace));
}

TypeJoursSemaine TParametresGrille::GetJoursConcernesDemiPension() const {
    TypeJoursSemaine jours;
    for (uint32_t r = 0; r < std::min<uint32_t>(F.JoursParSemaine, 7); ++r)
        if (F.JoursConcernesDemiPension[r]) jours.Include(TypeJourSemaine(r));
    return jours;
}

TypeServiceDemiPension TParametresGrille::ServiceDemiPension(const TypeDemiPension& ADemiPension, uint32_t AService) {
    const uint32_t service = AService & 0x7F;
    return service < NombreServices ? ADemiPension.FServices[service] : TypeServiceDemiPension();
}

uint32_t TParametresGrille::DebutServiceDemiPension(const TypeDemiPension& ADemiPension, uint32_t AService) {
    return ServiceDemiPension(ADemiPension, AService).FDebutService;
}

uint32_t TParametresGrille::FinServiceDemiPension(const TypeDemiPension& ADemiPension, uint32_t AService) {
    return ServiceDemiPension(ADemiPension, AService).FFinService;
}

uint32_t TParametresGrille::EffectifServiceDemiPension(const TypeDemiPension& ADemiPension, uint32_t AService) {
    return ServiceDemiPension(ADemiPension, AService).FEffectifService;
}

TypeRemplissage TParametresGrille::RemplissageServiceDemiPension(const TypeDemiPension& ADemiPension,
                                                                 uint32_t AService) {
    return ServiceDemiPension(ADemiPension, AService).FRemplissage;
}

bool TParametresGrille::ServiceDemiPensionActif(const TypeDemiPension& ADemiPension, uint32_t AService) {
    return ServiceDemiPension(ADemiPension, AService).FServiceActif;
}

bool TParametresGrille::InterClasseActive(uint32_t AInterClasse) const {
    return AInterClasse >= 1 && AInterClasse <= 2 && F.InterClasse.FActive[AInterClasse - 1];
}

uint8_t TParametresGrille::InterClassePlace(uint32_t AInterClasse) const {
    return AInterClasse >= 1 && AInterClasse <= 2 ? F.InterClasse.FPlace[AInterClasse - 1] : 255;
}
