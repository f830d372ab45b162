// "GRL" (one layout):
//   string tag | Cardinal sequences per day | Cardinal places per sequence | Real duration of
//   a sequence | Cardinal first day of the week | canary | 7 Booleans open days | canary |
//   Boolean continuous day | canary | Boolean, Boolean lunch break and its distribution |
//   Cardinal, Cardinal first and last place of the lunch break | 4 services, each: Cardinal
//   first place, Cardinal last place, Cardinal head count, 52 x 7 Cardinals filling (weeks 1
//   to 52, days 0 to 6), Boolean active (1469 bytes) | canary | 7 Booleans days with a lunch
//   break | canary | 2 x (Boolean active, Cardinal place) breaks between classes | canary |
//   2 x 7 Booleans free half-days (morning, afternoon) | canary | Boolean full hours in the
//   afternoon | canary | Boolean grid imposed | canary | Cardinal half-day boundary of absences
// The last canary and Cardinal are in bases of 20.0.0.0 and later only; older bases take the
// boundary from the lunch break's last place. A grid beyond PlacesParJourMax is refused
// (ERangeError) before anything is loaded.

#include "data/settings/ParametresBrv_Grille.h"
#include "foundation/serialisation/Formatter.h"
#include "storage/parametres/NetParametresBrv.h"

TLX_NET_PARAMETRES_IMPL(TNetParametresGrille, TParametresGrille)

void TNetParametresGrille::Ecrire(IFormatter* AFormateur) {
    inherited::Ecrire(AFormateur);
    const TParametresGrille::TValeurs& v = FParametresBloc->Valeurs();
    AFormateur->WriteCardinal(v.SequencesParJour);
    AFormateur->WriteCardinal(v.PlacesParSequence);
    AFormateur->WriteReal(v.DureeSequence.FValeur);
    AFormateur->WriteCardinal(v.PremierJourSemaine);
    EcrireCanary(AFormateur);
    for (bool ouvre : v.JoursOuvres) AFormateur->WriteBool(ouvre);
    EcrireCanary(AFormateur);
    AFormateur->WriteBool(v.JourneeContinue);
    EcrireCanary(AFormateur);
    const TypeDemiPension& dp = v.DemiPension;
    AFormateur->WriteBool(dp.FActivation);
    AFormateur->WriteBool(dp.FActivationRepartition);
    AFormateur->WriteCardinal(dp.FDebutDemiPension);
    AFormateur->WriteCardinal(dp.FFinDemiPension);
    for (const TypeServiceDemiPension& service : dp.FServices) {
        AFormateur->WriteCardinal(service.FDebutService);
        AFormateur->WriteCardinal(service.FFinService);
        AFormateur->WriteCardinal(service.FEffectifService);
        for (const auto& semaine : service.FRemplissage)
            for (uint32_t valeur : semaine) AFormateur->WriteCardinal(valeur);
        AFormateur->WriteBool(service.FServiceActif);
    }
    EcrireCanary(AFormateur);
    for (bool jour : v.JoursConcernesDemiPension) AFormateur->WriteBool(jour);
    EcrireCanary(AFormateur);
    for (size_t i = 0; i < 2; ++i) {
        AFormateur->WriteBool(v.InterClasse.FActive[i]);
        AFormateur->WriteCardinal(v.InterClasse.FPlace[i]);
    }
    EcrireCanary(AFormateur);
    for (TypeDemiJournee demiJour : {Matin, ApresMidi})
        for (bool libre : v.JoursLibres[demiJour]) AFormateur->WriteBool(libre);
    EcrireCanary(AFormateur);
    AFormateur->WriteBool(v.AvecHeuresPleinesApresMidi);
    EcrireCanary(AFormateur);
    AFormateur->WriteBool(v.GrilleImposeeparTlx);
    EcrireCanary(AFormateur);
    AFormateur->WriteCardinal(v.PlaceDemiJourneeAbsence);
}

void TNetParametresGrille::Lire(IFormatter* AFormateur) {
    inherited::Lire(AFormateur);
    TParametresGrille& p = *FParametresBloc;
    const uint32_t sequences = LireCardinal(AFormateur);
    p.ChargerDecoupage(sequences, LireCardinal(AFormateur));
    p.ChargerDureeSequence(TypeDuree(LireReal(AFormateur)));
    p.ChargerPremierJourSemaine(LireCardinal(AFormateur));
    LireCanary(AFormateur);
    TypeJoursOuvres ouvres{};
    for (bool& ouvre : ouvres) ouvre = LireBooleen(AFormateur);
    p.ChargerJoursOuvres(ouvres);
    LireCanary(AFormateur);
    p.SetJourneeContinue(LireBooleen(AFormateur));
    LireCanary(AFormateur);
    TypeDemiPension dp;
    dp.FActivation = LireBooleen(AFormateur);
    dp.FActivationRepartition = LireBooleen(AFormateur);
    dp.FDebutDemiPension = LireCardinal(AFormateur);
    dp.FFinDemiPension = LireCardinal(AFormateur);
    const bool avant20 = VersionInferieureA({20, 0, 0, 0});
    if (avant20) p.SetPlaceDemiJourneeAbsence(dp.FFinDemiPension);
    for (TypeServiceDemiPension& service : dp.FServices) {
        service.FDebutService = LireCardinal(AFormateur);
        service.FFinService = LireCardinal(AFormateur);
        service.FEffectifService = LireCardinal(AFormateur);
        for (auto& semaine : service.FRemplissage)
            for (uint32_t& valeur : semaine) valeur = LireCardinal(AFormateur);
        service.FServiceActif = LireBooleen(AFormateur);
    }
    p.ChargerDemiPension(dp);
    LireCanary(AFormateur);
    std::array<bool, 7> concernes{};
    for (bool& jour : concernes) jour = LireBooleen(AFormateur);
    p.ChargerJoursConcernesDemiPension(concernes);
    LireCanary(AFormateur);
    TypeInterClasse interClasse;
    for (size_t i = 0; i < 2; ++i) {
        interClasse.FActive[i] = LireBooleen(AFormateur);
        interClasse.FPlace[i] = uint8_t(LireCardinal(AFormateur));
    }
    p.ChargerInterClasse(interClasse);
    LireCanary(AFormateur);
    TypeDemiJoursLibres libres{};
    for (TypeDemiJournee demiJour : {Matin, ApresMidi})
        for (bool& libre : libres[demiJour]) libre = LireBooleen(AFormateur);
    p.ChargerJoursLibres(libres);
    LireCanary(AFormateur);
    p.SetAvecHeuresPleinesApresMidi(LireBooleen(AFormateur));
    LireCanary(AFormateur);
    p.SetGrilleImposeeparTlx(LireBooleen(AFormateur));
    if (!avant20) {
        LireCanary(AFormateur);
        p.SetPlaceDemiJourneeAbsence(LireCardinal(AFormateur));
    }
    // The derived sizes follow the days just given (the loading setters recompute).
    p.ChargerJoursOuvres(p.JoursOuvres());
}
