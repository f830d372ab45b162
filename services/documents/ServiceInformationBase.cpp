#include "services/documents/ServiceInformationBase.h"

#include "tables/remaining/TableBrv_InformationBase.h"

TLX_CLASS_IMPL(TServiceInformationBase)

TServiceInformationBase::TServiceInformationBase(TListeProxiesServicesInvocables* AListe, TBaseXiBrv* ABase,
                                                 TXiInformationBase* ATable)
    : TServiceBrivel(AListe, ABase), FTable(ATable) {}

void TServiceInformationBase::DeclarerProxies() {
    EnregistrerService(IServiceInformationBase::Declaration(), 10,
                       {{u"CreerSurModele", u"ANumeroCree", FTable},
                        {u"Creer", u"ANumeroCree", FTable},
                        {u"CreerEnErreur", u"ANumeroCree", FTable},
                        {u"ModifierResultatOperation", u"ANumeroInformationBase", FTable},
                        {u"Supprimer", u"ANumeroInformationBase", FTable},
                        {u"SupprimerTableau", u"ATableauInformationsBase.Elements", FTable}});
}

bool TServiceInformationBase::EstOperationCreationBase(TypeInfoBaseOperation AOperation) {
    switch (AOperation) {
    case IBO_Creation:
    case IBO_CreationDepuisAncienneBase:
    case IBO_CreationGEP:
    case IBO_CreationTLX:
    case IBO_CreationSTV:
    case IBO_CreationSCO:
    case IBO_CreationSTS:
        return true;
    default:
        return false;
    }
}

std::vector<uint32_t> TServiceInformationBase::Numeros() const {
    std::vector<uint32_t> numeros = FTable->TousLesNumeros();
    std::sort(numeros.begin(), numeros.end());
    return numeros;
}

void TServiceInformationBase::CreerSurModele(TypeInformationBase& AInformationBase, bool AVraimentSurModele,
                                             uint32_t& ANumeroCree) {
    EnTransaction([&] {
        if (AInformationBase.ResultatOperation == IBR_Ok && EstOperationCreationBase(AInformationBase.Operation)) {
            const std::vector<uint32_t> anciens = Numeros();
            SupprimerTableau(anciens, OOT_AnnulerSiErreur);
        }
        if (AVraimentSurModele) {
            ANumeroCree = FTable->CreerArticle(AInformationBase);
            return;
        }
        TypeInformationBase info;
        FTable->RemplirArticleDefaut(info);
        info.Operation = AInformationBase.Operation;
        info.ResultatOperation = AInformationBase.ResultatOperation;
        info.ComplementInfo = AInformationBase.ComplementInfo;
        info.BaseInfo = AInformationBase.BaseInfo;
        ANumeroCree = FTable->CreerArticle(info);
    });
}

void TServiceInformationBase::Creer(TypeInfoBaseOperation AOperation, uint32_t& ANumeroCree) {
    TypeInformationBase info;
    FTable->RemplirArticleDefaut(info);
    info.Operation = AOperation;
    CreerSurModele(info, true, ANumeroCree);
}

void TServiceInformationBase::CreerEnErreur(TypeInfoBaseOperation AOperation, uint32_t& ANumeroCree) {
    TypeInformationBase info;
    FTable->RemplirArticleDefaut(info);
    info.Operation = AOperation;
    info.ResultatOperation = IBR_Echec;
    CreerSurModele(info, false, ANumeroCree);
}

void TServiceInformationBase::ModifierResultatOperation(uint32_t ANumeroInformationBase,
                                                        TypeInfoBaseResultatOperation AResultatOperation) {
    VerifierModificationAutorisee(FTable, ANumeroInformationBase);
    TypeInformationBase info;
    FTable->LireArticle(ANumeroInformationBase, info);
    info.ResultatOperation = AResultatOperation;
    FTable->ModifierArticle(ANumeroInformationBase, info);
}

void TServiceInformationBase::Supprimer(uint32_t ANumeroInformationBase) {
    TXi::VerifierArticle(FTable, ANumeroInformationBase, false);
    FTable->Supprimer(ANumeroInformationBase);
}

ComPtr<IResultat> TServiceInformationBase::SupprimerTableau(std::span<const uint32_t> ATableauInformationsBase,
                                                            TypeOptionOperationTableau AOption) {
    return ExecuterTableau(FTable, true, ATableauInformationsBase, AOption, CT_ToutesExceptions,
                           [this](uint32_t ANumero) { Supprimer(ANumero); });
}

ComPtr<IResultat> TServiceInformationBase::SupprimerToutes(TypeOptionOperationTableau AOption) {
    const std::vector<uint32_t> numeros = Numeros();
    return SupprimerTableau(numeros, AOption);
}
