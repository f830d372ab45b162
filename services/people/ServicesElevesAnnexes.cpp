#include "services/people/ServicesElevesAnnexes.h"

#include "declarations/pupils/ServiceEleve.h"
#include "declarations/staff/ServicesPersonnels.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/common/ExceptionsServices.h"
#include "tables/history/TableBrv_ListesHistoriques.h"
#include "tables/mirrors/TableBrv_DivisionGEP.h"
#include "tables/mirrors/TableBrv_EleveGEP.h"
#include "tables/mirrors/TableBrv_MEFGEP.h"
#include "tables/mirrors/TableBrv_RelationEleveGEPResponsableGEP.h"
#include "tables/mirrors/TableBrv_RelationGroupeEleveGEP.h"
#include "tables/mirrors/TableBrv_RelationMatiereEleveGEP.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/references/TableBrv_CoordonneesMemoire.h"

TLX_CLASS_IMPL(TServiceEleveGEPDirect)
TLX_CLASS_IMPL(TServiceEleveGEP)
TLX_CLASS_IMPL(TServiceEleveHistorique)

// ---------------------------------------------------------------------------------------------
// Imported pupils: the rows

void TServiceEleveGEPDirect::DeclarerProxies() {
    TXiEleveGEP* t = Base()->XiEleveGEP();
    EnregistrerService(IServiceEleveGEPDirect::Declaration(), TypesDeClientPersonnes,
                       {{u"CreerSurModele", u"AEleveGEP", t, true},
                        {u"CreerSurModele", u"ANumeroCree", t},
                        {u"ModifierSurModele", u"ANumeroEleveGEP", t},
                        {u"ModifierSurModele", u"AEleveGEP", t, true},
                        {u"Supprimer", u"ANumeroEleveGEP", t},
                        {u"SupprimerTableau", u"ATableauElevesGEP.Elements", t}});
}

void TServiceEleveGEPDirect::CreerSurModele(TypeEleveGEP& AEleveGEP, uint32_t& ANumeroCree) {
    ANumeroCree = Base()->XiEleveGEP()->CreerArticle(AEleveGEP);
}

void TServiceEleveGEPDirect::ModifierSurModele(uint32_t ANumeroEleveGEP, TypeEleveGEP& AEleveGEP) {
    TypeEleveGEP stocke;
    Base()->XiEleveGEP()->LireArticle(ANumeroEleveGEP, stocke);
    TypeEleveGEP copie = AEleveGEP;
    copie.Ident = stocke.Ident;
    Base()->XiEleveGEP()->ModifierArticle(ANumeroEleveGEP, copie);
}

void TServiceEleveGEPDirect::Supprimer(uint32_t ANumeroEleveGEP) {
    TBaseXiBrv* b = Base();
    VerifierSuppressionAutorisee(b->XiEleveGEP(), ANumeroEleveGEP);
    IListeServicesInvocables* liste = GetListeProxiesServices();
    EnTransaction([&] {
        const std::vector<uint32_t> eleves = b->XiEleve()->NumerosElevesDeLEleveGEP(ANumeroEleveGEP);
        if (!eleves.empty()) {
            ComPtr<IServiceEleve> s;
            GetServiceEleve(liste, s);
            s->ModifierEleveGEPTableau(eleves, 0, OOT_AnnulerSiErreur);
        }
        SupprimerParLeurService<IServiceRelationGroupeEleveGEP>(
            *this, b->XiRelationGroupeEleveGEP()->NumerosParEleve(ANumeroEleveGEP));
        SupprimerParLeurService<IServiceRelationMatiereEleveGEP>(
            *this, b->XiRelationMatiereEleveGEP()->LiensDEleveGEPMatieres(ANumeroEleveGEP));
        b->XiEleveGEP()->Supprimer(ANumeroEleveGEP);
    });
}

ComPtr<IResultat> TServiceEleveGEPDirect::SupprimerTableau(std::span<const uint32_t> ATableauElevesGEP,
                                                           TypeOptionOperationTableau AOption) {
    return ExecuterTableau(Base()->XiEleveGEP(), true, ATableauElevesGEP, AOption, CT_ToutesExceptions,
                           [&](uint32_t n) { Supprimer(n); });
}

