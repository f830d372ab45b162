// "ANNEE", current layout:
//   string tag | Real first date (whole days) | Real last date (whole days) | Cardinal weeks |
//   canary | 3 week domains (8 bytes each): H, QZ1, QZ2 | canary | Integer, Integer colours of
//   QZ1, QZ2 | Integer 0, Integer 0 | canary | Boolean fortnights active | canary | canary |
//   6 TDateTime end dates of the official marking periods | canary | canary |
//   TDateTime marking start | canary | TDateTime marking end | canary | string the year's text
// Bases before 20 hold, after the active flag, the half-day counting values of "DEP" (canary,
// closing half-days: for the morning then the afternoon an Integer count and that many Real
// dates, canary, Integer open half-days), which go to the base's "DEP" settings. Bases of the timetabling product before 22 get their
// period end dates recomputed from the year's dates. Bases of the marks product before 12 have
// a layout of their own: tag | TDateTime first and last dates | canary, 6 end dates, canary |
// TDateTime marking start, end | string the year's text | canary, 7 Booleans the open days,
// canary | canary, 7 x (Boolean morning, Boolean afternoon) the worked half-days, canary.

#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_DEP.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "foundation/rtl/Exceptions.h"
#include "foundation/rtl/Streams.h"
#include "foundation/serialisation/Formatter.h"
#include "storage/parametres/NetParametresBrv.h"

#include <cmath>

TLX_NET_PARAMETRES_IMPL(TNetParametresAnnee, TParametresAnnee)

namespace {

static_assert(sizeof(TypeDomaine) == 8);

void EcrireDomaineAnnee(IFormatter* AFormateur, const TypeDomaine& ADomaine) {
    AFormateur->WriteBuffer(&ADomaine, 8);
}

// The closing half-days of the older layouts, read past: the count is checked against the
// bytes left.
void PasserDemiJoursFermeture(IFormatter* AFormateur) {
    for (int demiJour = 0; demiJour < 2; ++demiJour) {
        int32_t nombre = 0;
        if (AFormateur->ReadInteger(nombre) != 4) throw EReadError(rtl_messages::SReadError);
        TStream* flux = AFormateur->GetStream();
        if (nombre < 0 || int64_t(nombre) * 8 > flux->Size() - flux->Position())
            throw EReadError(rtl_messages::SReadError);
        flux->SetPosition(flux->Position() + int64_t(nombre) * 8);
    }
}

} // namespace

void TNetParametresAnnee::Ecrire(IFormatter* AFormateur) {
    inherited::Ecrire(AFormateur);
    const TParametresAnnee::TValeurs& v = FParametresBloc->Valeurs();
    AFormateur->WriteReal(std::trunc(double(v.PremiereDate)));
    AFormateur->WriteReal(std::trunc(double(v.DerniereDate)));
    AFormateur->WriteCardinal(uint32_t(v.NombreSemaines));
    EcrireCanary(AFormateur);
    for (TypeFrequencePlace f : {H, QZ1, QZ2}) EcrireDomaineAnnee(AFormateur, v.DomainesFrequences[f]);
    EcrireCanary(AFormateur);
    AFormateur->WriteInteger(v.CouleursFrequences[QZ1]);
    AFormateur->WriteInteger(v.CouleursFrequences[QZ2]);
    AFormateur->WriteInteger(0);
    AFormateur->WriteInteger(0);
    EcrireCanary(AFormateur);
    AFormateur->WriteBool(v.FrequencesActives);
    EcrireCanary(AFormateur);
    EcrireCanary(AFormateur);
    for (int32_t p = PremierTrimestre; p <= PeriodeContinue; ++p)
        AFormateur->WriteDateTime(v.DatesFinPeriodesNotation[TypePeriodeNotationOfficielle(p)]);
    EcrireCanary(AFormateur);
    EcrireCanary(AFormateur);
    AFormateur->WriteDateTime(v.DateNotationDebut);
    EcrireCanary(AFormateur);
    AFormateur->WriteDateTime(v.DateNotationFin);
    EcrireCanary(AFormateur);
    AFormateur->WriteString(v.AnneeScolaire);
}

