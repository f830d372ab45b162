#include "tables/internships/TableBrv_SuiviStage.h"

#include "tables/internships/TableBrv_MaitreDeStage.h"
#include "tables/internships/TableBrv_Stage.h"
#include "tables/schoollife/TableBrv_LettreType.h"
#include "tables/schoollife/TableBrv_LieuDossier.h"
#include "tables/schoollife/TableBrv_ObjetDossier.h"
#include "tables/schoollife/TableBrv_SMSType.h"

TLX_CLASS_IMPL(TXiSuiviStage_Base)
TLX_CLASS_IMPL(TXiSuiviStage)

TXiSuiviStage_Base::TXiSuiviStage_Base(const TypeTablesSuiviStage& ATables) : FTables(ATables) {
    IndexStageDate = DeclarerIndex(false, {u"NumeroStage", u"Date"});
    IndexLettreType = DeclarerIndex(false, {u"NumeroLettreType"});
    IndexLieu = DeclarerIndex(false, {u"NumeroLieuDossier"});
    IndexMaitreDeStage = DeclarerIndex(false, {u"NumeroMaitreDeStage"});
    IndexObjet = DeclarerIndex(false, {u"NumeroObjetDossier"});
    IndexIndividu = DeclarerIndex(false, {u"GenreIndividu", u"NumeroIndividu"});
    IndexSMSType = DeclarerIndex(false, {u"NumeroSMSType"});
}

void TXiSuiviStage_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    const struct {
        const char16_t* Champ;
        TXiClientServeur_* Table;
        bool NulAutorise;
    } references[] = {
        {u"NumeroStage", FTables.Stages, false},
        {u"NumeroObjetDossier", FTables.Objets, false},
        {u"NumeroLettreType", FTables.LettresTypes, true},
        {u"NumeroLieuDossier", FTables.Lieux, true},
        {u"NumeroMaitreDeStage", FTables.MaitresDeStage, true},
        {u"NumeroSMSType", FTables.SMSTypes, true},
    };
    for (const auto& r : references)
        if (r.Table) DeclarerReferencement(r.Champ, r.Table, r.NulAutorise);
    if (FTables.LettresTypes) DeclarerValeurHorsReference(u"NumeroLettreType", cLettreTypeLibreSuiviStage);
    DeclarerReferencementParGenre<TypeGenreIndividu>(u"NumeroIndividu", u"GenreIndividu", true);
}
