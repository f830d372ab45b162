#include "verification/tables/VerificateurAbsenceRepas.h"

#include "tables/schoollife/TableBrv_AbsenceRepas.h"
#include "verification/RegistreVerificateursTables.h"

#include <algorithm>

TLX_CLASS_IMPL(TVerificateurAbsenceRepas_Base)
TLX_CLASS_IMPL(TVerificateurAbsenceRepas)
TLX_CLASS_IMPL(TVerificateurSuivisDAbsenceRepas)
TLX_VERIFICATEUR_TABLE(TVerificateurAbsenceRepas, TXiAbsenceRepas)

void TVerificateurAbsenceRepas_Base::AjouterVerificateurs() {
    DeclarerSuppressions({u"NumeroEleve"});
    DeclarerModifications({u"NumeroLettreType", u"NumeroSMSType"});
}

void TVerificateurAbsenceRepas::AjouterVerificateurs() {
    TVerificateurAbsenceRepas_Base::AjouterVerificateurs();
    AjouterVerificationArticle(new TVerificateurSuivisDAbsenceRepas);
}

bool TVerificateurSuivisDAbsenceRepas::SuiviAttendu(uint32_t ANumeroArticle) const {
    // A row that cannot be read reads blank: no meal validated.
    return std::ranges::any_of(Article<TypeAbsenceRepas>(ANumeroArticle).GenreAbsenceRepas,
                               [](const TypeSetEtatAbsenceRepas& AEtats) { return AEtats.Contains(EAR_Validee); });
}
