#include "exchange/timetable/ChampImportNiveauTlx.h"

#include "queries/schema/BaseXiBrv.h"
#include "tables/references/TableBrv_Niveau.h"

TLX_CLASS_IMPL(TChampImportNiveauTlx)

void TChampImportNiveauTlx::SetFrom(const String& AVal, TOptionsFormatImportExport* AFormat, bool AAutoCorrection) {
    if (FAccepterChaineVide && Trim(AVal).empty() && (!AFormat || AFormat->FTypeFormat == vqFormatString)) {
        TChampImportString::SetFrom(AVal, AFormat, AAutoCorrection);
        return;
    }
    TChampImportEnumere::SetFrom(AVal, AFormat, AAutoCorrection);
}

TChampImportNiveauTlx::TChampImportNiveauTlx(const String& ANom, bool AObligatoire, TBaseXiBrv* ABase)
    : TChampImportEnumere(ANom, AObligatoire) {
    FAccepterChaineVide = !AObligatoire;
    TXiNiveau* niveaux = ABase ? ABase->XiNiveau() : nullptr;
    if (!niveaux) return;
    for (uint32_t n : niveaux->TousLesNumeros()) {
        TypeNiveau niveau{};
        if (niveaux->TryLireArticle(n, niveau)) FListeValeurs.emplace_back(niveau.Libelle, nullptr);
    }
}
