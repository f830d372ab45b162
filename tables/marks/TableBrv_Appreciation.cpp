#include "tables/marks/TableBrv_Appreciation.h"

#include "tables/marks/TableBrv_PeriodeNotation.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Service.h"

TLX_CLASS_IMPL(TXiAppreciation_Base)
TLX_CLASS_IMPL(TXiAppreciation)

TXiAppreciation_Base::TXiAppreciation_Base(TXiClasse* AClasses, TXiEleve* AEleves,
                                           TXiPeriodeNotation* APeriodes, TXiService* AServices)
    : FClasses(AClasses), FEleves(AEleves), FPeriodes(APeriodes), FServices(AServices) {
    IndexCle = DeclarerIndex(
        true, {u"NumeroEleve", u"NumeroClasse", u"NumeroService", u"NumeroPeriodeNotation", u"Rang"});
    IndexService = DeclarerIndex(false, {u"NumeroService"});
    IndexEleveService = DeclarerIndex(false, {u"NumeroEleve", u"NumeroService"});
    IndexPeriode = DeclarerIndex(false, {u"NumeroPeriodeNotation"});
    IndexClassePeriodeRang = DeclarerIndex(false, {u"NumeroClasse", u"NumeroPeriodeNotation", u"Rang"});
}

void TXiAppreciation_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FClasses) DeclarerReferencement(u"NumeroClasse", FClasses, false);
    if (FEleves) DeclarerReferencement(u"NumeroEleve", FEleves, true);
    if (FPeriodes) DeclarerReferencement(u"NumeroPeriodeNotation", FPeriodes, true);
    if (FServices) DeclarerReferencement(u"NumeroService", FServices, true);
}

uint32_t TXiAppreciation::ChercherAppreciation(uint32_t AEleve, uint32_t AClasse, uint32_t AService,
                                               uint32_t APeriode, uint32_t ARang) {
    TypeAppreciation cle{};
    cle.NumeroEleve = AEleve;
    cle.NumeroClasse = AClasse;
    cle.NumeroService = AService;
    cle.NumeroPeriodeNotation = APeriode;
    cle.Rang = ARang;
    return IndexCle->Chercher(cle);
}
