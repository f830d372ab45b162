#pragma once
// What the reference-list tests share: the group base (groups, imported groups and divisions,
// the people services) with the contract, modality (imported ones too), meeting-unavailability
// and previous-year services, the reserved contract made, and the rows the cases build on
// written straight to the tables.

#include "services/references/ServiceModaliteGEP.h"
#include "services/references/ServicesReferencesStructure.h"
#include "services/references/ServicesRencontresAnnees.h"
#include "services/structure/tests/GroupesEssai.h"
#include "tables/meetings/TableBrv_SessionRencontre.h"
#include "tables/mirrors/TableBrv_DivisionGEP.h"
#include "tables/mirrors/TableBrv_GroupeGEP.h"
#include "tables/mirrors/TableBrv_ModaliteGEP.h"

struct TBaseReferencesEssai : TBaseGroupesEssai {
    TBaseReferencesEssai() {
        TServiceInvocable::Creer<TServiceContrat>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceModalite>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceModaliteAffectation>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceModaliteGEP>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceModaliteService>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceDisponibiliteRencontre>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceAnneePrecedente>(Liste.get(), Base());
        Reserve = Base()->XiContrat()->TrouverOuCreerContratParDefaut(false);
    }
    uint32_t NouveauContrat(const String& ACode) {
        uint32_t n = 0;
        Service<IServiceContrat>()->Creer(ACode, n);
        return n;
    }
    uint32_t GroupeDuContrat(const String& ANom, uint32_t AContrat) {
        const uint32_t n = NouveauGroupe(ANom);
        TypeGroupe g = Groupe(n);
        g.NumeroContrat = AContrat;
        Base()->XiGroupe()->ModifierArticle(n, g);
        return n;
    }
    uint32_t GroupeGEPDuContrat(const String& ANom, uint32_t AContrat) {
        TypeGroupeGEP g{};
        Base()->XiGroupeGEP()->RemplirArticleDefaut(g);
        g.Nom = ANom;
        g.NumeroContrat = AContrat;
        return Base()->XiGroupeGEP()->CreerArticle(g);
    }
    uint32_t DivisionGEPDuContrat(const String& ANom, uint32_t AContrat) {
        TypeDivisionGEP d{};
        Base()->XiDivisionGEP()->RemplirArticleDefaut(d);
        d.Nom = ANom;
        d.NumeroContrat = AContrat;
        return Base()->XiDivisionGEP()->CreerArticle(d);
    }
    uint32_t NouvelleSessionRencontre(const String& ALibelle) {
        TypeSessionRencontre s{};
        Base()->XiSessionRencontre()->RemplirArticleDefaut(s);
        s.Libelle = ALibelle;
        return Base()->XiSessionRencontre()->CreerArticle(s);
    }
    uint32_t NouvelleModaliteGEP(const String& ACode) {
        TypeModaliteGEP m{};
        Base()->XiModaliteGEP()->RemplirArticleDefaut(m);
        m.Code = ACode;
        return Base()->XiModaliteGEP()->CreerArticle(m);
    }
    template <class T, class X>
    static T Ligne(X* ATable, uint32_t ANumero) {
        T t;
        ATable->LireArticle(ANumero, t);
        return t;
    }

    uint32_t Reserve = 0;
};