// ---------------------------------------------------------------------------------------------
// Imported pupils: the business rules

TXiEleveGEP* TServiceEleveGEP::Table() const { return Base()->XiEleveGEP(); }

void TServiceEleveGEP::DeclarerProxies() {
    EnregistrerService(IServiceEleveGEP::Declaration(), TypesDeClientPersonnes, {}, {}, true);
}

void TServiceEleveGEP::EtablissementDeLaDivision(TypeEleveGEP& AEleveGEP) const {
    TypeDivisionGEP division;
    if (AEleveGEP.NumeroDivision != 0 && Base()->XiDivisionGEP()->TryLireArticle(AEleveGEP.NumeroDivision, division))
        AEleveGEP.NumeroEtablissementBase = division.NumeroEtablissementBase;
}

void TServiceEleveGEP::ModifierDirect(uint32_t ANumero, const std::function<void(TypeEleveGEP&)>& AChangement) {
    TypeEleveGEP e;
    Table()->LireArticle(ANumero, e);
    AChangement(e);
    ComPtr<IServiceEleveGEPDirect> direct;
    GetServiceEleveGEPDirect(GetListeProxiesServices(), direct);
    direct->ModifierSurModele(ANumero, e);
}

void TServiceEleveGEP::CreerSurModele(TypeEleveGEP& AEleveGEP, TypeCoordonnees& ACoordonnees, uint32_t& ANumeroCree) {
    IListeServicesInvocables* liste = GetListeProxiesServices();
    EtablissementDeLaDivision(AEleveGEP);
    ComPtr<IServiceEleveGEPDirect> direct;
    GetServiceEleveGEPDirect(liste, direct);
    direct->CreerSurModele(AEleveGEP, ANumeroCree);
    ComPtr<IServiceCoordonneesMemoire> memoire;
    GetServiceCoordonneesMemoire(liste, memoire);
    memoire->CreerMemoireSurModele(ACoordonnees, AEleveGEP.NumeroCoordonneesMemoire);
    TypeEleveGEP cree;
    Table()->LireArticle(ANumeroCree, cree);
    AEleveGEP.Ident = cree.Ident;
    Table()->ModifierArticleSansControle(ANumeroCree, AEleveGEP);
}

void TServiceEleveGEP::ModifierSurModele(uint32_t ANumeroEleveGEP, TypeEleveGEP& AEleveGEP) {
    Table()->VerifierReferences(&AEleveGEP);
    TXiCoordonneesMemoire* memoires = Base()->XiCoordonneesMemoire();
    if (memoires->Existe(AEleveGEP.NumeroCoordonneesMemoire))
        for (uint32_t autre : Table()->NumerosParCoordonnees(AEleveGEP.NumeroCoordonneesMemoire))
            if (autre != ANumeroEleveGEP)
                throw EArgumentInvalide(u"Modification impossible : adresse déjà référencée");
    TypeEleveGEP actuel;
    Table()->LireArticle(ANumeroEleveGEP, actuel);
    const uint32_t ancienne =
        actuel.NumeroCoordonneesMemoire != AEleveGEP.NumeroCoordonneesMemoire ? actuel.NumeroCoordonneesMemoire : 0;
    IListeServicesInvocables* liste = GetListeProxiesServices();
    ComPtr<IServiceEleveGEPDirect> direct;
    GetServiceEleveGEPDirect(liste, direct);
    direct->ModifierSurModele(ANumeroEleveGEP, AEleveGEP);
    if (memoires->Existe(ancienne)) {
        ComPtr<IServiceCoordonneesMemoire> memoire;
        GetServiceCoordonneesMemoire(liste, memoire);
        memoire->SupprimerMemoire(ancienne);
    }
}

