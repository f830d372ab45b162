#pragma once
// A school base with the calendar-period service, its whole-year period, initial alternations
// and initial relation, calendars written straight into their table, and stand-ins of the link
// and alternation services that write their rows as those services do (checks aside).

#include "queries/schema/BaseXiBrv.h"
#include "services/calendar/ServicePeriodeCalendrier.h"
#include "services/people/tests/PersonnesEssai.h"
#include "tables/timetable/TableBrv_Alternance.h"
#include "tables/timetable/TableBrv_Calendrier.h"
#include "tables/timetable/TableBrv_PeriodeCalendrier.h"
#include "tables/timetable/TableBrv_RelationAlternancePeriodeCalendrierCalendrier.h"

#include <span>

struct TBasePeriodesEssai : TBasePersonnesEssai {
    TBasePeriodesEssai() {
        TBaseXiBrv* b = Base();
        if (b->XiPeriodeCalendrier()->NumeroPeriodeAnneeComplete() == 0) b->XiPeriodeCalendrier()->CreerPeriodeAnneeComplete();
        if (b->XiAlternance()->NumeroAlternancePredefinie(OCA_Vide) == 0)
            b->XiAlternance()->CreerAlternancesInitiales(uint32_t(b->ParametresAnnee()->NombreSemaines()));
        if (Relations()->NumeroRelationVide() == 0) Relations()->CreerRelationVide();
        TServiceInvocable::Creer<TServicePeriodeCalendrier>(Liste.get(), b);
        RecenserStandIns(*this);
    }

    template <class F>
    static void RecenserStandIns(F& AFixture) {
        TBaseXiBrv* b = AFixture.Base();
        auto* rel = b->XiRelationAlternancePeriodeCalendrierCalendrier();
        using IL = IServiceRelationAlternancePeriodeCalendrierCalendrier;
        TRemplacantEssai& liens = AFixture.template Remplacer<IL>();
        liens.Actions[IL::kNumero_Creer] = [rel](TCadreAppel c) {
            TypeRelationAlternancePeriodeCalendrierCalendrier r{};
            r.OrigineCreation = *static_cast<TypeOrigineCreationRAPCC*>(c[1]);
            r.NumeroAlternance = *static_cast<uint32_t*>(c[2]);
            r.NumeroPeriodeCalendrier = *static_cast<uint32_t*>(c[3]);
            r.NumeroCalendrier = *static_cast<uint32_t*>(c[4]);
            *static_cast<uint32_t*>(c[5]) = rel->CreerArticle(r);
        };
        liens.Actions[IL::kNumero_Supprimer] = [rel](TCadreAppel c) { rel->Supprimer(*static_cast<uint32_t*>(c[1])); };
        liens.Actions[IL::kNumero_SupprimerTableau] = [rel](TCadreAppel c) {
            for (uint32_t n : *static_cast<std::span<const uint32_t>*>(c[1])) rel->Supprimer(n);
        };
        liens.Actions[IL::kNumero_ModifierPeriodeCalendrierTableau] = [rel](TCadreAppel c) {
            for (uint32_t n : *static_cast<std::span<const uint32_t>*>(c[1])) {
                auto r = rel->GetArticleExistant(n)->Contenu();
                r.NumeroPeriodeCalendrier = *static_cast<uint32_t*>(c[2]);
                rel->ModifierArticle(n, r);
            }
        };
        liens.Actions[IL::kNumero_DetacherPeriodeCalendrierDuCalendrier] = [rel](TCadreAppel c) {
            for (uint32_t n : rel->NumerosRelationsDeLaPeriodeDansLeCalendrier(*static_cast<uint32_t*>(c[1]),
                                                                              *static_cast<uint32_t*>(c[2])))
                rel->Supprimer(n);
        };
        auto* alt = b->XiAlternance();
        TRemplacantEssai& alternances = AFixture.template Remplacer<IServiceAlternance>();
        alternances.Actions[IServiceAlternance::kNumero_Creer] = [alt](TCadreAppel c) {
            TypeAlternance a{};
            alt->RemplirArticleDefaut(a);
            a.OrigineCreation = *static_cast<TypeOrigineCreationAlternance*>(c[1]);
            a.Code = *static_cast<String*>(c[2]);
            a.Numerateur = *static_cast<uint32_t*>(c[3]);
            a.ChoixFrequence = *static_cast<TypeChoixFrequencePlace*>(c[4]);
            a.DomaineAlternance = *static_cast<TypeDomaine*>(c[5]);
            *static_cast<uint32_t*>(c[6]) = alt->CreerArticle(a);
        };
        auto modifier = [alt](TCadreAppel c, auto AChangement) {
            const uint32_t n = *static_cast<uint32_t*>(c[1]);
            TypeAlternance a = alt->GetArticleExistant(n)->Contenu();
            AChangement(a);
            alt->ModifierArticleSansControle(n, a);
        };
        alternances.Actions[IServiceAlternance::kNumero_ModifierCode] = [modifier](TCadreAppel c) {
            modifier(c, [&](TypeAlternance& a) { a.Code = *static_cast<String*>(c[2]); });
        };
        alternances.Actions[IServiceAlternance::kNumero_ModifierNumerateur] = [modifier](TCadreAppel c) {
            modifier(c, [&](TypeAlternance& a) { a.Numerateur = *static_cast<uint32_t*>(c[2]); });
        };
        alternances.Actions[IServiceAlternance::kNumero_ModifierChoixFrequence] = [modifier](TCadreAppel c) {
            modifier(c, [&](TypeAlternance& a) { a.ChoixFrequence = *static_cast<TypeChoixFrequencePlace*>(c[2]); });
        };
        alternances.Actions[IServiceAlternance::kNumero_ModifierDomaineAlternance] = [modifier](TCadreAppel c) {
            modifier(c, [&](TypeAlternance& a) { a.DomaineAlternance = *static_cast<TypeDomaine*>(c[2]); });
        };
    }

    TXiRelationAlternancePeriodeCalendrierCalendrier* Relations() const {
        return Base()->XiRelationAlternancePeriodeCalendrierCalendrier();
    }
    uint32_t NouveauCalendrier(const String& ALibelle, TypeModeleCalendrier AModele, uint32_t ARang) const {
        TypeCalendrier c{};
        Base()->XiCalendrier()->RemplirArticleDefaut(c);
        c.Libelle = ALibelle;
        c.ModeleCalendrier = AModele;
        c.Rang = ARang;
        return Base()->XiCalendrier()->CreerArticle(c);
    }
    TypePeriodeCalendrier Periode(uint32_t N) const { return Base()->XiPeriodeCalendrier()->GetArticleExistant(N)->Contenu(); }
    TypeAlternance Alternance(uint32_t N) const { return Base()->XiAlternance()->GetArticleExistant(N)->Contenu(); }
    uint32_t PeriodeDeLibelle(const String& ALibelle) const {
        std::vector<uint32_t> n;
        Base()->XiPeriodeCalendrier()->NumerosParIdent(n);
        for (uint32_t p : n)
            if (Base()->XiPeriodeCalendrier()->Existe(p) && Periode(p).Libelle == ALibelle) return p;
        return 0;
    }
    static TypeDomaine Semaines(uint32_t ADebut, uint32_t AFin) {
        TypeDomaine d;
        d.AjouterIntervalle(ADebut, AFin);
        return d;
    }
};
