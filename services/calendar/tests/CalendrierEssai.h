#pragma once
// A school base with the calendar, alternation, frequency and holiday services, the
// availability and course services under them, and stand-ins of the providers built elsewhere
// that write their rows as their services would: the year settings' frequencies, the calendars'
// yearly links and the periods' creation and edits. The year runs from Monday 1 September 2025
// (week 1) to Friday 3 July 2026.

#include "data/settings/ParametresBrv_Annee.h"
#include "queries/calendrier/RequetesDomaines.h"
#include "services/calendar/ServiceAlternance.h"
#include "services/calendar/ServiceCalendrier.h"
#include "services/calendar/ServiceGestionFrequences.h"
#include "services/calendar/ServiceJourFerie.h"
#include "services/courses/ServiceDisponibilite.h"
#include "services/courses/tests/CoursEssai.h"
#include "tables/timetable/TableBrv_JourFerie.h"

#include <algorithm>
#include <functional>
#include <vector>

struct TBaseCalendrierEssai : TBaseCoursEssai {
    TBaseCalendrierEssai() {
        Base()->ParametresAnnee()->SetPremiereEtDerniereDate(true, EncodeDate(2026, 7, 3), EncodeDate(2025, 9, 1));
        TypeDomainesFrequences d{};
        TParametresAnnee::FrequencesParDefaut(Base()->RequetesDomaines()->DomaineAnneeScolaire(), d);
        for (TypeFrequencePlace f : {H, QZ1, QZ2}) Base()->ParametresAnnee()->SetDomaineFrequence(f, d[f]);
        TServiceInvocable::Creer<TServiceAlternance>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceCalendrier>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceGestionFrequences>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceJourFerie>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceDisponibilite>(Liste.get(), Base());
        auto* b = Base();
        TRemplacantEssai& annee = Remplacer<IServiceParametresAnnee>();
        annee.Actions[IServiceParametresAnnee::kNumero_ModifierDomainesFrequences] = [b](TCadreAppel c) {
            b->ParametresAnnee()->SetDomaineFrequence(*static_cast<TypeFrequencePlace*>(c[1]),
                                                      *static_cast<const TypeDomaine*>(c[2]));
        };
        TRemplacantEssai& liens = Remplacer<IServiceRelationAlternancePeriodeCalendrierCalendrier>();
        liens.Actions[IServiceRelationAlternancePeriodeCalendrierCalendrier::kNumero_CreerAnnuellesCalendrier] =
            [this](TCadreAppel c) {
                if (const uint32_t annee = Base()->XiPeriodeCalendrier()->NumeroPeriodeAnneeComplete())
                    Lier(annee, *static_cast<uint32_t*>(c[1]));
            };
        liens.Actions[IServiceRelationAlternancePeriodeCalendrierCalendrier::kNumero_SupprimerTableau] =
            [this](TCadreAppel c) {
                for (uint32_t n : *static_cast<std::span<const uint32_t>*>(c[1]))
                    Base()->XiRelationAlternancePeriodeCalendrierCalendrier()->Supprimer(n);
            };
        Periodes = &Remplacer<IServicePeriodeCalendrier>();
        using P = IServicePeriodeCalendrier;
        Periodes->Actions[P::kNumero_ForcerCreerSurModele] = [this](TCadreAppel c) {
            TypePeriodeCalendrier p = *static_cast<const TypePeriodeCalendrier*>(c[1]);
            const uint32_t n = Base()->XiPeriodeCalendrier()->CreerArticle(p);
            Lier(n, *static_cast<uint32_t*>(c[2]));
            *static_cast<uint32_t*>(c[3]) = n;
        };
        Periodes->Actions[P::kNumero_CreerCloneAnneeComplete] = [this](TCadreAppel c) {
            TypePeriodeCalendrier p{};
            Base()->XiPeriodeCalendrier()->RemplirArticleDefaut(p);
            p.Libelle = u"TLX ";
            p.DomainePeriode = Base()->ParametresAnnee()->DomaineAnnee();
            p.Couleur = *static_cast<TColor*>(c[2]);
            const uint32_t n = Base()->XiPeriodeCalendrier()->CreerArticle(p);
            Lier(n, *static_cast<uint32_t*>(c[1]));
            *static_cast<uint32_t*>(c[3]) = n;
        };
        // The copy, renamed as the creation resolves a name taken, takes the source's place in
        // the calendar.
        Periodes->Actions[P::kNumero_Dupliquer] = [this](TCadreAppel c) {
            const uint32_t source = *static_cast<uint32_t*>(c[1]), calendrier = *static_cast<uint32_t*>(c[2]);
            TypePeriodeCalendrier p = Periode(source);
            p.Libelle += u" copie";
            const uint32_t copie = Base()->XiPeriodeCalendrier()->CreerArticle(p);
            auto* liens = Base()->XiRelationAlternancePeriodeCalendrierCalendrier();
            for (uint32_t r : liens->NumerosRelationsDeLaPeriodeDansLeCalendrier(source, calendrier)) {
                TypeRelationAlternancePeriodeCalendrierCalendrier l{};
                liens->LireArticle(r, l);
                l.NumeroPeriodeCalendrier = copie;
                liens->ModifierArticle(r, l);
            }
            *static_cast<uint32_t*>(c[4]) = copie;
        };
        Periodes->Actions[P::kNumero_ForcerModifierDomaine] = [this](TCadreAppel c) {
            Modifier(*static_cast<uint32_t*>(c[1]),
                     [&](TypePeriodeCalendrier& p) { p.DomainePeriode = *static_cast<const TypeDomaine*>(c[2]); });
        };
        Periodes->Actions[P::kNumero_ModifierLibelle] = [this](TCadreAppel c) {
            Modifier(*static_cast<uint32_t*>(c[1]), [&](TypePeriodeCalendrier& p) { p.Libelle = *static_cast<const String*>(c[2]); });
        };
        Periodes->Actions[P::kNumero_ModifierAbreviation] = [this](TCadreAppel c) {
            Modifier(*static_cast<uint32_t*>(c[1]),
                     [&](TypePeriodeCalendrier& p) { p.Abreviation = *static_cast<const String*>(c[2]); });
        };
    }

