#include "data/settings/ParametresBrv_Annee.h"

#include "data/settings/ParametresBrv_Grille.h"
#include "data/settings/VacancesScolaires.h"
#include "data/valuetypes/ListeIntervalDateTime.h"
#include "foundation/calendar/MethodesCalendrier.h"
#include "foundation/calendar/MethodesDomaine.h"
#include "foundation/rtl/Format.h"
#include "foundation/serialisation/DictionnaireParametres.h"

#include <algorithm>
#include <cmath>

TLX_CLASS_IMPL(TParametresAnnee)

namespace {
constexpr int32_t CouleurQZ1 = 3718890;  // red 234, green 190, blue 56
constexpr int32_t CouleurQZ2 = 16763289; // red 153, green 201, blue 255

bool FrequenceValide(uint32_t AFrequence) {
    return AFrequence <= uint32_t(QZ2);
}
} // namespace

bool TParametresAnnee::MemesValeurs(const TParametresBrv& AAutre) const {
    const auto* autre = dynamic_cast<const TParametresAnnee*>(&AAutre);
    return autre && autre->F == F;
}

int32_t TParametresAnnee::NumeroSemaine(TDateTime ADate) const {
    return TMethodesCalendrier::NumeroSemaine(ADate, F.DateDebutPremiereSemaine, false);
}

void TParametresAnnee::RecalculerSemaines() {
    F.DateDebutPremiereSemaine = FGrille->DebutDeSemaine(F.PremiereDate);
    F.DateFinDerniereSemaine = FGrille->FinDeSemaine(F.DerniereDate);
    if (F.DateFinDerniereSemaine - F.DateDebutPremiereSemaine >= 364) {
        F.DateFinDerniereSemaine = F.DateDebutPremiereSemaine + 363;
        F.DerniereDate = F.DateFinDerniereSemaine;
    }
    const int32_t n = NumeroSemaine(F.DateFinDerniereSemaine);
    F.DomaineAnnee.Vider();
    if (n > 51)
        F.DomaineAnnee = CDomainePlein;
    else if (n >= 1)
        F.DomaineAnnee.AjouterIntervalle(1, uint32_t(n));
}

void TParametresAnnee::InitialiserValeurs() {
    TDateTime premiere, derniere;
    bool depuisFichier = false;
    ProposerDatesAnneeScolaire(premiere, derniere, depuisFichier);
    if (!depuisFichier) {
        const uint32_t premierJour = FGrille->PremierJourSemaine();
        for (int32_t i = 0; i < 7 && uint32_t(DayOfWeek(premiere)) != premierJour; ++i) {
            premiere += 1;
            derniere += 1;
        }
    }
    F.PremiereDate = premiere;
    F.DerniereDate = derniere;
    RecalculerSemaines();
    TypeParametresSelonPays pays;
    InitialiserParametresSelonPays(pays);
    F.NombreSemaines = pays.NombreSemainesParDefaut;
    FrequencesParDefaut(CDomainePlein - F.DomaineAnnee, F.DomainesFrequences);
    F.CouleursFrequences = {0, CouleurQZ1, CouleurQZ2};
    F.FrequencesActives = true;
    InitialiserDatesFinPeriodesNotation();
    F.DateNotationDebut = F.PremiereDate;
    F.DateNotationFin = F.DerniereDate;
    F.AnneeScolaire = TMethodesCalendrier::StrAnneeScolaire(F.PremiereDate);
}

void TParametresAnnee::InitialiserDatesFinPeriodesNotation() {
    const int32_t d = int32_t(std::trunc(F.DerniereDate) - std::trunc(F.PremiereDate));
    TypeDatesFinPeriodesNotation& dates = F.DatesFinPeriodesNotation;
    dates[PremierTrimestre] = F.PremiereDate + d / 4;
    dates[SecondTrimestre] = F.PremiereDate + 2 * (d / 4);
    dates[TroisiemeTrimestre] = F.DerniereDate;
    dates[PremierSemestre] = F.PremiereDate + d / 2;
    dates[SecondSemestre] = F.DerniereDate;
    dates[PeriodeContinue] = F.DerniereDate;
}

