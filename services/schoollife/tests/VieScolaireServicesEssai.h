#pragma once
// What the school-life service tests share: the people base with the absence, lateness,
// follow-up, reason, meal-absence, half-board, boarding, national-file and summons services, on a
// grid of ten one-place slots a day (the afternoon from the fifth), Monday to Friday worked, a
// school year from Monday 1 September 2025 (week 1) to Friday 3 July 2026, slots of an hour from
// 8:00, the clock held on Wednesday 15 October 2025 at 10:30 (week 7, the third slot), and the
// rows the cases build on written straight to the tables.

#include "data/settings/ParametresBrv_AbsenceEleve.h"
#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "data/settings/ParametresBrv_Libelle.h"
#include "declarations/pupils/ServiceEleve.h"
#include "queries/calendrier/RequetesDomaines.h"
#include "services/people/tests/PersonnesEssai.h"
#include "services/schoollife/ServiceAbsenceEleve.h"
#include "services/schoollife/ServiceAbsenceFormatGEP.h"
#include "services/schoollife/ServiceAbsenceInternat.h"
#include "services/schoollife/ServiceAbsenceRepas.h"
#include "services/schoollife/ServiceControleDemiPension.h"
#include "services/schoollife/ServiceRetard.h"
#include "services/schoollife/ServiceSuiviAbsenceRetard.h"
#include "services/schoollife/ServicesConvocationVieScolaire.h"
#include "services/schoollife/ServicesMotifsAbsenceRetard.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/references/TableBrv_RegimeEleve.h"
#include "tables/schoollife/TableBrv_LettreType.h"
#include "tables/schoollife/TableBrv_MotifAbsenceEleve.h"
#include "tables/schoollife/TableBrv_MotifRetard.h"
#include "tables/timetable/TableBrv_JourFerie.h"

#include <tuple>
#include <vector>

inline TDateTime HorlogeVieScolaireEssai() {
    return EncodeDate(2025, 10, 15) + EncodeTime(10, 30, 0, 0);
}

struct TBaseVieScolaireEssai : TBasePersonnesEssai {
    static constexpr uint32_t P = 10, M = 4;

    TBaseVieScolaireEssai() {
        DefinirHorloge(&HorlogeVieScolaireEssai);
        TParametresGrille* g = Base()->ParametresGrille();
        g->ChargerPremierJourSemaine(2); // Monday
        g->ChargerDecoupage(P, 1);
        g->ChargerJoursOuvres({true, true, true, true, true, false, false});
        g->SetPlaceDemiJourneeAbsence(M);
        TParametresLibelle* l = Base()->ParametresLibelle();
        l->ReinitialiserLibellesHoraire();
        for (uint32_t s = 0; s < P; ++s) {
            l->SetHeureLibelleHoraire(H_Debut, s, EncodeTime(8 + int32_t(s), 0, 0, 0));
            l->SetHeureLibelleHoraire(H_Fin, s, EncodeTime(8 + int32_t(s), 55, 0, 0));
        }
        Base()->ParametresAnnee()->SetPremiereEtDerniereDate(true, EncodeDate(2026, 7, 3),
                                                             EncodeDate(2025, 9, 1));
        Base()->RequetesDomaines()->InvaliderDomaineAnnee();
        TServiceInvocable::Creer<TServiceAbsenceEleve>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceMotifAbsenceEleve>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceMotifRetard>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceRetard>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceSuiviAbsenceRetard>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceAbsenceRepas>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceControleDemiPension>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceAbsenceInternat>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceAbsenceFormatGEP>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceConvocationVieScolaire>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceConvocationVieScolaireEvenement>(Liste.get(), Base());
    }
    ~TBaseVieScolaireEssai() { DefinirHorloge(nullptr); }