    // A relation row of the period in the calendar, over the empty alternation.
    void Lier(uint32_t APeriode, uint32_t ACalendrier) {
        TypeRelationAlternancePeriodeCalendrierCalendrier r{};
        Base()->XiRelationAlternancePeriodeCalendrierCalendrier()->RemplirArticleDefaut(r);
        r.NumeroPeriodeCalendrier = APeriode;
        r.NumeroCalendrier = ACalendrier;
        Base()->XiRelationAlternancePeriodeCalendrierCalendrier()->CreerArticle(r);
    }
    void Modifier(uint32_t APeriode, const std::function<void(TypePeriodeCalendrier&)>& AModification) {
        TypePeriodeCalendrier p{};
        Base()->XiPeriodeCalendrier()->LireArticle(APeriode, p);
        AModification(p);
        Base()->XiPeriodeCalendrier()->ModifierArticle(APeriode, p);
    }
    TypePeriodeCalendrier Periode(uint32_t APeriode) const {
        TypePeriodeCalendrier p{};
        Base()->XiPeriodeCalendrier()->LireArticle(APeriode, p);
        return p;
    }
    uint32_t NouveauCalendrier(const String& ALibelle, uint32_t ARang) {
        uint32_t n = 0;
        Service<IServiceCalendrier>()->Creer(ALibelle, TypeModeleCalendrier::Personnalise, ARang, n);
        return n;
    }
    // A period of the calendar written straight to the tables.
    uint32_t NouvellePeriode(uint32_t ACalendrier, const String& ALibelle, const String& AAbreviation,
                             const TypeDomaine& ADomaine) {
        TypePeriodeCalendrier p{};
        Base()->XiPeriodeCalendrier()->RemplirArticleDefaut(p);
        p.Libelle = p.LibelleRacine = ALibelle;
        p.Abreviation = AAbreviation;
        p.DomainePeriode = ADomaine;
        const uint32_t n = Base()->XiPeriodeCalendrier()->CreerArticle(p);
        Lier(n, ACalendrier);
        return n;
    }

    uint32_t NouveauFerie(TDateTime ADebut, TDateTime AFin) {
        TypeJourFerie j{};
        Base()->XiJourFerie()->RemplirArticleDefaut(j);
        j.DateDebut = ADebut;
        j.DateFin = AFin;
        return Base()->XiJourFerie()->CreerArticle(j);
    }
    // The holidays as [start, end] in increasing start.
    std::vector<TypeIntervalDateTime> Feries() const {
        std::vector<uint32_t> numeros;
        Base()->XiJourFerie()->TousLesNumeros(numeros);
        std::vector<TypeIntervalDateTime> feries;
        for (uint32_t n : numeros) {
            TypeJourFerie j{};
            Base()->XiJourFerie()->LireArticle(n, j);
            feries.push_back(InitIntervalDateTime(j.DateDebut, j.DateFin));
        }
        std::sort(feries.begin(), feries.end());
        return feries;
    }
    const TypeDomainesFrequences& Frequences() const { return Base()->ParametresAnnee()->DomainesFrequences(); }

    TRemplacantEssai* Periodes = nullptr;
};

inline TypeIntervalDateTime JoursFeriesEssai(int AAnnee, int AMois, int AJourDebut, int AJourFin) {
    return InitIntervalDateTime(EncodeDate(AAnnee, AMois, AJourDebut), EncodeDate(AAnnee, AMois, AJourFin));
}
