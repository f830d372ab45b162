#include "tables/references/RechercheSituation.h"

#include "data/persistence/ListeNetBases.h"
#include "data/xi/BaseXi.h"
#include "foundation/memory/Stockage.h"
#include "foundation/objects/DictionnaireExtensions.h"
#include "tables/references/TableBrv_Situation.h"

bool ChercherSituationParCodeSconet(const String& ACode) {
    const ComPtr<IListeNetBases> liste = ExtensionDe<IListeNetBases>();
    TBaseXi* base = liste ? liste->GetBaseXi(int32_t(NumeroBaseCourante)) : nullptr;
    auto* situations = base ? dynamic_cast<TXiSituation*>(base->GetTableFromType(ClassOf<TXiSituation>())) : nullptr;
    if (!situations) return false;
    TGestionCourant<TypeSituation>& courant = situations->Courant();
    courant.Contenu.CodeSconet = ACode;
    courant.Chercher(situations->IndexCodeSconet);
    // 1: the article at that rank has the window's code; 2 another code; 0 none.
    return XiDerniereErreur == 1;
}
