#include "services/people/ServicesResponsablesGEP.h"

#include "queries/schema/BaseXiBrv.h"
#include "tables/mirrors/TableBrv_RelationEleveGEPResponsableGEP.h"
#include "tables/mirrors/TableBrv_ResponsableGEP.h"
#include "tables/references/TableBrv_Civilite.h"
#include "tables/references/TableBrv_Pays.h"
#include "tables/references/TableBrv_Profession.h"
#include "tables/references/TableBrv_Situation.h"

TLX_CLASS_IMPL(TServiceResponsableGEP)
TLX_CLASS_IMPL(TServiceRelationEleveGEPResponsableGEP)

// National-file guardians --------------------------------------------------------------------

void TServiceResponsableGEP::DeclarerProxies() {
    EnregistrerServiceLocal(IServiceResponsableGEP::IID);
}

TXiResponsableGEP* TServiceResponsableGEP::Table() const {
    return Base()->XiResponsableGEP();
}

void TServiceResponsableGEP::ModifierChamp(uint32_t ANumero,
                                           const std::function<void(TypeResponsableGEP&)>& AChangement) {
    ModifierLigneLue<TypeResponsableGEP>(Table(), ANumero, AChangement);
}

ComPtr<IResultat> TServiceResponsableGEP::Tableau(std::span<const uint32_t> ANumeros,
                                                  TypeOptionOperationTableau AOption,
                                                  const std::function<void(uint32_t)>& AOperation,
                                                  bool ASuppression) {
    return ExecuterTableau(Table(), ASuppression, ANumeros, AOption, CT_ToutesExceptions, AOperation);
}

void TServiceResponsableGEP::CreerSurModele(TypeResponsableGEP& AResponsableGEP, uint32_t& ANumeroCree) {
    ANumeroCree = Table()->CreerArticle(AResponsableGEP);
}

void TServiceResponsableGEP::ModifierSurModele(uint32_t ANumeroResponsableGEP,
                                               TypeResponsableGEP& AResponsableGEP) {
    Table()->ModifierArticle(ANumeroResponsableGEP, AResponsableGEP);
}

#define TLX_CHAMP_TEXTE_GEP(Operation, Champ)                                                                \
    void TServiceResponsableGEP::Operation(uint32_t ANumeroResponsableGEP, const String& AValeur) {          \
        ModifierChamp(ANumeroResponsableGEP, [&](TypeResponsableGEP& r) { r.Champ = AValeur; });             \
    }
TLX_CHAMP_TEXTE_GEP(ModifierAdresse1, Adresse1)
TLX_CHAMP_TEXTE_GEP(ModifierAdresse2, Adresse2)
TLX_CHAMP_TEXTE_GEP(ModifierAdresse3, Adresse3)
TLX_CHAMP_TEXTE_GEP(ModifierAdresse4, Adresse4)
TLX_CHAMP_TEXTE_GEP(ModifierCodePostal, CodePostal)
TLX_CHAMP_TEXTE_GEP(ModifierVille, Ville)
TLX_CHAMP_TEXTE_GEP(ModifierDepartement, Departement)
TLX_CHAMP_TEXTE_GEP(ModifierEmail, Email)
TLX_CHAMP_TEXTE_GEP(ModifierTelephone, Telephone)
TLX_CHAMP_TEXTE_GEP(ModifierTelephonePortable, TelephonePortable)
TLX_CHAMP_TEXTE_GEP(ModifierAutreTelephone, AutreTelephone)
#undef TLX_CHAMP_TEXTE_GEP

void TServiceResponsableGEP::ModifierPays(uint32_t ANumeroResponsableGEP, uint32_t ANumeroPays) {
    VerifierReferenceOuZero(Base()->XiPays(), ANumeroPays);
    ModifierChamp(ANumeroResponsableGEP, [&](TypeResponsableGEP& r) { r.NumeroPays = ANumeroPays; });
}

void TServiceResponsableGEP::ModifierProfession(uint32_t ANumeroResponsableGEP, uint32_t ANumeroProfession) {
    VerifierReferenceOuZero(Base()->XiProfession(), ANumeroProfession);
    ModifierChamp(ANumeroResponsableGEP,
                  [&](TypeResponsableGEP& r) { r.NumeroProfession = ANumeroProfession; });
}
ComPtr<IResultat>
TServiceResponsableGEP::ModifierProfessionTableau(std::span<const uint32_t> ATableauResponsablesGEP,
                                                  uint32_t ANumeroProfession,
                                                  TypeOptionOperationTableau AOption) {
    return Tableau(ATableauResponsablesGEP, AOption,
                   [&](uint32_t n) { ModifierProfession(n, ANumeroProfession); });
}

