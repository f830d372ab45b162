#include "services/people/ServiceEtablissementBase.h"

#include "foundation/rtl/Format.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/common/ExceptionsServices.h"
#include "tables/establishment/TableBrv_Entete.h"
#include "tables/establishment/TableBrv_Etablissement.h"
#include "tables/establishment/TableBrv_EtablissementBase.h"

TLX_CLASS_IMPL(TServiceEtablissementBase)


TXiEtablissementBase* TServiceEtablissementBase::Table() const {
    return Base()->XiEtablissementBase();
}

void TServiceEtablissementBase::DeclarerProxies() {
    TXiEtablissementBase* t = Table();
    std::vector<TParametreArticle> articles = {
        {u"Creer", u"ANumeroCree", t},
        {u"ModifierOrigineConstructionTableau", u"ATableauEtablissements.Elements", t},
        {u"ModifierEnteteParDefautTableau", u"ATableauEtablissementsBase.Elements", t},
        {u"ModifierEtablissement", u"ANumeroEtablissement", Base()->XiEtablissement()},
        {u"ModifierEnteteParDefaut", u"ANumeroEntete", Base()->XiEntete()},
        {u"ModifierEnteteParDefautTableau", u"ANumeroEntete", Base()->XiEntete()},
    };
    for (const char16_t* m :
         {u"ModifierRang", u"ModifierSensible", u"ModifierNumeroRNESconet", u"ModifierDateFichiersSconet",
          u"ModifierAnneeScolaireSconet", u"ModifierMotDePasseSynchroSconetEnHexa",
          u"ModifierInfosSynchroSconet", u"ModifierOrigineConstruction", u"ModifierCheminExportVarenta",
          u"ModifierNumeroHebergement", u"ModifierCheminExportSocleEnt", u"ModifierEtablissement",
          u"ModifierEnteteParDefaut", u"Supprimer"})
        articles.push_back({m, u"ANumeroEtablissementBase", t});
    EnregistrerService(IServiceEtablissementBase::Declaration(), TypesDeClientPersonnes, articles);
    // The scheduled exports find the targets through the base's services, in the process only.
    EnregistrerServiceLocal(IEtablissementsExport::IID);
}

void TServiceEtablissementBase::GetEtablissements(std::vector<TypeEtablissementExport>& AEtablissements) {
    AEtablissements.clear();
    TXiEtablissementBase* table = Table();
    const uint32_t principal = table->NumeroEtablissementPrincipal();
    auto parcours = table->GetEnumerator();
    while (parcours.Suivant()) {
        TypeEtablissementBase e{};
        if (!table->TryLireArticle(parcours.Numero(), e)) continue;
        AEtablissements.push_back({int32_t(parcours.Numero()), parcours.Numero() == principal, e.NumeroHebergement,
                                   e.CheminExportationVarenta, e.CheminExportationSocleEnt});
    }
}

void TServiceEtablissementBase::Creer(TypeRangEtablissement ARang, const String& ANom,
                                      const String& ANumeroRNE, uint32_t& ANumeroCree) {
    EnTransaction([&] {
        TypeEtablissementBase e{};
        Table()->RemplirArticleDefaut(e);
        e.Rang = ARang;
        e.NumeroEtablissement = 0;
        if (!ANumeroRNE.empty())
            e.NumeroEtablissement = Base()->XiEtablissement()->ChercherParRNE(ANumeroRNE);
        if (e.NumeroEtablissement == 0) {
            ComPtr<IServiceEtablissement> etablissements = GetServiceEtablissement(GetListeProxiesServices());
            if (!etablissements) LeverContexteIncorrect();
            etablissements->Creer(ANom, ANumeroRNE, TypeUtilisationsEtablissement{}, e.NumeroEtablissement);
        }
        ANumeroCree = Table()->CreerArticle(e);
    });
}

void TServiceEtablissementBase::ModifierChamp(uint32_t ANumero,
                                              const std::function<void(TypeEtablissementBase&)>& AModifier) {
    VerifierModificationAutorisee(Table(), ANumero);
    TypeEtablissementBase e;
    Table()->LireArticle(ANumero, e);
    AModifier(e);
    Table()->ModifierArticle(ANumero, e);
}

void TServiceEtablissementBase::ModifierRang(uint32_t ANumeroEtablissementBase, TypeRangEtablissement ARang) {
    TServiceBrivel::VerifierEnumeration(ARang, Et_Secondaire);
    ModifierChamp(ANumeroEtablissementBase, [&](TypeEtablissementBase& e) { e.Rang = ARang; });
}

void TServiceEtablissementBase::ModifierSensible(uint32_t ANumeroEtablissementBase, bool ASensible) {
    ModifierChamp(ANumeroEtablissementBase, [&](TypeEtablissementBase& e) { e.Sensible = ASensible; });
}

void TServiceEtablissementBase::ModifierNumeroRNESconet(uint32_t ANumeroEtablissementBase,
                                                        const String& ANumeroRNESconet) {
    ModifierChamp(ANumeroEtablissementBase,
                  [&](TypeEtablissementBase& e) { e.NumeroRNESconet = ANumeroRNESconet; });
}

