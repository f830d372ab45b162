#pragma once
// What the reference-list tests of school life share: the people base with the insurer, reason,
// regime, previous-school and town services, and the rows the cases build on.

#include "declarations/pupils/ServiceEleve.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/people/tests/PersonnesEssai.h"
#include "services/schoollife/ServicesListesVieScolaire.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/references/TableBrv_Coordonnees.h"
#include "tables/references/TableBrv_Mutuelle.h"
#include "tables/references/TableBrv_RegimeSortie.h"
#include "tables/references/TableBrv_Ville.h"
#include "tables/timetable/TableBrv_MotifAbsenceRessource.h"

struct TBaseListesVieScolaireEssai : TBasePersonnesEssai {
    TBaseListesVieScolaireEssai() {
        TServiceInvocable::Creer<TServiceMutuelle>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceRaisonNonCotisationMutuelle>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceMotifAbsenceRessource>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceMotifDeSortie>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceRegimeEleve>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceRegimeSortie>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceProvenance>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceVille>(Liste.get(), Base());
        RegimeParDefaut = Base()->XiRegimeSortie()->TrouverOuCreerRegimeSortieParDefaut(false);
    }
    uint32_t NouvelEleve(const String& ANom) {
        uint32_t n = 0;
        Service<IServiceEleve>()->Creer(ANom, u"Léa", TDateTime(40000 + Eleves()->NombreArticles()), n);
        return n;
    }
    uint32_t NouvelleVille(const String& ALibelle) {
        uint32_t n = 0;
        Service<IServiceVille>()->Creer(ALibelle, 0, n);
        return n;
    }
    uint32_t AdresseDansLaVille(uint32_t AVille) {
        TypeCoordonnees c{};
        Base()->XiCoordonnees()->RemplirArticleDefaut(c);
        c.NumeroVille = AVille;
        return Base()->XiCoordonnees()->CreerArticle(c);
    }
    // The base's registered reason of illness, else one made so.
    uint32_t MotifPredefini() {
        if (const uint32_t n = Base()->XiMotifAbsenceRessource()->GetMotifStandard(OCMAR_Pre_Maladie))
            return n;
        TypeMotifAbsenceRessource m{};
        Base()->XiMotifAbsenceRessource()->RemplirArticleDefaut(m);
        m.OrigineCreation = OCMAR_Pre_Maladie;
        m.Libelle = u"Maladie (essai)";
        return Base()->XiMotifAbsenceRessource()->CreerArticle(m);
    }
    template <class T, class X>
    static T Ligne(X* ATable, uint32_t ANumero) {
        T t;
        ATable->LireArticle(ANumero, t);
        return t;
    }

    uint32_t RegimeParDefaut = 0;
};
