#pragma once
// A school base with the server's whole list of services and the mirror of two establishments,
// its mirror rows written by the test as the transfer of the national files writes them.

#include "server/donnees/InstanciateurBaseServeur.h"
#include "services/people/tests/PersonnesEssai.h"
#include "tables/establishment/TableBrv_Etablissement.h"
#include "tables/establishment/TableBrv_EtablissementBase.h"
#include "tables/mirrors/TableBrv_DisciplineGEP.h"
#include "tables/mirrors/TableBrv_DivisionGEP.h"
#include "tables/mirrors/TableBrv_EleveGEP.h"
#include "tables/mirrors/TableBrv_GroupeGEP.h"
#include "tables/mirrors/TableBrv_MEFGEP.h"
#include "tables/mirrors/TableBrv_MEFStat4GEP.h"
#include "tables/mirrors/TableBrv_MatiereGEP.h"
#include "tables/mirrors/TableBrv_ModaliteGEP.h"
#include "tables/mirrors/TableBrv_ProfesseurGEP.h"
#include "tables/mirrors/TableBrv_RelationDivisionMEFGEP.h"
#include "tables/mirrors/TableBrv_ServiceGEP.h"

// The base with the server's whole list of services and the mirror of two establishments.
struct TBaseMiroirsEssai : TBasePersonnesEssai {
    TBaseMiroirsEssai() {
        Liste->Vider();
        TRegistreServicesBase::CreerServices(Liste.get(), Couple.Net.get(), Base(), false);
        TBaseXiBrv* b = Base();
        Principal = b->XiEtablissementBase()->TrouverOuCreerEtablissementPrincipal(false);
        Autre = Ligne<TypeEtablissementBase>(b->XiEtablissementBase(), [&](auto& e) {
            e = b->XiEtablissementBase()->GetArticleExistant(Principal)->Contenu();
            e.Rang = TypeRangEtablissement(1);
            e.NumeroEtablissement =
                Ligne<TypeEtablissement>(b->XiEtablissement(), [](auto& x) { x.Nom = u"Annexe"; });
        });
    }
    template <class T, class Table, class F>
    static uint32_t Ligne(Table* ATable, F ARemplir) {
        T r{};
        ATable->RemplirArticleDefaut(r);
        ARemplir(r);
        return ATable->CreerArticle(r);
    }
    uint32_t Discipline(const String& ANom, const String& ALibelle = String()) {
        return Ligne<TypeDisciplineGEP>(Base()->XiDisciplineGEP(), [&](auto& d) {
            d.Nom = ANom;
            d.Libelle = ALibelle;
        });
    }
    uint32_t Professeur(const String& ANom, uint32_t AEtablissement, uint32_t ADiscipline) {
        return Ligne<TypeProfesseurGEP>(Base()->XiProfesseurGEP(), [&](auto& p) {
            p.NumeroIndividu = p.Nom = ANom;
            p.NumeroDiscipline = ADiscipline;
            p.NumeroEtablissementBase = AEtablissement;
        });
    }
    uint32_t Division(const String& ANom, uint32_t AEtablissement) {
        return Ligne<TypeDivisionGEP>(Base()->XiDivisionGEP(), [&](auto& d) {
            d.Nom = ANom;
            d.NumeroEtablissementBase = AEtablissement;
        });
    }
    uint32_t Modalite(const String& ACode) {
        return Ligne<TypeModaliteGEP>(Base()->XiModaliteGEP(), [&](auto& m) { m.Code = ACode; });
    }
    uint32_t MEF(const String& AMatricule, uint32_t AStat4) {
        return Ligne<TypeMEFGEP>(Base()->XiMEFGEP(), [&](auto& m) {
            m.Matricule = m.Code = AMatricule;
            m.NumeroMEFStat4 = AStat4;
        });
    }
    uint32_t Stat4(const String& ACode) {
        return Ligne<TypeMEFStat4GEP>(Base()->XiMEFStat4GEP(), [&](auto& m) { m.Code = ACode; });
    }
    uint32_t Eleve(const String& ANom, uint32_t AEtablissement) {
        return Ligne<TypeEleveGEP>(Base()->XiEleveGEP(), [&](auto& e) {
            e.Nom = ANom;
            e.NumeroEtablissementBase = AEtablissement;
            e.ATraiter = true;
        });
    }
    uint32_t Principal = 0, Autre = 0;
};