    // A place of the year: week from 1, day from 0 (Monday), slot of the day.
    static uint32_t Place(uint32_t ASemaine, uint32_t AJour, uint32_t ASlot) {
        return ((ASemaine - 1) * 7 + AJour) * P + ASlot;
    }
    // Through the pupil service, so that a copy of the base file holds him.
    uint32_t NouvelEleve(const String& ANom) {
        uint32_t n = 0;
        Service<IServiceEleve>()->Creer(ANom, u"Léa", TDateTime(40000 + Eleves()->NombreArticles()), n);
        return n;
    }
    // A pupil who takes both meals from Monday to Friday (lunch and dinner managed, one boarding
    // scheme made for them all).
    uint32_t NouveauMangeur(const String& ANom) {
        TBaseXiBrv* b = Base();
        b->ParametresConfiguration()->SetActivationGestionRepas(RepasMidi, true);
        b->ParametresConfiguration()->SetActivationGestionRepas(RepasSoir, true);
        if (RegimeMangeurs == 0) {
            TypeRegimeEleve r{};
            b->XiRegimeEleve()->RemplirArticleDefaut(r);
            r.LibelleLong = u"Demi-pension et soir, essai";
            r.LibelleCourt = u"DPS";
            r.GenreRegime = TypeRepasEleve{RepasMidi, RepasSoir};
            RegimeMangeurs = b->XiRegimeEleve()->CreerArticle(r);
        }
        const uint32_t n = NouvelEleve(ANom);
        TypeEleve e = Eleve(n);
        e.ScolariteActive.NumeroRegimeEleve = RegimeMangeurs;
        for (uint32_t j = 0; j < 5; ++j) e.RegimeHebdomadaire[j] = TypeRepasEleve{RepasMidi, RepasSoir};
        b->XiEleve()->ModifierArticleSansControle(n, e);
        return n;
    }
    uint32_t RegimeMangeurs = 0;
    uint32_t NouveauProfesseur(const String& ANom) {
        TypeProfesseur p{};
        Base()->XiProfesseur()->RemplirArticleDefaut(p);
        p.Nom = ANom;
        p.Ident = Base()->XiProfesseur()->ProchainIdent();
        return Base()->XiProfesseur()->CreerArticleSansControle(p);
    }
    uint32_t MotifAbsence(const String& ALibelle, bool ADispense = false) {
        TypeMotifAbsenceEleve m{};
        Base()->XiMotifAbsenceEleve()->RemplirArticleDefaut(m);
        m.Libelle = ALibelle;
        m.Dispense = ADispense;
        return Base()->XiMotifAbsenceEleve()->CreerArticle(m);
    }
    uint32_t MotifRetard(const String& ALibelle) {
        TypeMotifRetard m{};
        Base()->XiMotifRetard()->RemplirArticleDefaut(m);
        m.Libelle = ALibelle;
        return Base()->XiMotifRetard()->CreerArticle(m);
    }
    // An absence as a client would have left it (no follow-up), counted as stored: 0.
    uint32_t Absence(uint32_t AEleve, uint32_t ADebut, uint32_t AFin, uint32_t AMotif = 0) {
        TypeAbsenceEleve a{};
        Base()->XiAbsenceEleve()->RemplirArticleDefaut(a);
        a.NumeroEleve = AEleve;
        a.PlaceDebut = ADebut;
        a.PlaceFin = AFin;
        a.NumeroMotif = AMotif;
        return Base()->XiAbsenceEleve()->CreerArticle(a);
    }
    uint32_t Retard(uint32_t AEleve, uint32_t APlace, uint32_t AMotif, uint32_t ADuree) {
        TypeRetard r{};
        Base()->XiRetard()->RemplirArticleDefaut(r);
        r.NumeroEleve = AEleve;
        r.Place = APlace;
        r.NumeroMotif = AMotif;
        r.Duree = ADuree;
        return Base()->XiRetard()->CreerArticle(r);
    }
    TypeAbsenceEleve LigneAbsence(uint32_t ANumero) const {
        TypeAbsenceEleve a{};
        Base()->XiAbsenceEleve()->LireArticle(ANumero, a);
        return a;
    }
    // The pupil's absences as (first place, last place, reason), by first place.
    std::vector<std::tuple<uint32_t, uint32_t, uint32_t>> Absences(uint32_t AEleve) const {
        std::vector<std::tuple<uint32_t, uint32_t, uint32_t>> r;
        for (uint32_t n : Base()->XiAbsenceEleve()->AbsencesDEleve(AEleve)) {
            const TypeAbsenceEleve a = LigneAbsence(n);
            r.emplace_back(a.PlaceDebut, a.PlaceFin, a.NumeroMotif);
        }
        return r;
    }
    size_t SuivisDe(uint32_t ANumero, TypeGenreAbsenceRetard AGenre) const {
        return Base()->XiSuiviAbsenceRetard()->SuivisDEnregistrement(ANumero, AGenre).size();
    }
};
