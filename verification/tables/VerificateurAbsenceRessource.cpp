#include "verification/tables/VerificateurAbsenceRessource.h"

#include "tables/timetable/TableBrv_AbsenceRessource.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurAbsenceRessource_Base)
TLX_CLASS_IMPL(TVerificateurAbsenceRessource)
TLX_CLASS_IMPL(TVerificateurDatesDAbsenceRessource)
TLX_VERIFICATEUR_TABLE(TVerificateurAbsenceRessource, TXiAbsenceRessource)

void TVerificateurAbsenceRessource_Base::AjouterVerificateurs() {
    DeclarerSuppressions({u"NumeroMotif", u"NumeroRessource"});
}

void TVerificateurAbsenceRessource::AjouterVerificateurs() {
    TVerificateurAbsenceRessource_Base::AjouterVerificateurs();
    AjouterVerificationArticle(new TVerificateurDatesDAbsenceRessource);
}

void TVerificateurDatesDAbsenceRessource::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                                 ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    const TypeAbsenceRessource a = Article<TypeAbsenceRessource>(ANumeroArticle);
    if (a.PlaceFin < a.PlaceDebut) GenerationErreurStandard(u"Place début > place fin pour absence", ANumeroArticle, AResultat);
}