void TServiceEleveGEP::ModifierCoordonnees(uint32_t ANumeroEleveGEP, TypeCoordonnees& ACoordonnees) {
    TypeEleveGEP e;
    Table()->LireArticle(ANumeroEleveGEP, e);
    ComPtr<IServiceCoordonneesMemoire> memoire;
    GetServiceCoordonneesMemoire(GetListeProxiesServices(), memoire);
    if (Base()->XiCoordonneesMemoire()->Existe(e.NumeroCoordonneesMemoire)) {
        memoire->ModifierMemoireSurModele(e.NumeroCoordonneesMemoire, ACoordonnees);
        return;
    }
    memoire->CreerMemoireSurModele(ACoordonnees, e.NumeroCoordonneesMemoire);
    Table()->ModifierArticleSansControle(ANumeroEleveGEP, e);
}

void TServiceEleveGEP::ModifierAvecCoordonneesSurModele(uint32_t ANumeroEleveGEP, TypeEleveGEP& AEleveGEP,
                                                        TypeCoordonnees& ACoordonnees) {
    ModifierCoordonnees(ANumeroEleveGEP, ACoordonnees);
    TypeEleveGEP e;
    Table()->LireArticle(ANumeroEleveGEP, e);
    AEleveGEP.NumeroCoordonneesMemoire = e.NumeroCoordonneesMemoire;
    ModifierSurModele(ANumeroEleveGEP, AEleveGEP);
}

void TServiceEleveGEP::ModifierIdPrv(uint32_t ANumeroEleveGEP, uint32_t AIdPrv) {
    ModifierDirect(ANumeroEleveGEP, [&](TypeEleveGEP& e) { e.IdPrv = AIdPrv; });
}

void TServiceEleveGEP::ModifierNomClasse(uint32_t ANumeroEleveGEP, const String& ANomClasse) {
    ModifierDirect(ANumeroEleveGEP, [&](TypeEleveGEP& e) { e.InfoAnneePrecedente.NomClasse = ANomClasse; });
}

void TServiceEleveGEP::ModifierMEFGEPAnneeEnCours(uint32_t ANumeroEleveGEP, uint32_t ANumeroMEFGEP) {
    VerifierReferenceOuZero(Base()->XiMEFGEP(), ANumeroMEFGEP);
    ModifierDirect(ANumeroEleveGEP, [&](TypeEleveGEP& e) { e.InfoAnneeEnCours.NumeroMEFGEP = ANumeroMEFGEP; });
}

void TServiceEleveGEP::ModifierMEFGEPAnneePrecedente(uint32_t ANumeroEleveGEP, uint32_t ANumeroMEFGEP) {
    VerifierReferenceOuZero(Base()->XiMEFGEP(), ANumeroMEFGEP);
    ModifierDirect(ANumeroEleveGEP, [&](TypeEleveGEP& e) { e.InfoAnneePrecedente.NumeroMEFGEP = ANumeroMEFGEP; });
}

void TServiceEleveGEP::ModifierDivisionGEP(uint32_t ANumeroEleveGEP, uint32_t ANumeroDivision) {
    VerifierReferenceOuZero(Base()->XiDivisionGEP(), ANumeroDivision);
    ModifierDirect(ANumeroEleveGEP, [&](TypeEleveGEP& e) {
        e.NumeroDivision = ANumeroDivision;
        EtablissementDeLaDivision(e);
    });
}

void TServiceEleveGEP::ModifierEtablissementBase(uint32_t ANumeroEleveGEP, uint32_t ANumeroEtablissementBase) {
    TypeEleveGEP e;
    Table()->LireArticle(ANumeroEleveGEP, e);
    e.NumeroEtablissementBase = ANumeroEtablissementBase;
    Table()->ModifierArticle(ANumeroEleveGEP, e);
}

void TServiceEleveGEP::MarquerATraiter(uint32_t ANumeroEleveGEP) {
    TypeEleveGEP e;
    Table()->LireArticle(ANumeroEleveGEP, e);
    e.ATraiter = true;
    Table()->ModifierArticleSansControle(ANumeroEleveGEP, e);
}

void TServiceEleveGEP::MarquerTousANePasTraiter() {
    std::vector<uint32_t> numeros;
    Table()->NumerosParIdent(numeros);
    for (uint32_t n : numeros) {
        TypeEleveGEP e;
        Table()->LireArticle(n, e);
        e.ATraiter = false;
        Table()->ModifierArticleSansControle(n, e);
    }
}

