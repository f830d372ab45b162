#include "tables/marks/TableBrv_SessionConseil.h"

#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "tables/marks/TableBrv_PeriodeNotation.h"

TLX_CLASS_IMPL(TXiSessionConseil_Base)
TLX_CLASS_IMPL(TXiSessionConseil)

TXiSessionConseil_Base::TXiSessionConseil_Base(TParametresAnnee* AAnnee, TParametresGrille* AGrille,
                                               TXiPeriodeNotation* APeriodes)
    : FAnnee(AAnnee), FGrille(AGrille), FPeriodes(APeriodes) {
    IndexLibelle = DeclarerIndex(true, {u"Libelle"});
    IndexFin = DeclarerIndex(false, {u"!DateFin"});
    IndexPeriode = DeclarerIndex(false, {u"NumeroPeriodeNotation"});
}

void TXiSessionConseil_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FPeriodes) DeclarerReferencement(u"NumeroPeriodeNotation", FPeriodes, false);
}

void TXiSessionConseil::RemplirArticleDefaut(TypeSessionConseil& ARecord) {
    TXiSessionConseil_Base::RemplirArticleDefaut(ARecord);
    const TDateTime aujourdhui = DateOf(Now());
    ARecord.DateDebut = aujourdhui;
    if (FAnnee && (aujourdhui < FAnnee->PremiereDate() || aujourdhui > FAnnee->DerniereDate()))
        ARecord.DateDebut = FAnnee->PremiereDate();
    ARecord.DateFin = DateOf(ARecord.DateDebut) + 7.0;
    if (FGrille) {
        const uint32_t parSequence = FGrille->PlacesParSequence();
        ARecord.PlaceRelativeATlx = FGrille->PlacesParJour();
        ARecord.PlacesParSequence = parSequence;
        ARecord.DureeParJour = 2 * parSequence;
        ARecord.PlacesDansSession = 2 * parSequence;
        ARecord.DureeParDefaut = parSequence;
    }
    if (FPeriodes) ARecord.NumeroPeriodeNotation = FPeriodes->GetPeriodeOfficielle(PeriodeContinue);
    ARecord.ProfsObligatoiresSurAjoutConseil = true;
}
