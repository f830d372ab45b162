#include "tables/remaining/TableBrv_InformationBase.h"

#include "data/settings/ParametresBrv.h"
#include "foundation/objects/InformationApplication.h"

TLX_CLASS_IMPL(TXiInformationBase_Base)
TLX_CLASS_IMPL(TXiInformationBase)

namespace {
// The option value of the version title the log records.
constexpr uint32_t OptionsTitreApplication = 14;
} // namespace

TXiInformationBase_Base::TXiInformationBase_Base() {
    IndexDate = DeclarerIndex(false, {u"!Date", u"Operation", u"ResultatOperation"});
}

void TXiInformationBase::RemplirArticleDefaut(TypeInformationBase& ARecord) {
    TXiInformationBase_Base::RemplirArticleDefaut(ARecord);
    ARecord.ResultatOperation = IBR_Ok;
    TypeInfoBaseApplication& application = ARecord.ApplicationInfo;
    if (ComPtr<IInformationApplication> info = GetInformationApplication()) {
        application.Version = TypeInfoBaseVersion::DepuisVersion(info->GetVersion());
        application.IDNomProduit = info->GetNomProduitCourt();
        application.TypeAppli = InfoBaseTypeApplicationDe(uint8_t(info->GetGenreProgramme()));
        application.TitreApplication = info->GetTexteVersion(4, OptionsTitreApplication);
    } else {
        application.TypeAppli = IBTA_NonDefini;
    }
    application.PaysDistribution = InfoBasePaysDistributionDe(uint8_t(GetPaysDistribution()));
    ARecord.Date = Now();
}

TDateTime TXiInformationBase::DateDeConstruction() {
    const int32_t nombre = IndexDate->NombreDansIndex();
    if (nombre <= 0) return TDateTime(0);
    const uint32_t numero = IndexDate->NumeroDeRang(nombre);
    return numero != 0 ? GetArticleExistant(numero)->Contenu().Date : TDateTime(0);
}

uint32_t TXiInformationBase::ArticleALaPosition(int32_t APosition, TypeInformationBase& ARecord) {
    const uint32_t numero =
        APosition >= 1 && APosition <= IndexDate->NombreDansIndex() ? IndexDate->NumeroDeRang(APosition) : 0;
    if (numero == 0 || !TryLireArticle(numero, ARecord)) {
        RemplirArticleDefaut(ARecord);
        return 0;
    }
    return numero;
}

bool TXiInformationBase::EstImportAutomatique(const TypeInformationBase& ARecord) {
    return ARecord.Operation == IBO_ImportTLXAuto || ARecord.Operation == IBO_ImportSTVAuto;
}
