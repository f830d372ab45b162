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
    TypeInfoBaseApplication application{};
    if (ComPtr<IInformationApplication> info = GetInformationApplication()) {
        application.Version = TypeInfoBaseVersion::DepuisVersion(info->GetVersion());
        application.IDNomProduit = info->GetNomProduitCourt();
        application.TypeAppli = InfoBaseTypeApplicationDe(uint8_t(info->GetGenreProgramme()));
        application.TitreApplication = info->GetTexteVersion(4, OptionsTitreApplication);
    } else {
        application.TypeAppli = IBTA_NonDefini;
    }
    application.PaysDistribution = InfoBasePaysDistributionDe(uint8_t(GetPaysDistribution()));
    ARecord.ApplicationInfo = application;
    ARecord.Date = Now();
}

TDateTime TXiInformationBase::DateDeConstruction() {
    // The last of the date index (oldest date, then largest operation, result and number),
    // found by one pass over the rows: every save of the base asks for it, and a base just read
    // has its index still to be sorted, which would cost that save some thirty comparisons a
    // row for this alone.
    const TypeInformationBase* dernier = nullptr;
    for (const uint32_t numero : *this) {
        const auto* r = static_cast<const TypeInformationBase*>(RecordDe(numero));
        if (!dernier) {
            dernier = r;
            continue;
        }
        const double date = double(r->Date), dateDernier = double(dernier->Date);
        if (date < dateDernier) {
            dernier = r;
        } else if (!(dateDernier < date)) {
            const auto operation = uint32_t(r->Operation), operationDernier = uint32_t(dernier->Operation);
            if (operation > operationDernier ||
                (operation == operationDernier && uint32_t(r->ResultatOperation) >= uint32_t(dernier->ResultatOperation)))
                dernier = r;
        }
    }
    return dernier ? dernier->Date : TDateTime(0);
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