void TServiceResponsableGEP::ModifierSituation(uint32_t ANumeroResponsableGEP, uint32_t ANumeroSituation) {
    VerifierReferenceOuZero(Base()->XiSituation(), ANumeroSituation);
    ModifierChamp(ANumeroResponsableGEP,
                  [&](TypeResponsableGEP& r) { r.NumeroSituation = ANumeroSituation; });
}
ComPtr<IResultat>
TServiceResponsableGEP::ModifierSituationTableau(std::span<const uint32_t> ATableauResponsablesGEP,
                                                 uint32_t ANumeroSituation,
                                                 TypeOptionOperationTableau AOption) {
    return Tableau(ATableauResponsablesGEP, AOption,
                   [&](uint32_t n) { ModifierSituation(n, ANumeroSituation); });
}

void TServiceResponsableGEP::ModifierCivilite(uint32_t ANumeroResponsableGEP, uint32_t ANumeroCivilite) {
    VerifierReferenceOuZero(Base()->XiCivilite(), ANumeroCivilite);
    ModifierChamp(ANumeroResponsableGEP, [&](TypeResponsableGEP& r) { r.NumeroCivilite = ANumeroCivilite; });
}
ComPtr<IResultat>
TServiceResponsableGEP::ModifierCiviliteTableau(std::span<const uint32_t> ATableauResponsablesGEP,
                                                uint32_t ANumeroCivilite,
                                                TypeOptionOperationTableau AOption) {
    return Tableau(ATableauResponsablesGEP, AOption,
                   [&](uint32_t n) { ModifierCivilite(n, ANumeroCivilite); });
}

void TServiceResponsableGEP::ModifierAvecSMS(uint32_t ANumeroResponsableGEP, bool AAvecSMS) {
    ModifierChamp(ANumeroResponsableGEP, [&](TypeResponsableGEP& r) { r.AvecSMS = AAvecSMS; });
}
void TServiceResponsableGEP::ModifierAdressePrivee(uint32_t ANumeroResponsableGEP, bool AAdressePrivee) {
    ModifierChamp(ANumeroResponsableGEP, [&](TypeResponsableGEP& r) { r.AdressePrivee = AAdressePrivee; });
}
void TServiceResponsableGEP::ModifierIdPrv(uint32_t ANumeroResponsableGEP, uint32_t AIdPrv) {
    ModifierChamp(ANumeroResponsableGEP, [&](TypeResponsableGEP& r) { r.IdPrv = AIdPrv; });
}
void TServiceResponsableGEP::ModifierIdentSconet(uint32_t ANumeroResponsableGEP, uint32_t AIdentSconet) {
    ModifierChamp(ANumeroResponsableGEP, [&](TypeResponsableGEP& r) { r.IdentSconet = AIdentSconet; });
}

void TServiceResponsableGEP::Supprimer(uint32_t ANumeroResponsableGEP) {
    VerifierReferenceObligatoire(Table(), ANumeroResponsableGEP);
    EnTransaction([&] {
        // Each link keeps its pupil, kinship and rank without guardian. A pupil holds one link
        // without guardian at most (a pupil and a guardian are a unique pair): where the other
        // parent's deletion left one already, this parent's link goes instead.
        TXiRelationEleveGEPResponsableGEP* table = Base()->XiRelationEleveGEPResponsableGEP();
        std::vector<uint32_t> detaches, supprimes;
        for (uint32_t l : table->LiensDeResponsableGEP(ANumeroResponsableGEP)) {
            TypeRelationEleveGEPResponsableGEP r;
            table->LireArticle(l, r);
            (table->LienEleveResponsable(r.NumeroEleveGEP, 0) != 0 ? supprimes : detaches).push_back(l);
        }
        if (!detaches.empty() || !supprimes.empty()) {
            ComPtr<IServiceRelationEleveGEPResponsableGEP> s;
            GetServiceRelationEleveGEPResponsableGEP(GetListeProxiesServices(), s);
            if (!supprimes.empty()) s->SupprimerTableau(supprimes, OOT_AnnulerSiErreur);
            if (!detaches.empty()) s->ModifierResponsableGEPTableau(detaches, 0, OOT_AnnulerSiErreur);
        }
        Table()->Supprimer(ANumeroResponsableGEP);
    });
}

ComPtr<IResultat> TServiceResponsableGEP::SupprimerTableau(std::span<const uint32_t> ATableauResponsablesGEP,
                                                           TypeOptionOperationTableau AOption) {
    return Tableau(
        ATableauResponsablesGEP, AOption, [&](uint32_t n) { Supprimer(n); }, true);
}

ComPtr<IResultat> TServiceResponsableGEP::SupprimerTous(TypeOptionOperationTableau AOption) {
    return SupprimerTableau(Table()->TousLesNumeros(), AOption);
}

// Their links to national-file pupils -----------------------------------------------------------

