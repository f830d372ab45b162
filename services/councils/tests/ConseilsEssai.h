#pragma once
// What the class-council tests share: a base with the course services (the low-level course
// path, the course deletion, the council courses), the council, summons, council-unavailability
// and session services, a grid of ten one-place sequences from Monday to Friday with the lunch
// break at places 4 to 5 and a free Wednesday afternoon, and the sessions and classes the cases
// build on.

#include "data/settings/ParametresBrv_Grille.h"
#include "services/councils/ServiceConseilDeClasse.h"
#include "services/councils/ServiceConvocationConseil.h"
#include "services/councils/ServiceIndisponibiliteConseil.h"
#include "services/councils/ServiceIndisponibiliteParticipantConseil.h"
#include "services/councils/ServiceSessionConseil.h"
#include "services/courses/APICoursNormal.h"
#include "services/courses/ServiceCoursConseilDeClasse.h"
#include "services/courses/tests/CoursDirectEssai.h"
#include "tables/marks/TableBrv_ConseilDeClasse.h"
#include "tables/marks/TableBrv_ConvocationConseil.h"
#include "tables/marks/TableBrv_SessionConseil.h"
#include "tables/marks/TableBrv_IndisponibiliteParticipantConseil.h"
#include "tables/meetings/TableBrv_IndisponibiliteConseil.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_Personnel.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_JourFerie.h"
#include "tables/timetable/TableBrv_RelationRessourceEleve.h"

#include <algorithm>
#include <utility>
#include <vector>

// Ten one-place sequences from Monday to Friday, the lunch break at places 4 to 5, a free
// Wednesday afternoon.
inline void GrilleConseilsEssai(TBaseXiBrv* ABase) {
    TParametresGrille* g = ABase->ParametresGrille();
    g->ChargerPremierJourSemaine(2); // Monday
    g->ChargerDecoupage(10, 1);
    g->ChargerJoursOuvres({true, true, true, true, true, false, false});
    TypeDemiPension dp = g->DemiPension();
    dp.FDebutDemiPension = 4;
    dp.FFinDemiPension = 5;
    g->ChargerDemiPension(dp);
    TypeDemiJoursLibres libres{};
    libres[ApresMidi][2] = true;
    g->ChargerJoursLibres(libres);
}

struct TBaseConseilsEssai : TBaseCoursDirectEssai {
    using TPlages = std::vector<std::pair<uint32_t, uint32_t>>;

    TBaseConseilsEssai() {
        GrilleConseilsEssai(Base());
        TServiceInvocable::Creer<TAPICoursNormal>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceCoursConseilDeClasse>(Liste.get(), Base());
        Conseils = TServiceInvocable::Creer<TServiceConseilDeClasse>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceIndisponibiliteConseil>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceIndisponibiliteParticipantConseil>(Liste.get(), Base());
        Sessions = TServiceInvocable::Creer<TServiceSessionConseil>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceConvocationConseil>(Liste.get(), Base());
    }