ComPtr<IResultat> TServiceEleveGEP::ReinitialiserMEFGEPDeTous(TypeOptionOperationTableau AOption) {
    std::vector<uint32_t> numeros;
    for (auto p = Table()->GetEnumerator(); p.Suivant();) numeros.push_back(p.Numero());
    return ExecuterTableau(Table(), false, numeros, AOption, CT_ToutesExceptions, [&](uint32_t n) {
        ModifierMEFGEPAnneeEnCours(n, 0);
        ModifierMEFGEPAnneePrecedente(n, 0);
    });
}

void TServiceEleveGEP::Supprimer(uint32_t ANumeroEleveGEP) {
    IListeServicesInvocables* liste = GetListeProxiesServices();
    EnTransaction([&] {
        TypeEleveGEP e;
        Table()->LireArticle(ANumeroEleveGEP, e);
        SupprimerParLeurService<IServiceRelationEleveGEPResponsableGEP>(
            *this, Base()->XiRelationEleveGEPResponsableGEP()->LiensDEleveGEP(ANumeroEleveGEP));
        ComPtr<IServiceEleveGEPDirect> direct;
        GetServiceEleveGEPDirect(liste, direct);
        direct->Supprimer(ANumeroEleveGEP);
        if (Base()->XiCoordonneesMemoire()->Existe(e.NumeroCoordonneesMemoire)) {
            ComPtr<IServiceCoordonneesMemoire> memoire;
            GetServiceCoordonneesMemoire(liste, memoire);
            memoire->SupprimerMemoire(e.NumeroCoordonneesMemoire);
        }
    });
}

ComPtr<IResultat> TServiceEleveGEP::SupprimerTableau(std::span<const uint32_t> ATableauElevesGEP,
                                                     TypeOptionOperationTableau AOption) {
    ComPtr<IServiceEleveGEPDirect> direct;
    GetServiceEleveGEPDirect(GetListeProxiesServices(), direct);
    return direct->SupprimerTableau(ATableauElevesGEP, AOption);
}

ComPtr<IResultat> TServiceEleveGEP::SupprimerTous(TypeOptionOperationTableau AOption) {
    std::vector<uint32_t> numeros;
    for (auto p = Table()->GetEnumerator(); p.Suivant();) numeros.push_back(p.Numero());
    return SupprimerTableau(numeros, AOption);
}

// ---------------------------------------------------------------------------------------------
// Historical pupils

void TServiceEleveHistorique::DeclarerProxies() {
    TXiEleveHistorique* t = Base()->XiEleveHistorique();
    EnregistrerService(IServiceEleveHistorique::Declaration(), TypesDeClientPersonnes,
                       {{u"Creer", u"ANumeroCree", t},
                        {u"Supprimer", u"ANumeroEleveHistorique", t},
                        {u"SupprimerTableau", u"ATableauElevesHistoriques.Elements", t}});
}

void TServiceEleveHistorique::Creer(const String& ANom, const String& APrenom, const TDateTime& ADateDeNaissance,
                                    const String& ANumeroNational, uint32_t& ANumeroCree) {
    TXiEleveHistorique* t = Base()->XiEleveHistorique();
    TypeEleveHistorique h{};
    t->RemplirArticleDefaut(h);
    h.Nom = ANom;
    h.Prenom = APrenom;
    h.DateDeNaissance = ADateDeNaissance;
    h.NumeroNational = ANumeroNational;
    ANumeroCree = t->CreerArticle(h);
}

void TServiceEleveHistorique::Supprimer(uint32_t ANumeroEleveHistorique) {
    VerifierSuppressionAutorisee(Base()->XiEleveHistorique(), ANumeroEleveHistorique);
    Base()->XiEleveHistorique()->Supprimer(ANumeroEleveHistorique);
}

ComPtr<IResultat> TServiceEleveHistorique::SupprimerTableau(std::span<const uint32_t> ATableauElevesHistoriques,
                                                            TypeOptionOperationTableau AOption) {
    return ExecuterTableau(Base()->XiEleveHistorique(), true, ATableauElevesHistoriques, AOption, CT_ToutesExceptions,
                           [&](uint32_t n) { Supprimer(n); });
}