void TParametresAnnee::AppliquerModification(uint32_t AOperation, TDictionnaireParametres& P) {
    switch (AOperation) {
    case opNombreSemaines:
        SetNombreSemaines(int32_t(P.GetCardinal(u"")));
        break;
    case opDomaineFrequence: {
        const uint32_t frequence = P.GetCardinal(u"FP");
        const TypeDomaine domaine = P.GetDomaine(u"DM");
        if (FrequenceValide(frequence)) SetDomaineFrequence(TypeFrequencePlace(frequence), domaine);
        break;
    }
    case opCouleurFrequence: {
        const uint32_t frequence = P.GetCardinal(u"NF");
        const int32_t couleur = P.GetInteger(u"CO");
        if (FrequenceValide(frequence)) SetCouleurFrequence(TypeFrequencePlace(frequence), couleur);
        break;
    }
    case opFrequencesActives:
        SetFrequencesActives(P.GetBoolean(u"AC"));
        break;
    case opPremiereEtDerniereDate:
        SetPremiereEtDerniereDate(P.GetBoolean(u"PF"), P.GetDateTime(u"PD"), P.GetDateTime(u"PP"));
        break;
    case opDateNotationDebut:
        SetDateNotationDebut(P.GetDateTime(u""));
        break;
    case opDateNotationFin:
        SetDateNotationFin(P.GetDateTime(u""));
        break;
    case opAnneeScolaire:
        SetAnneeScolaire(P.GetChaine(u""));
        break;
    case opDateFinPeriodeNotationOfficielle: {
        const uint32_t periode = P.GetCardinal(u"PER");
        const TDateTime date = P.GetDateTime(u"DATE");
        if (periode <= uint32_t(PeriodeContinue))
            SetDateFinPeriodeNotationOfficielle(TypePeriodeNotationOfficielle(periode), date);
        break;
    }
    default:
        break;
    }
}

// Setters ---------------------------------------------------------------------------------------

void TParametresAnnee::SetNombreSemaines(int32_t AValeur) {
    if (Changer(F.NombreSemaines, AValeur)) Publier(opNombreSemaines, {ParametreCardinal(uint32_t(AValeur))});
}

void TParametresAnnee::SetDomaineFrequence(TypeFrequencePlace AFrequence, const TypeDomaine& ADomaine) {
    if (!FrequenceValide(AFrequence) || !Changer(F.DomainesFrequences[AFrequence], ADomaine)) return;
    Publier(opDomaineFrequence, {ParametreCardinal(uint32_t(AFrequence), u"FP"), ParametreDomaine(ADomaine, u"DM")});
}

void TParametresAnnee::SetCouleurFrequence(TypeFrequencePlace AFrequence, int32_t ACouleur) {
    if (!FrequenceValide(AFrequence) || !Changer(F.CouleursFrequences[AFrequence], ACouleur)) return;
    Publier(opCouleurFrequence, {ParametreCardinal(uint32_t(AFrequence), u"NF"), ParametreInteger(ACouleur, u"CO")});
}

void TParametresAnnee::SetFrequencesActives(bool AValeur) {
    if (Changer(F.FrequencesActives, AValeur)) Publier(opFrequencesActives, {ParametreBooleen(AValeur, u"AC")});
}

void TParametresAnnee::SetPremiereEtDerniereDate(bool AForcer, TDateTime ADerniereDate, TDateTime APremiereDate) {
    if (!AForcer && F.PremiereDate == APremiereDate && F.DerniereDate == ADerniereDate) return;
    AvantModification();
    F.PremiereDate = APremiereDate;
    F.DerniereDate = ADerniereDate;
    RecalculerSemaines();
    Publier(opPremiereEtDerniereDate, {ParametreDateTime(APremiereDate, u"PP"), ParametreDateTime(ADerniereDate, u"PD"),
                                       ParametreBooleen(AForcer, u"PF")});
}

void TParametresAnnee::SetDateNotationDebut(TDateTime ADate) {
    if (Changer(F.DateNotationDebut, ADate)) Publier(opDateNotationDebut, {ParametreDateTime(ADate)});
}

void TParametresAnnee::SetDateNotationFin(TDateTime ADate) {
    if (Changer(F.DateNotationFin, ADate)) Publier(opDateNotationFin, {ParametreDateTime(ADate)});
}

void TParametresAnnee::SetAnneeScolaire(const String& AValeur) {
    if (Changer(F.AnneeScolaire, AValeur)) Publier(opAnneeScolaire, {ParametreString(AValeur)});
}

