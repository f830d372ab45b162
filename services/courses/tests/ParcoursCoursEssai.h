#pragma once
// A base with the server's whole list of services (each created at its rank, as a base the
// server opens) and the lock counters following the server's connections, for tests that drive
// the real course services from logged-in clients.

#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "declarations/courses/ServicesPlacementCours.h"
#include "declarations/family/ServicesCoursDirects.h"
#include "engine/foundations/CompteursVerrouillagesBrivel.h"
#include "engine/foundations/GestionCompteurVerrouillage.h"
#include "foundation/rtl/Format.h"
#include "queries/calendrier/RequetesDomaines.h"
#include "server/donnees/InstanciateurBaseServeur.h"
#include "services/courses/tests/CoursEssai.h"
#include "services/tests/ServeurServicesEssai.h"
#include "tables/timetable/TableBrv_Alternance.h"
#include "tables/timetable/TableBrv_Calendrier.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_PeriodeCalendrier.h"
#include "tables/timetable/TableBrv_RelationAlternancePeriodeCalendrierCalendrier.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace essai_parcours {

using namespace essai_serveur;

// The base with the server's whole list of services, a subject, a teacher, and two calendars:
// halves (the courses' own, the first) and quarters.
struct TBaseParcoursCoursEssai : TBaseCoursEssai {
    TBaseParcoursCoursEssai() {
        Liste->Vider();
        TRegistreServicesBase::CreerServices(Liste.get(), Couple.Net.get(), Base(), false);
        TBaseXiBrv* b = Base();
        TypeDomaine impaires, paires;
        for (uint32_t s = 1; s <= 52; ++s) (s % 2 ? impaires : paires).AjouterIntervalle(s, s);
        b->ParametresAnnee()->SetDomaineFrequence(H, CDomainePlein);
        b->ParametresAnnee()->SetDomaineFrequence(QZ1, impaires);
        b->ParametresAnnee()->SetDomaineFrequence(QZ2, paires);
        TypeMatiere m{};
        b->XiMatiere()->RemplirArticleDefaut(m);
        m.Code = u"HIST";
        m.Libelle = u"Histoire";
        Matiere = b->XiMatiere()->CreerArticle(m);
        Prof = NouveauProfesseur(u"Dupont");

        Semestres = NouveauCalendrier(u"Semestres", {{1, 26}, {27, 52}});
        Trimestres = NouveauCalendrier(u"Trimestres", {{1, 13}, {14, 26}, {27, 39}, {40, 52}});
    }
    uint32_t NouveauCalendrier(const char16_t* ANom, std::initializer_list<std::pair<uint32_t, uint32_t>> APeriodes) {
        TBaseXiBrv* b = Base();
        TypeCalendrier calendrier{};
        b->XiCalendrier()->RemplirArticleDefaut(calendrier);
        calendrier.Libelle = ANom;
        calendrier.Rang = b->XiCalendrier()->NombreArticles() + 1;
        const uint32_t n = b->XiCalendrier()->CreerArticle(calendrier);
        for (const auto& [debut, fin] : APeriodes) {
            TypePeriodeCalendrier p{};
            b->XiPeriodeCalendrier()->RemplirArticleDefaut(p);
            p.Libelle = p.Abreviation = Format(u"%s%u", {String(ANom), debut});
            p.DomainePeriode = Semaines(debut, fin);
            TypeRelationAlternancePeriodeCalendrierCalendrier r{};
            b->XiRelationAlternancePeriodeCalendrierCalendrier()->RemplirArticleDefaut(r);
            r.NumeroAlternance = b->XiAlternance()->NumeroAlternancePredefinie(OCA_Vide);
            r.NumeroPeriodeCalendrier = b->XiPeriodeCalendrier()->CreerArticle(p);
            r.NumeroCalendrier = n;
            b->XiRelationAlternancePeriodeCalendrierCalendrier()->CreerArticle(r);
        }
        return n;
    }
    uint32_t Matiere = 0, Prof = 0, Semestres = 0, Trimestres = 0;
};

class TParcoursCoursServeurEssai : public essai_services::TServeurBaseEssai<TBaseParcoursCoursEssai> {
protected:
    void SetUp() override {
        TServeurBaseEssai::SetUp();
        // The lock counters following the server's connections, as the opening of a base makes them.
        TGestionnaireInvocateursMultiples* connexions = Serveur->GetGestionnaireInvocateursMultiples();
        Compteurs = TCompteursVerrouillagesBrivel::Creer(
            B.Base(), std::make_unique<TGestionCompteurVerrouillageServeur>(connexions, nullptr),
            std::make_unique<TGestionCompteurVerrouillageServeur>(connexions, nullptr));
    }
    void TearDown() override {
        Compteurs->OublierServeur();
        TServeurBaseEssai::TearDown();
    }
    // Runs a modifying call and checks that the other client receives exactly one commit.
    void UnCommit(const char* AEtape, const std::function<void()>& AAppel) {
        SCOPED_TRACE(AEtape);
        const size_t vues = Notifications(*Autre);
        const String refus = MessageDuRefus(AAppel);
        ASSERT_TRUE(refus.empty()) << ToUtf8(refus);
        EXPECT_TRUE(essaitcp::Attendre([&] { return Notifications(*Autre) >= vues + 1; })) << "committed";
        essaitcp::Traiter(20);
        EXPECT_EQ(Notifications(*Autre), vues + 1) << "one commit";
        EXPECT_FALSE(B.Base()->EnTransaction());
    }
    // The courses that exist now and did not in AAvant.
    std::vector<uint32_t> Nouveaux(const std::vector<uint32_t>& AAvant) const {
        std::vector<uint32_t> n;
        for (uint32_t c : B.Base()->XiCours()->TousLesNumeros())
            if (std::find(AAvant.begin(), AAvant.end(), c) == AAvant.end()) n.push_back(c);
        return n;
    }
    uint32_t Ident(uint32_t ACours) const { return B.Base()->XiCours()->IdentDeNumero(ACours); }
    TClientServeurEssai* Autre = nullptr;
    TCompteursVerrouillagesBrivel* Compteurs = nullptr;
};

} // namespace essai_parcours