void TServiceEtablissementBase::ModifierDateFichiersSconet(uint32_t ANumeroEtablissementBase,
                                                           const TDateTime& ADateFichiersSconet) {
    ModifierChamp(ANumeroEtablissementBase,
                  [&](TypeEtablissementBase& e) { e.DateFichiersSconet = ADateFichiersSconet; });
}

void TServiceEtablissementBase::ModifierAnneeScolaireSconet(uint32_t ANumeroEtablissementBase,
                                                            int32_t AAnneeScolaireSconet) {
    ModifierChamp(ANumeroEtablissementBase,
                  [&](TypeEtablissementBase& e) { e.AnneeScolaireSconet = AAnneeScolaireSconet; });
}

void TServiceEtablissementBase::ModifierMotDePasseSynchroSconetEnHexa(uint32_t ANumeroEtablissementBase,
                                                                      const String& AMotDePasse) {
    ModifierChamp(ANumeroEtablissementBase,
                  [&](TypeEtablissementBase& e) { e.MotDePasseSynchroSconet.DeChaineHexa(AMotDePasse); });
}

void TServiceEtablissementBase::ModifierInfosSynchroSconet(uint32_t ANumeroEtablissementBase,
                                                           const TByteDynArray& ACertificat,
                                                           const String& AMotDePasse,
                                                           const String& AReferenceClient) {
    ModifierChamp(ANumeroEtablissementBase, [&](TypeEtablissementBase& e) {
        e.CertificatSynchroSconetChiffre = ACertificat;
        e.MotDePasseSynchroSconet.DeChaineHexa(AMotDePasse);
        e.ReferenceClient = AReferenceClient;
    });
}

void TServiceEtablissementBase::ModifierOrigineConstruction(uint32_t ANumeroEtablissementBase,
                                                            TypeOrigineConstruction AOrigineConstruction) {
    TServiceBrivel::VerifierEnumeration(AOrigineConstruction, OC_AUTRE);
    ModifierChamp(ANumeroEtablissementBase,
                  [&](TypeEtablissementBase& e) { e.OrigineConstruction = AOrigineConstruction; });
}

ComPtr<IResultat> TServiceEtablissementBase::ModifierOrigineConstructionTableau(
    std::span<const uint32_t> ATableauEtablissements, TypeOrigineConstruction AOrigineConstruction,
    TypeOptionOperationTableau AOption) {
    return ExecuterTableau(Table(), false, ATableauEtablissements, AOption, CT_ToutesExceptions,
                           [&](uint32_t n) { ModifierOrigineConstruction(n, AOrigineConstruction); });
}

void TServiceEtablissementBase::ModifierCheminExportVarenta(uint32_t ANumeroEtablissementBase,
                                                            const String& ACheminExportVarenta) {
    ModifierChamp(ANumeroEtablissementBase,
                  [&](TypeEtablissementBase& e) { e.CheminExportationVarenta = ACheminExportVarenta; });
}

void TServiceEtablissementBase::ModifierNumeroHebergement(uint32_t ANumeroEtablissementBase,
                                                          const String& ANumeroHebergement) {
    ModifierChamp(ANumeroEtablissementBase,
                  [&](TypeEtablissementBase& e) { e.NumeroHebergement = ANumeroHebergement; });
}

void TServiceEtablissementBase::ModifierCheminExportSocleEnt(uint32_t ANumeroEtablissementBase,
                                                             const String& ACheminExportSocleEnt) {
    ModifierChamp(ANumeroEtablissementBase,
                  [&](TypeEtablissementBase& e) { e.CheminExportationSocleEnt = ACheminExportSocleEnt; });
}

void TServiceEtablissementBase::ModifierEtablissement(uint32_t ANumeroEtablissementBase,
                                                      uint32_t ANumeroEtablissement) {
    ModifierChamp(ANumeroEtablissementBase,
                  [&](TypeEtablissementBase& e) { e.NumeroEtablissement = ANumeroEtablissement; });
}

void TServiceEtablissementBase::ModifierEnteteParDefaut(uint32_t ANumeroEtablissementBase,
                                                        uint32_t ANumeroEntete) {
    ModifierChamp(ANumeroEtablissementBase,
                  [&](TypeEtablissementBase& e) { e.NumeroEnteteParDefaut = ANumeroEntete; });
}

ComPtr<IResultat> TServiceEtablissementBase::ModifierEnteteParDefautTableau(
    std::span<const uint32_t> ATableauEtablissementsBase, uint32_t ANumeroEntete,
    TypeOptionOperationTableau AOption) {
    return ExecuterTableau(Table(), false, ATableauEtablissementsBase, AOption, CT_ToutesExceptions,
                           [&](uint32_t n) { ModifierEnteteParDefaut(n, ANumeroEntete); });
}

void TServiceEtablissementBase::Supprimer(uint32_t ANumeroEtablissementBase) {
    VerifierSuppressionAutorisee(Table(), ANumeroEtablissementBase);
    // The directory entry it points to stays.
    Table()->Supprimer(ANumeroEtablissementBase);
}