void TNetParametresAnnee::Lire(IFormatter* AFormateur) {
    TParametresAnnee& p = *FParametresBloc;
    if (ProduitBase() == PVQ_VARENTA && VersionInferieureA({12})) {
        inherited::Lire(AFormateur);
        const TDateTime premiere = LireDateTime(AFormateur);
        const TDateTime derniere = LireDateTime(AFormateur);
        p.SetPremiereEtDerniereDate(false, derniere, premiere);
        LireCanary(AFormateur);
        for (int32_t i = PremierTrimestre; i <= PeriodeContinue; ++i)
            p.SetDateFinPeriodeNotationOfficielle(TypePeriodeNotationOfficielle(i), LireDateTime(AFormateur));
        LireCanary(AFormateur);
        p.SetDateNotationDebut(LireDateTime(AFormateur));
        p.SetDateNotationFin(LireDateTime(AFormateur));
        p.SetAnneeScolaire(LireChaine(AFormateur));
        // The open days and the worked half-days, by stored day i: grid day
        // (i - first day of the week + 9) mod 7; a worked half-day is a half-day not free.
        TParametresGrille* grille = ParametresDeClasse<TParametresGrille>(BaseXi());
        const int32_t premierJour = grille ? int32_t(grille->PremierJourSemaine()) : 0;
        auto jourGrille = [&](int32_t AStocke) { return uint32_t(((AStocke - premierJour + 9) % 7 + 7) % 7); };
        LireCanary(AFormateur);
        TypeJoursOuvres ouvres{};
        for (int32_t i = 0; i < 7; ++i) ouvres[jourGrille(i)] = LireBooleen(AFormateur);
        LireCanary(AFormateur);
        if (grille) grille->SetJoursOuvres(ouvres);
        LireCanary(AFormateur);
        bool travailles[7][2];
        for (auto& jour : travailles)
            for (bool& demiJour : jour) demiJour = LireBooleen(AFormateur);
        LireCanary(AFormateur);
        if (!grille) return;
        TypeDemiJoursLibres libres{};
        for (int32_t i = 0; i < 7; ++i) {
            const uint32_t j = jourGrille(i);
            if (!grille->JoursOuvres()[j]) continue;
            const uint32_t colonne = grille->NombreJoursOuvresParmi(j);
            libres[Matin][colonne] = !travailles[i][0];
            libres[ApresMidi][colonne] = !travailles[i][1];
        }
        for (TypeDemiJournee demiJour : {Matin, ApresMidi})
            for (uint32_t c = 0; c < 7; ++c) grille->SetJoursLibres(demiJour, c, libres[demiJour][c]);
        return;
    }
    inherited::Lire(AFormateur);
    const double premiere = LireReal(AFormateur);
    const double derniere = LireReal(AFormateur);
    p.SetPremiereEtDerniereDate(true, derniere, premiere);
    p.SetNombreSemaines(int32_t(LireCardinal(AFormateur)));

    LireCanary(AFormateur);
    TypeDomainesFrequences domaines{};
    for (TypeFrequencePlace f : {H, QZ1, QZ2}) LireOctets(AFormateur, &domaines[f], 8);
    if (domaines[H].Bits() != 0)
        for (TypeFrequencePlace f : {H, QZ1, QZ2}) p.SetDomaineFrequence(f, domaines[f]);

    LireCanary(AFormateur);
    p.SetCouleurFrequence(QZ1, LireInteger(AFormateur));
    p.SetCouleurFrequence(QZ2, LireInteger(AFormateur));
    LireInteger(AFormateur);
    LireInteger(AFormateur);

    LireCanary(AFormateur);
    p.SetFrequencesActives(LireBooleen(AFormateur));

    if (VersionInferieureA({20})) {
        TParametresDEP* dep = ParametresDeClasse<TParametresDEP>(BaseXi());
        LireCanary(AFormateur);
        if (dep) {
            TArrayDemiJourOfTDateTime jours;
            jours.Deserialiser(AFormateur, nullptr);
            dep->ChargerJoursFermeture(jours);
        } else {
            PasserDemiJoursFermeture(AFormateur);
        }
        LireCanary(AFormateur);
        const int32_t ouvrees = LireInteger(AFormateur);
        if (dep) dep->SetNbDemiJourneesOuvrees(ouvrees);
    }

    LireCanary(AFormateur);
    LireCanary(AFormateur);
    if (ProduitBase() == PVQ_TLX && VersionInferieureA({22})) {
        for (int i = 0; i < 6; ++i) LireDateTime(AFormateur);
        LireCanary(AFormateur);
        p.InitialiserDatesFinPeriodesNotation();
    } else {
        for (int32_t i = PremierTrimestre; i <= PeriodeContinue; ++i)
            p.SetDateFinPeriodeNotationOfficielle(TypePeriodeNotationOfficielle(i), LireDateTime(AFormateur));
        LireCanary(AFormateur);
    }

    LireCanary(AFormateur);
    p.SetDateNotationDebut(LireDateTime(AFormateur));
    LireCanary(AFormateur);
    p.SetDateNotationFin(LireDateTime(AFormateur));
    LireCanary(AFormateur);
    p.SetAnneeScolaire(LireChaine(AFormateur));
}
