#pragma once
// A school base on a grid of ten one-place sequences a day starting on Monday, Monday to Friday
// worked, and a school year of the dates given; helpers that add holidays, calendars, periods
// and their links.

#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "queries/calendrier/RequetesDomaines.h"
#include "queries/calendrier/RequetesPlaces.h"
#include "queries/schema/tests/SchemaEssai.h"
#include "tables/timetable/TableBrv_Calendrier.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_JourFerie.h"
#include "tables/timetable/TableBrv_PeriodeCalendrier.h"
#include "tables/timetable/TableBrv_RelationAlternancePeriodeCalendrierCalendrier.h"

#include <gtest/gtest.h>

class CalendrierEssai : public ::testing::Test {
protected:
    void SetUp() override {
        FBase = BaseInitialiseeEssai();
        B = FBase.get();
        Grille({true, true, true, true, true, false, false});
        // Monday 1 September 2025 to Friday 3 July 2026.
        Annee(EncodeDate(2025, 9, 1), EncodeDate(2026, 7, 3));
        B->XiPeriodeCalendrier()->CreerPeriodeAnneeComplete();
        B->XiRelationAlternancePeriodeCalendrierCalendrier()->CreerRelationVide();
    }

    void Grille(const TypeJoursOuvres& AJours, uint32_t APlacesParJour = 10) {
        B->ParametresGrille()->ChargerPremierJourSemaine(2); // Monday
        B->ParametresGrille()->ChargerDecoupage(APlacesParJour, 1);
        B->ParametresGrille()->ChargerJoursOuvres(AJours);
    }
    void Annee(TDateTime APremiere, TDateTime ADerniere) {
        B->ParametresAnnee()->SetPremiereEtDerniereDate(true, ADerniere, APremiere);
        Domaines()->InvaliderDomaineAnnee();
    }
    uint32_t Ferie(TDateTime ADebut, TDateTime AFin) {
        TypeJourFerie f;
        B->XiJourFerie()->InitialiserArticle(&f);
        f.DateDebut = ADebut;
        f.DateFin = AFin;
        const uint32_t n = B->XiJourFerie()->CreerArticle(f);
        Domaines()->InvaliderDomaineAnnee();
        return n;
    }
    uint32_t Calendrier(uint32_t ARang) {
        TypeCalendrier c;
        B->XiCalendrier()->InitialiserArticle(&c);
        c.Libelle = u"C" + IntToStr(int32_t(ARang));
        c.Rang = ARang;
        return B->XiCalendrier()->CreerArticle(c);
    }
    uint32_t Periode(const String& ALibelle, uint32_t ADe, uint32_t AA, bool ACloturee = false) {
        TypePeriodeCalendrier p;
        B->XiPeriodeCalendrier()->InitialiserArticle(&p);
        p.Libelle = ALibelle;
        p.DomainePeriode.Vider();
        p.DomainePeriode.AjouterIntervalle(ADe, AA);
        p.EstCloturee = ACloturee;
        return B->XiPeriodeCalendrier()->CreerArticle(p);
    }
    uint32_t Lien(uint32_t AAlternance, uint32_t APeriode, uint32_t ACalendrier) {
        TypeRelationAlternancePeriodeCalendrierCalendrier r;
        B->XiRelationAlternancePeriodeCalendrierCalendrier()->InitialiserArticle(&r);
        r.OrigineCreation = OCRAPCC_Utilisateur;
        r.NumeroAlternance = AAlternance;
        r.NumeroPeriodeCalendrier = APeriode;
        r.NumeroCalendrier = ACalendrier;
        return B->XiRelationAlternancePeriodeCalendrierCalendrier()->CreerArticle(r);
    }
    // A row as it stands, with the table's next identifier (no reference checked).
    template <class TTable, class T>
    static uint32_t Inserer(TTable* ATable, T ARecord) {
        ARecord.Ident = ATable->ProchainIdent();
        return ATable->CreerArticleSansControle(ARecord);
    }
    static TypeDomaine Semaines(uint32_t ADe, uint32_t AA) {
        TypeDomaine d;
        d.AjouterIntervalle(ADe, AA);
        return d;
    }
    static TypeDomaine Semaines(std::initializer_list<uint32_t> ASemaines) {
        TypeDomaine d;
        for (uint32_t s : ASemaines) d.AjouterSemaine(s);
        return d;
    }

    TRequetesDomaines* Domaines() const { return B->RequetesDomaines(); }
    TRequetesPlaces* Places() const { return B->RequetesPlaces(); }
    TRequetesAlternance* Alternances() const { return B->RequetesAlternance(); }

    std::unique_ptr<TBaseXiTlx> FBase;
    TBaseXiTlx* B = nullptr;
};
