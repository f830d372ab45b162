#include "tables/internships/TableBrv_Stage.h"

#include "tables/internships/TableBrv_Entreprise.h"
#include "tables/internships/TableBrv_OffreDeStage.h"
#include "tables/internships/TableBrv_SessionDeStage.h"
#include "tables/internships/TableBrv_SessionDeStageHistorique.h"
#include "tables/internships/TableBrv_SujetDeStage.h"
#include "tables/people/TableBrv_Eleve.h"

TLX_CLASS_IMPL(TXiStage_Base)
TLX_CLASS_IMPL(TXiStage)

TXiStage_Base::TXiStage_Base(const TypeTablesStage& ATables) : FTables(ATables) {
    IndexSessionEleve = DeclarerIndex(false, {u"NumeroSessionDeStage", u"NumeroEleve"});
    IndexEntreprise = DeclarerIndex(false, {u"NumeroEntreprise"});
    IndexOffre = DeclarerIndex(false, {u"NumeroOffreDeStage"});
    IndexEleve = DeclarerIndex(false, {u"NumeroEleve"});
    IndexSessionHistorique = DeclarerIndex(false, {u"NumeroSessionStageHistorique"});
    IndexSujet = DeclarerIndex(false, {u"NumeroSujetDeStage"});
}

void TXiStage_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    const struct {
        const char16_t* Champ;
        TXiClientServeur_* Table;
        bool NulAutorise;
    } references[] = {
        {u"NumeroEleve", FTables.Eleves, false},
        {u"NumeroEntreprise", FTables.Entreprises, false},
        {u"NumeroOffreDeStage", FTables.Offres, true},
        {u"NumeroSessionDeStage", FTables.Sessions, true},
        {u"NumeroSessionStageHistorique", FTables.SessionsHistoriques, true},
        {u"NumeroSujetDeStage", FTables.Sujets, false},
    };
    for (const auto& r : references)
        if (r.Table) DeclarerReferencement(r.Champ, r.Table, r.NulAutorise);
}