void TParametresAnnee::SetDateFinPeriodeNotationOfficielle(TypePeriodeNotationOfficielle APeriode, TDateTime ADate) {
    if (uint32_t(APeriode) > uint32_t(PeriodeContinue) || !Changer(F.DatesFinPeriodesNotation[APeriode], ADate))
        return;
    Publier(opDateFinPeriodeNotationOfficielle,
            {ParametreCardinal(uint32_t(APeriode), u"PER"), ParametreDateTime(ADate, u"DATE")});
}

void TParametresAnnee::ChargerFrequences(const TypeDomainesFrequences& ADomaines,
                                         const TypeCouleursFrequences& ACouleurs, bool AActives) {
    F.DomainesFrequences = ADomaines;
    F.CouleursFrequences = ACouleurs;
    F.FrequencesActives = AActives;
}

// Weeks and dates --------------------------------------------------------------------------------

TDateTime TParametresAnnee::GetDateFinPeriodeNotation(TypePeriodeNotationOfficielle APeriode) const {
    return uint32_t(APeriode) <= uint32_t(PeriodeContinue) ? F.DatesFinPeriodesNotation[APeriode] : TDateTime();
}

TDateTime TParametresAnnee::DateDansAnnee(TDateTime ADate) const {
    const TDateTime date = ADate == 0 ? Date() : ADate;
    return std::clamp(double(date), double(F.PremiereDate), std::max(double(F.PremiereDate), double(F.DerniereDate)));
}

bool TParametresAnnee::EstDansAnnee(TDateTime ADate) const {
    return F.PremiereDate <= ADate && ADate <= F.DerniereDate;
}

int32_t TParametresAnnee::SemaineCourante() const {
    return NumeroSemaine(DateDansAnnee(Date()));
}

int32_t TParametresAnnee::NumeroSemaineDeDate(TDateTime ADate, bool& AEstDansAnnee) const {
    AEstDansAnnee = false;
    if (ADate < F.DateDebutPremiereSemaine) return 0;
    if (ADate > F.DateFinDerniereSemaine) return NumeroSemaine(F.DateFinDerniereSemaine);
    AEstDansAnnee = EstDansAnnee(ADate);
    return NumeroSemaine(ADate);
}

uint16_t TParametresAnnee::AnneeDeDebut() const {
    int annee, mois, jour;
    DecodeDate(F.PremiereDate, annee, mois, jour);
    return uint16_t(annee);
}

bool TParametresAnnee::EstAvantAnneeScolaire(bool AInclusive, TDateTime ADate) const {
    if (ADate == 0) return false;
    return ADate < F.PremiereDate || (ADate == F.PremiereDate && !AInclusive);
}

TDateTime TParametresAnnee::DateDeSemaine(int32_t ANumero) const {
    if (ANumero == 0) return 0;
    return F.DateDebutPremiereSemaine + 7.0 * (ANumero - 1);
}

void TParametresAnnee::DatesSemaineEnChaine(int32_t ANumero, String& ADebut, String& AFin) const {
    ADebut.clear();
    AFin.clear();
    if (ANumero == 0) return;
    const TDateTime semaine = DateDeSemaine(ANumero);
    const TDateTime debut = std::max(double(F.PremiereDate), double(semaine));
    const TDateTime fin = std::min(double(semaine + FGrille->JourGrilleDuRangOuvre(FGrille->JoursParSemaineMoins1())),
                                   double(F.DerniereDate));
    ADebut = DateToStr(debut);
    AFin = DateToStr(fin);
}

void TParametresAnnee::LibelleSemaine(int32_t ANumero, const String& ANumeroAffiche, const String& APrefixe,
                                      String& ALibelle) const {
    String debut, fin;
    DatesSemaineEnChaine(ANumero, debut, fin);
    ALibelle = APrefixe + Format(u"%s (%s - %s)", ANumeroAffiche, debut, fin);
}

void TParametresAnnee::DatesDuDomaine(const TypeDomaine& ADomaine, TDateTime& APremiere, TDateTime& ADerniere) const {
    if (ADomaine.EstVide()) {
        APremiere = ADerniere = F.DerniereDate;
        return;
    }
    const uint32_t premiere = ADomaine.PremiereSemaine(), derniere = ADomaine.DerniereSemaine();
    APremiere = std::max(double(F.PremiereDate), double(DateDeSemaine(int32_t(premiere))));
    ADerniere = std::min(double(F.DerniereDate), double(F.DateDebutPremiereSemaine) + 7.0 * derniere - 1);
}

