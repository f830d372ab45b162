#pragma once
// A school base with the planning services (violations, simulations, sequences, entry
// precisions, resource links), the alternation-period-calendar links with the real alternation
// service under them and a stand-in of the period service (its deletion drops the period and
// its links), and the few rows the cases build on, written straight to the tables.

#include "services/calendar/ServiceAlternance.h"
#include "services/calendar/ServiceRelationAlternancePeriodeCalendrierCalendrier.h"
#include "services/courses/tests/CoursEssai.h"
#include "services/marks/ServiceCoefficientGeneral.h"
#include "services/planning/ServiceSaisiePrecision.h"
#include "services/planning/ServiceViolation.h"
#include "services/planning/ServicesRelationsRessources.h"
#include "services/planning/ServicesSequences.h"
#include "services/planning/ServicesSimulation.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_Personnel.h"
#include "tables/timetable/TableBrv_AbsenceRessource.h"
#include "tables/timetable/TableBrv_Alternance.h"
#include "tables/timetable/TableBrv_Calendrier.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_PeriodeCalendrier.h"
#include "tables/timetable/TableBrv_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "tables/timetable/TableBrv_RelationViolationCours.h"
#include "tables/timetable/TableBrv_Violation.h"

struct TBasePlanificationEssai : TBaseCoursEssai {
    TBasePlanificationEssai() {
        TBaseXiBrv* b = Base();
        if (b->XiPeriodeCalendrier()->NumeroPeriodeAnneeComplete() == 0) b->XiPeriodeCalendrier()->CreerPeriodeAnneeComplete();
        if (b->XiAlternance()->NumeroAlternancePredefinie(OCA_Vide) == 0)
            b->XiAlternance()->CreerAlternancesInitiales(uint32_t(b->ParametresAnnee()->NombreSemaines()));
        auto* liens = b->XiRelationAlternancePeriodeCalendrierCalendrier();
        if (liens->NumeroRelationVide() == 0) liens->CreerRelationVide();
        TServiceInvocable::Creer<TServiceViolation>(Liste.get(), b);
        TServiceInvocable::Creer<TServiceSimulation>(Liste.get(), b);
        TServiceInvocable::Creer<TServiceRelationClasseSimulation>(Liste.get(), b);
        TServiceInvocable::Creer<TServiceSequence>(Liste.get(), b);
        TServiceInvocable::Creer<TServiceSequenceAbsence>(Liste.get(), b);
        TServiceInvocable::Creer<TServiceSequenceGrille>(Liste.get(), b);
        TServiceInvocable::Creer<TServiceSaisiePrecision>(Liste.get(), b);
        TServiceInvocable::Creer<TServiceRelationAbsenceRessourceProf>(Liste.get(), b);
        TServiceInvocable::Creer<TServiceRelationAssouplissementMatiereRessource>(Liste.get(), b);
        TServiceInvocable::Creer<TServiceRelationPartiesDeClasse>(Liste.get(), b);
        TServiceInvocable::Creer<TServiceRelationPersonnelRessource>(Liste.get(), b);
        TServiceInvocable::Creer<TServiceRelationProfsIncompatibles>(Liste.get(), b);
        TServiceInvocable::Creer<TServiceRelationRessourceEleveBrv>(Liste.get(), b);
        TServiceInvocable::Creer<TServiceRelationAlternancePeriodeCalendrierCalendrier>(Liste.get(), b);
        TServiceInvocable::Creer<TServiceAlternance>(Liste.get(), b);
        TServiceInvocable::Creer<TServiceCoefficientGeneral>(Liste.get(), b);
        TRemplacantEssai& periodes = Remplacer<IServicePeriodeCalendrier>();
        periodes.Actions[IServicePeriodeCalendrier::kNumero_Supprimer] = [b, liens](TCadreAppel c) {
            const uint32_t p = *static_cast<uint32_t*>(c[1]);
            for (uint32_t l : liens->NumerosRelationsDeLaPeriode(p)) liens->Supprimer(l);
            b->XiPeriodeCalendrier()->Supprimer(p);
        };
    }

    // A row of the table from its default record, changed by AChamps, with the table's next ident.
    template <class T, class X, class F>
    uint32_t Ligne(X* ATable, F&& AChamps) {
        T ligne{};
        ATable->RemplirArticleDefaut(ligne);
        AChamps(ligne);
        ligne.Ident = ATable->ProchainIdent();
        return ATable->CreerArticleSansControle(ligne);
    }
    uint32_t NouvelleClasse(const String& ANom, uint32_t APrincipal = 0) {
        return Ligne<TypeClasse>(Base()->XiClasse(), [&](TypeClasse& c) {
            c.Nom = ANom;
            c.NumeroProfPrincipal = APrincipal;
        });
    }
    uint32_t NouvelleMatiere(const String& ACode) {
        return Ligne<TypeMatiere>(Base()->XiMatiere(), [&](TypeMatiere& m) { m.Code = ACode; });
    }
    uint32_t NouveauPersonnel(const String& ANom) {
        return Ligne<TypePersonnel>(Base()->XiPersonnel(), [&](TypePersonnel& p) { p.Nom = ANom; });
    }
    uint32_t NouvelEleve(const String& ANom) {
        return Ligne<TypeEleve>(Base()->XiEleve(), [&](TypeEleve& e) { e.Nom = ANom; });
    }
    uint32_t NouvellePartie(uint32_t AClasse, const String& ANom) {
        return Ligne<TypePartieDeClasse>(Base()->XiPartieDeClasse(), [&](TypePartieDeClasse& p) {
            p.Nom = ANom;
            p.NumeroClasse = AClasse;
        });
    }
    uint32_t NouveauCalendrier(const String& ALibelle) {
        // Ranks are unique.
        const uint32_t rang = Base()->XiCalendrier()->NombreArticles() + 1;
        return Ligne<TypeCalendrier>(Base()->XiCalendrier(), [&](TypeCalendrier& c) {
            c.Libelle = ALibelle;
            c.Rang = decltype(c.Rang)(rang);
        });
    }
    uint32_t NouvellePeriode(const String& ALibelle, const TypeDomaine& ASemaines) {
        return Ligne<TypePeriodeCalendrier>(Base()->XiPeriodeCalendrier(), [&](TypePeriodeCalendrier& p) {
            p.Libelle = ALibelle;
            p.DomainePeriode = ASemaines;
        });
    }
    auto* LiensAPCC() const { return Base()->XiRelationAlternancePeriodeCalendrierCalendrier(); }
    uint32_t Alternance(TypeOrigineCreationAlternance AOrigine) const {
        return Base()->XiAlternance()->NumeroAlternancePredefinie(AOrigine);
    }
};