    // Two weeks from Monday 3 November 2025; the daily window starts at grid place 2.
    uint32_t NouvelleSession(const String& ALibelle, uint32_t APlacesParSequence = 1,
                             uint32_t ADureeParJour = 6, TDateTime ADebut = EncodeDate(2025, 11, 3),
                             uint32_t AJours = 10) {
        TXiSessionConseil* t = Base()->XiSessionConseil();
        TypeSessionConseil s{};
        t->RemplirArticleDefaut(s);
        s.Libelle = ALibelle;
        s.DateDebut = ADebut;
        s.DateFin = Base()->ParametresGrille()->AjouterJoursOuvres(int32_t(AJours) - 1, ADebut);
        s.PlaceRelativeATlx = 2;
        s.PlacesParSequence = APlacesParSequence;
        s.DureeParJour = ADureeParJour;
        s.JoursDansSession = AJours;
        s.PlacesDansSession = AJours * ADureeParJour;
        s.DureeParDefaut = 2;
        s.Ident = t->ProchainIdent();
        return t->CreerArticleSansControle(s);
    }
    uint32_t NouvelleClasse(const String& ANom, TColor ACouleur, uint32_t AProfPrincipal = 0) {
        TypeClasse c;
        Base()->XiClasse()->InitialiserArticle(&c);
        c.Nom = ANom;
        c.Couleur = ACouleur;
        c.NumeroProfPrincipal = AProfPrincipal;
        c.Ident = Base()->XiClasse()->ProchainIdent();
        return Base()->XiClasse()->CreerArticleSansControle(c);
    }
    // A pupil of the class over the whole year.
    uint32_t EleveDe(uint32_t AClasse, const String& ANom, bool ADelegue) {
        TBaseXiBrv* b = Base();
        TypeEleve e;
        b->XiEleve()->InitialiserArticle(&e);
        e.Nom = ANom;
        e.EstDelegue = ADelegue;
        e.Ident = b->XiEleve()->ProchainIdent();
        const uint32_t n = b->XiEleve()->CreerArticleSansControle(e);
        TypeRelationRessourceEleve membre{};
        membre.GenreRessource = Classe;
        membre.NumeroRessource = AClasse;
        membre.NumeroEleve = n;
        membre.DateDebut = TDateTime(0);
        membre.DateFin = EncodeDate(2030, 1, 1);
        membre.Ident = b->XiRelationRessourceEleve()->ProchainIdent();
        b->XiRelationRessourceEleve()->CreerArticleSansControle(membre);
        return n;
    }
    uint32_t NouveauPersonnel(const String& ANom) {
        TypePersonnel p;
        Base()->XiPersonnel()->InitialiserArticle(&p);
        p.Nom = ANom;
        p.Ident = Base()->XiPersonnel()->ProchainIdent();
        return Base()->XiPersonnel()->CreerArticleSansControle(p);
    }
    TypeConseilDeClasse Conseil(uint32_t AConseil) const {
        TypeConseilDeClasse c{};
        Base()->XiConseilDeClasse()->LireArticle(AConseil, c);
        return c;
    }
    TypeCours CoursDuConseil(uint32_t AConseil) const { return Cours(Conseil(AConseil).NumeroCours); }
    TypeCours Cours(uint32_t ACours) const {
        TypeCours k;
        Base()->XiCours()->LireArticle(ACours, k);
        return k;
    }
    void PlacerConseil(uint32_t AConseil, uint32_t APlace, TypeEtatCours AEtat = Pose, uint32_t ADuree = 2) {
        const uint32_t n = Conseil(AConseil).NumeroCours;
        TypeCours k = Cours(n);
        k.Place = APlace;
        k.Etat = AEtat;
        k.Duree = ADuree;
        Base()->XiCours()->ModifierArticle(n, k);
    }
    TPlages Indisponibilites(uint32_t AConseil) const {
        TPlages r;
        for (uint32_t n : Base()->XiIndisponibiliteConseil()->IndisponibilitesDuConseil(AConseil)) {
            TypeIndisponibiliteConseil i;
            Base()->XiIndisponibiliteConseil()->LireArticle(n, i);
            r.emplace_back(i.PlaceDebut, i.PlaceFin);
        }
        return r;
    }
    // A participant's ranges in the session, in the table's order.
    TPlages IndisponibilitesDuParticipant(uint32_t ASession, TypeParticipantConseil AGenre,
                                          uint32_t AParticipant) const {
        TPlages r;
        TXiIndisponibiliteParticipantConseil* t = Base()->XiIndisponibiliteParticipantConseil();
        for (uint32_t n : t->IndisponibilitesDuParticipantDansLaSession(AParticipant, AGenre, ASession)) {
            TypeIndisponibiliteParticipantConseil i;
            t->LireArticle(n, i);
            r.emplace_back(i.PlaceDebut, i.PlaceFin);
        }
        std::sort(r.begin(), r.end());
        return r;
    }
    uint32_t ParticipantIndisponible(uint32_t ASession, TypeParticipantConseil AGenre, uint32_t AParticipant,
                                     uint32_t ADebut, uint32_t AFin) {
        uint32_t n = 0;
        TBasePersonnesEssai::Service<IServiceIndisponibiliteParticipantConseil>()->Creer(ASession, ADebut, AFin, AGenre, AParticipant, n);
        return n;
    }
    // The (genre, resource, mandatory) of each participant of the council's course.
    std::vector<std::tuple<TypeGenreRessource, uint32_t, bool>> Participants(uint32_t AConseil) const {
        std::vector<std::tuple<TypeGenreRessource, uint32_t, bool>> r;
        TXiRelationCoursRessource* t = Base()->XiRelationCoursRessource();
        for (uint32_t l : t->NumerosRelationsDuCours(Conseil(AConseil).NumeroCours)) {
            TypeRelationCoursRessource x;
            t->LireArticle(l, x);
            r.emplace_back(x.GenreRessource, x.NumeroRessource, x.RessourceObligatoire);
        }
        return r;
    }

    TServiceConseilDeClasse* Conseils = nullptr;
    TServiceSessionConseil* Sessions = nullptr;
};