TIntervalDatetimeDynArray TParametresAnnee::IntervallesDuDomaine(const TypeDomaine& ADomaine) const {
    TIntervalDatetimeDynArray intervalles;
    for (const TypeDomaine& suite : IntervallesDomaine(ADomaine)) {
        TDateTime debut, fin;
        DatesDuDomaine(suite, debut, fin);
        intervalles.push_back(InitIntervalDateTime(debut, fin));
    }
    return FusionnerIntervalles(intervalles);
}

TypeDomaine TParametresAnnee::DomaineDepuisDates(TDateTime ADebut, TDateTime AFin) const {
    // A period that reaches past either end of the 52 weeks (a council session ending after the
    // year's last date, a period running into the last days of August) still covers the weeks
    // it shares with them; only a period wholly outside them covers none.
    // The date 0 says "no date": it bounds nothing.
    if (double(ADebut) == 0 || double(AFin) == 0) return TypeDomaine();
    const TDateTime semaine1 = F.DateDebutPremiereSemaine;
    const int32_t d = TMethodesCalendrier::NumeroSemaine(ADebut, semaine1, false);
    const int32_t f = TMethodesCalendrier::NumeroSemaine(AFin, semaine1, false);
    const int32_t premiere = std::max(std::min(d, f), 1), derniere = std::min(std::max(d, f), 52);
    if (premiere > derniere) return TypeDomaine();
    return TMethodesDomaine::CreerDepuisDates(semaine1 + 7.0 * (premiere - 1), semaine1 + 7.0 * (derniere - 1),
                                              semaine1);
}

int32_t TParametresAnnee::FrequenceDeSemaine(uint32_t ASemaine) const {
    return FrequenceDeSemaine(F.DomainesFrequences, ASemaine);
}

// Fortnights ----------------------------------------------------------------------------------

int32_t TParametresAnnee::FrequenceDeSemaine(const TypeDomainesFrequences& ADomaines, uint32_t ASemaine) {
    if (ASemaine > 55) return 0;
    if (ADomaines[QZ1].Contient(ASemaine)) return 1;
    if (ADomaines[QZ2].Contient(ASemaine)) return 2;
    return 0;
}

void TParametresAnnee::FrequencesParDefaut(const TypeDomaine& ASemainesExclues, TypeDomainesFrequences& ADomaines) {
    ADomaines[H] = CDomainePlein - ASemainesExclues;
    ADomaines[QZ1].Vider();
    ADomaines[QZ2].Vider();
    TypeFrequencePlace suivante = QZ1;
    for (uint32_t semaine = 1; semaine <= 55; ++semaine) {
        if (!ADomaines[H].Contient(semaine)) continue;
        ADomaines[suivante].AjouterSemaine(semaine);
        suivante = suivante == QZ1 ? QZ2 : QZ1;
    }
}

void TParametresAnnee::AffecterFrequenceSemaine(TypeDomainesFrequences& ADomaines, uint32_t ASemaine,
                                                TypeFrequencePlace AFrequence, const TypeDomaine& ASemainesFixes,
                                                bool APropager) {
    if (ASemainesFixes.Contient(ASemaine) || (AFrequence != QZ1 && AFrequence != QZ2)) return;
    ADomaines[AFrequence].AjouterSemaine(ASemaine);
    ADomaines[AFrequence == QZ1 ? QZ2 : QZ1].EnleverSemaine(ASemaine);
    ADomaines[H].AjouterSemaine(ASemaine);
    if (APropager) AlternerFrequencesDepuis(ADomaines, ASemaine, 52, ASemainesFixes);
}

void TParametresAnnee::AlternerFrequencesDepuis(TypeDomainesFrequences& ADomaines, uint32_t ASemaine,
                                                uint32_t ADerniere, const TypeDomaine& ASemainesFixes) {
    uint32_t f = 0;
    for (uint32_t s = ASemaine; s >= 1 && f == 0; --s) f = uint32_t(FrequenceDeSemaine(ADomaines, s));
    for (uint32_t semaine = ASemaine + 1; semaine <= ADerniere; ++semaine) {
        if (ASemainesFixes.Contient(semaine)) continue;
        f = AutreQuinzaine(f);
        AffecterFrequenceSemaine(ADomaines, semaine, TypeFrequencePlace(f), ASemainesFixes, false);
    }
}