void TServiceRelationEleveGEPResponsableGEP::DeclarerProxies() {
    EnregistrerServiceLocal(IServiceRelationEleveGEPResponsableGEP::IID);
}

void TServiceRelationEleveGEPResponsableGEP::Creer(uint32_t ANumeroEleveGEP, uint32_t ANumeroResponsableGEP,
                                                   uint32_t ALienParente, uint32_t AResponsableLegal,
                                                   uint32_t& ANumeroCree) {
    TXiRelationEleveGEPResponsableGEP* t = Base()->XiRelationEleveGEPResponsableGEP();
    TypeRelationEleveGEPResponsableGEP r{};
    t->RemplirArticleDefaut(r);
    r.NumeroEleveGEP = ANumeroEleveGEP;
    r.NumeroResponsableGEP = ANumeroResponsableGEP;
    r.NumeroLienParente = ALienParente;
    r.ResponsableLegal = AResponsableLegal;
    ANumeroCree = t->CreerArticle(r);
}

void TServiceRelationEleveGEPResponsableGEP::Supprimer(uint32_t ANumeroRelationEleveGEPResponsableGEP) {
    TXiRelationEleveGEPResponsableGEP* t = Base()->XiRelationEleveGEPResponsableGEP();
    VerifierSuppressionAutorisee(t, ANumeroRelationEleveGEPResponsableGEP);
    t->Supprimer(ANumeroRelationEleveGEPResponsableGEP);
}

ComPtr<IResultat> TServiceRelationEleveGEPResponsableGEP::SupprimerTableau(
    std::span<const uint32_t> ATableauRelationsEleveGEPResponsableGEP, TypeOptionOperationTableau AOption) {
    return ExecuterTableau(Base()->XiRelationEleveGEPResponsableGEP(), true,
                           ATableauRelationsEleveGEPResponsableGEP, AOption, CT_ToutesExceptions,
                           [&](uint32_t n) { Supprimer(n); });
}

ComPtr<IResultat> TServiceRelationEleveGEPResponsableGEP::SupprimerToutesResponsableEleveGEPResponsableGEP(
    TypeOptionOperationTableau AOption) {
    return SupprimerTableau(Base()->XiRelationEleveGEPResponsableGEP()->TousLesNumeros(), AOption);
}

void TServiceRelationEleveGEPResponsableGEP::ModifierResponsableGEP(
    uint32_t ANumeroRelationEleveGEPResponsableGEP, uint32_t ANumeroresponsableGEP) {
    TXiRelationEleveGEPResponsableGEP* t = Base()->XiRelationEleveGEPResponsableGEP();
    VerifierModificationAutorisee(t, ANumeroRelationEleveGEPResponsableGEP);
    ModifierLigneLue<TypeRelationEleveGEPResponsableGEP>(
        t, ANumeroRelationEleveGEPResponsableGEP,
        [&](TypeRelationEleveGEPResponsableGEP& r) { r.NumeroResponsableGEP = ANumeroresponsableGEP; });
}

ComPtr<IResultat> TServiceRelationEleveGEPResponsableGEP::ModifierResponsableGEPTableau(
    std::span<const uint32_t> ATableauRelationsEleveGEPResponsableGEP, uint32_t ANumeroresponsableGEP,
    TypeOptionOperationTableau AOption) {
    return ExecuterTableau(Base()->XiRelationEleveGEPResponsableGEP(), false,
                           ATableauRelationsEleveGEPResponsableGEP, AOption, CT_ToutesExceptions,
                           [&](uint32_t n) { ModifierResponsableGEP(n, ANumeroresponsableGEP); });
}

void TServiceRelationEleveGEPResponsableGEP::ModifierLienParente(
    uint32_t ANumeroRelationEleveGEPResponsableGEP, uint32_t ANumeroLienParente) {
    TXiRelationEleveGEPResponsableGEP* t = Base()->XiRelationEleveGEPResponsableGEP();
    VerifierModificationAutorisee(t, ANumeroRelationEleveGEPResponsableGEP);
    ModifierLigneLue<TypeRelationEleveGEPResponsableGEP>(
        t, ANumeroRelationEleveGEPResponsableGEP,
        [&](TypeRelationEleveGEPResponsableGEP& r) { r.NumeroLienParente = ANumeroLienParente; });
}

ComPtr<IResultat> TServiceRelationEleveGEPResponsableGEP::ModifierLienParenteTableau(
    std::span<const uint32_t> ATableauRelationsEleveGEPResponsableGEP, uint32_t ANumeroLienParente,
    TypeOptionOperationTableau AOption) {
    return ExecuterTableau(Base()->XiRelationEleveGEPResponsableGEP(), false,
                           ATableauRelationsEleveGEPResponsableGEP, AOption, CT_ToutesExceptions,
                           [&](uint32_t n) { ModifierLienParente(n, ANumeroLienParente); });
}
