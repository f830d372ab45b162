#pragma once
// The teaching-links fixture with the services of teachers' activities and establishments,
// imported and former teachers, establishment offers and zones, the imported structure's links,
// group components and inspectors' disciplines, and the rows their cases build on (written
// straight to the tables).

#include "services/structure/ServiceDivisionGEP.h"
#include "services/teaching/ServiceRelationIPRDiscipline.h"
#include "services/teaching/ServicesActivitesEtablissementsProfesseur.h"
#include "services/teaching/ServicesOffresEtablissements.h"
#include "services/teaching/ServicesProfesseursImportes.h"
#include "services/teaching/ServicesRelationsGEP.h"
#include "services/teaching/tests/LiensEnseignementEssai.h"
#include "tables/establishment/TableBrv_EtablissementBase.h"
#include "tables/establishment/TableBrv_Zone.h"
#include "tables/history/TableBrv_ListesHistoriques.h"
#include "tables/mirrors/TableBrv_DisciplineGEP.h"
#include "tables/mirrors/TableBrv_DivisionGEP.h"
#include "tables/mirrors/TableBrv_GroupeGEP.h"
#include "tables/mirrors/TableBrv_ProfesseurGEP.h"
#include "tables/mirrors/TableBrv_RelationDivisionMEFGEP.h"
#include "tables/mirrors/TableBrv_RelationGroupeDivisionGEP.h"
#include "tables/mirrors/TableBrv_RelationGroupeEleveGEP.h"
#include "tables/mirrors/TableBrv_ServiceGEP.h"
#include "tables/orientation/TableBrv_Nature.h"
#include "tables/orientation/TableBrv_RelationOrientationEtablissement.h"
#include "tables/orientation/TableBrv_RelationOrientationNiveau.h"
#include "tables/people/TableBrv_IPR.h"
#include "tables/people/TableBrv_RelationIPRDiscipline.h"
#include "tables/people/TableBrv_RelationProfAHE.h"
#include "tables/people/TableBrv_RelationProfesseurEtablissementVS.h"
#include "tables/people/TableBrv_RelationProfesseurProfesseurGEP.h"
#include "tables/references/TableBrv_Discipline.h"
#include "tables/references/TableBrv_LV1.h"
#include "tables/references/TableBrv_RelationEtablissementLV1.h"
#include "tables/remaining/TableBrv_AHE.h"
#include "tables/timetable/TableBrv_RelationGroupeComposante.h"

struct TBaseLiensAnnexesEssai : TBaseLiensEnseignementEssai {
    TBaseLiensAnnexesEssai() {
        TServiceInvocable::Creer<TServiceRelationProfAHE>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceRelationProfesseurEtablissementVS>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceProfesseurGEP>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceRelationProfesseurProfesseurGEP>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceProfesseurHistorique>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceRelationEtablissementLV1>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceRelationOptionEtablissement>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceRelationOrientationEtablissement>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceRelationOrientationNiveau>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceZone>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceRelationDivisionMEFGEP>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceRelationGroupeDivisionGEP>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceRelationGroupeEleveGEP>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceRelationInspecteurDiscipline>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceDivisionGEP>(Liste.get(), Base());
    }
    template <class T, class Table, class F>
    static uint32_t LigneDe(Table* ATable, F&& ARemplir) {
        T r{};
        ATable->RemplirArticleDefaut(r);
        ARemplir(r);
        return ATable->CreerArticle(r);
    }
    // Through the table's checked creation, so that the journal holds it.
    uint32_t EtablissementEnregistre(const String& ANom) {
        return LigneDe<TypeEtablissement>(Base()->XiEtablissement(), [&](auto& e) { e.Nom = ANom; });
    }
    uint32_t NouvelleAHE(const String& ACode) {
        return LigneDe<TypeAHE>(Base()->XiAHE(), [&](auto& a) {
            a.Code = ACode;
            a.Libelle = ACode;
        });
    }
    uint32_t NouvelleLV1(const String& ALibelle) {
        return LigneDe<TypeLV1>(Base()->XiLV1(), [&](auto& l) { l.Libelle = ALibelle; });
    }
    uint32_t NouvelleNature(const String& ALibelle) {
        return LigneDe<TypeNature>(Base()->XiNature(), [&](auto& n) { n.Libelle = ALibelle; });
    }
    uint32_t NouvelleZone(const String& ALibelle) {
        return LigneDe<TypeZone>(Base()->XiZone(), [&](auto& z) { z.Libelle = ALibelle; });
    }
    uint32_t NouvelleDisciplineGEP(const String& ACode) {
        return LigneDe<TypeDisciplineGEP>(Base()->XiDisciplineGEP(), [&](auto& d) { d.Nom = ACode; });
    }
    uint32_t NouvelleDiscipline(const String& ALibelle) {
        return LigneDe<TypeDiscipline>(Base()->XiDiscipline(), [&](auto& d) {
            d.Nom = ALibelle;
            d.Libelle = ALibelle;
        });
    }
    uint32_t NouveauProfesseurGEP(const String& AIndividu) {
        return LigneDe<TypeProfesseurGEP>(Base()->XiProfesseurGEP(), [&](auto& p) {
            p.NumeroIndividu = AIndividu;
            p.Nom = AIndividu;
        });
    }
    uint32_t NouvelleDivisionGEP(const String& ANom, uint32_t APrincipal = 0) {
        return LigneDe<TypeDivisionGEP>(Base()->XiDivisionGEP(), [&](auto& d) {
            d.Nom = ANom;
            d.NumeroProfPrincipal = APrincipal;
            d.NumeroEtablissementBase = Base()->XiEtablissementBase()->TrouverOuCreerEtablissementPrincipal(false);
        });
    }
    uint32_t NouveauGroupeGEP(const String& ANom) {
        return LigneDe<TypeGroupeGEP>(Base()->XiGroupeGEP(), [&](auto& g) { g.Nom = ANom; });
    }
    // Made by its service (with its logins).
    uint32_t NouvelInspecteur(const String& ANom) {
        uint32_t n = 0;
        Service<IServiceInspecteurPedagogique>()->Creer(ANom, u"Anne", n);
        return n;
    }
    String NumeroIndividu(uint32_t AProfesseur) const {
        return Base()->XiProfesseur()->GetArticleExistant(AProfesseur)->Contenu().NumeroIndividu;
    }
};

// The summary's count of elements done (999 when there is no summary).
inline uint32_t NombreReussitesLiensAnnexes(const ComPtr<IResultat>& AResultat) {
    ComPtr<IResultatOperationTableau> resume = Supports<IResultatOperationTableau>(AResultat);
    return resume ? uint32_t(resume->NombreReussites()) : 999u;
}
