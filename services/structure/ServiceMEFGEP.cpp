#include "services/structure/ServiceMEFGEP.h"

#include "declarations/classes/ServicesClasses.h"
#include "declarations/mirrors/ServiceRelationMatiereMEFGEP.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/people/ReferencantsPersonne.h"
#include "services/people/ServicesPersonnes.h"
#include "tables/mirrors/TableBrv_EleveGEP.h"
#include "tables/mirrors/TableBrv_MEFGEP.h"
#include "tables/mirrors/TableBrv_MEFStat4GEP.h"
#include "tables/mirrors/TableBrv_RelationDivisionMEFGEP.h"
#include "tables/mirrors/TableBrv_RelationMatiereMEFGEP.h"
#include "tables/references/TableBrv_MEF.h"

TLX_CLASS_IMPL(TServiceMEFGEP)

void TServiceMEFGEP::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiClientServeur_* t = b->XiMEFGEP();
    EnregistrerService(IServiceMEFGEP::Declaration(), 10,
                       ParametresArticlesParNom(IServiceMEFGEP::Declaration(),
                                                {{u"ANumeroMEFGEP", t},
                                                 {u"ANumeroCree", t},
                                                 {u"ATableauMEFsGEP", t},
                                                 {u"ANumeroMEFStat4", b->XiMEFStat4GEP()}},
                                                {{u"AMEFGEP", t}}));
}

void TServiceMEFGEP::ModifierChamp(uint32_t ANumeroMEFGEP, const std::function<void(TypeMEFGEP&)>& AChangement) {
    TXiMEFGEP* t = Base()->XiMEFGEP();
    TypeMEFGEP m;
    t->LireArticle(ANumeroMEFGEP, m);
    AChangement(m);
    t->ModifierArticle(ANumeroMEFGEP, m);
}

ComPtr<IResultat> TServiceMEFGEP::Tableau(std::span<const uint32_t> ANumeros, bool ASuppression,
                                          TypeOptionOperationTableau AOption,
                                          const std::function<void(uint32_t)>& AOperation) {
    ComPtr<IResultat> r;
    EnTransaction(
        [&] { r = ExecuterTableau(Base()->XiMEFGEP(), ASuppression, ANumeros, AOption, CT_ToutesExceptions, AOperation); });
    return r;
}

void TServiceMEFGEP::CreerSurModele(TypeMEFGEP& AMEFGEP, uint32_t& ANumeroCree) {
    ANumeroCree = Base()->XiMEFGEP()->CreerArticle(AMEFGEP);
}
void TServiceMEFGEP::ModifierMatricule(uint32_t ANumeroMEFGEP, const String& AMatricule) {
    ModifierChamp(ANumeroMEFGEP, [&](TypeMEFGEP& m) { m.Matricule = AMatricule; });
}
void TServiceMEFGEP::ModifierLibelle(uint32_t ANumeroMEFGEP, const String& ALibelle) {
    ModifierChamp(ANumeroMEFGEP, [&](TypeMEFGEP& m) { m.Libelle = ALibelle; });
}
void TServiceMEFGEP::ModifierLibelleLong(uint32_t ANumeroMEFGEP, const String& ALibelleLong) {
    ModifierChamp(ANumeroMEFGEP, [&](TypeMEFGEP& m) { m.LibelleLong = ALibelleLong; });
}
void TServiceMEFGEP::ModifierEffectif(uint32_t ANumeroMEFGEP, uint32_t AEffectif) {
    ModifierChamp(ANumeroMEFGEP, [&](TypeMEFGEP& m) { m.Effectif = AEffectif; });
}
// The statistics code is taken as given: imports set it before the code exists.
void TServiceMEFGEP::ModifierMEFStat4(uint32_t ANumeroMEFGEP, uint32_t ANumeroMEFStat4) {
    ModifierChamp(ANumeroMEFGEP, [&](TypeMEFGEP& m) { m.NumeroMEFStat4 = ANumeroMEFStat4; });
}
ComPtr<IResultat> TServiceMEFGEP::ModifierMEFStat4Tableau(std::span<const uint32_t> ATableauMEFsGEP,
                                                          uint32_t ANumeroMEFStat4, TypeOptionOperationTableau AOption) {
    return Tableau(ATableauMEFsGEP, false, AOption, [&](uint32_t n) { ModifierMEFStat4(n, ANumeroMEFStat4); });
}

void TServiceMEFGEP::Supprimer(uint32_t ANumeroMEFGEP) {
    TBaseXiBrv* b = Base();
    TXiMEFGEP* t = b->XiMEFGEP();
    t->VerifierArticle(ANumeroMEFGEP, false);
    constexpr TypeOptionOperationTableau annuler = OOT_AnnulerSiErreur;
    EnTransaction([&] {
        const std::vector<uint32_t> mef = b->XiMEF()->NumerosParMEFGEP(ANumeroMEFGEP);
        AppelerSiReferencants<IServiceMEF>(*this, mef, [&](auto* s) { s->ModifierMEFGEPTableau(mef, 0, annuler); });
        // The imported pupils keep every other field: their whole record goes back.
        TXiEleveGEP* eleves = b->XiEleveGEP();
        const auto detacher = [&](const std::vector<uint32_t>& ANumeros, auto AChamp) {
            AppelerSiReferencants<IServiceEleveGEPDirect>(*this, ANumeros, [&](auto* s) {
                for (uint32_t e : ANumeros) {
                    TypeEleveGEP eleve;
                    eleves->LireArticle(e, eleve);
                    AChamp(eleve) = 0;
                    s->ModifierSurModele(e, eleve);
                }
            });
        };
        detacher(eleves->NumerosParMEFGEPAnneeEnCours(ANumeroMEFGEP),
                 [](TypeEleveGEP& e) -> uint32_t& { return e.InfoAnneeEnCours.NumeroMEFGEP; });
        detacher(eleves->NumerosParMEFGEPAnneePrecedente(ANumeroMEFGEP),
                 [](TypeEleveGEP& e) -> uint32_t& { return e.InfoAnneePrecedente.NumeroMEFGEP; });
        SupprimerParLeurService<IServiceRelationDivisionMEFGEP>(*this,
                                                                b->XiRelationDivisionMEFGEP()->LiensDeMEFGEP(ANumeroMEFGEP));
        SupprimerParLeurService<IServiceRelationMatiereMEFGEP>(
            *this, b->XiRelationMatiereMEFGEP()->NumerosMatieresDeMEFGEP(ANumeroMEFGEP));
        t->Supprimer(ANumeroMEFGEP);
    });
}

ComPtr<IResultat> TServiceMEFGEP::SupprimerTableau(std::span<const uint32_t> ATableauMEFsGEP,
                                                   TypeOptionOperationTableau AOption) {
    return Tableau(ATableauMEFsGEP, true, AOption, [&](uint32_t n) { Supprimer(n); });
}
