#include "tables/marks/TableBrv_AppreciationAnnuelle.h"

#include "tables/people/TableBrv_Eleve.h"
#include "tables/references/TableBrv_Niveau.h"
#include "tables/timetable/TableBrv_MetaMatiere.h"
#include "tables/timetable/TableBrv_Service.h"

TLX_CLASS_IMPL(TXiAppreciationAnnuelle_Base)
TLX_CLASS_IMPL(TXiAppreciationAnnuelle)

TXiAppreciationAnnuelle_Base::TXiAppreciationAnnuelle_Base(TXiEleve* AEleves, TXiMetaMatiere* AMetaMatieres,
                                                           TXiNiveau* ANiveaux, TXiService* AServices)
    : FEleves(AEleves), FMetaMatieres(AMetaMatieres), FNiveaux(ANiveaux), FServices(AServices) {
    IndexCle = DeclarerIndex(true, {u"NumeroEleve", u"NumeroNiveau", u"NumeroMetaMatiere", u"NumeroService"});
    IndexEleveNiveauMetaMatiere =
        DeclarerIndex(false, {u"NumeroEleve", u"NumeroNiveau", u"NumeroMetaMatiere"});
    IndexService = DeclarerIndex(false, {u"NumeroService"});
    IndexEleveServiceMetaMatiere =
        DeclarerIndex(false, {u"NumeroEleve", u"NumeroService", u"NumeroMetaMatiere"});
    IndexMetaMatiere = DeclarerIndex(false, {u"NumeroMetaMatiere"});
    IndexNiveau = DeclarerIndex(false, {u"NumeroNiveau"});
}

void TXiAppreciationAnnuelle_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FEleves) DeclarerReferencement(u"NumeroEleve", FEleves, false);
    if (FMetaMatieres) DeclarerReferencement(u"NumeroMetaMatiere", FMetaMatieres, true);
    if (FNiveaux) DeclarerReferencement(u"NumeroNiveau", FNiveaux, false);
    if (FServices) DeclarerReferencement(u"NumeroService", FServices, true);
}
